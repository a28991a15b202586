/*
 * Compares the built-in pictures with a table of expected names and sizes written out by hand. The
 * table expands into a list of stored pictures, which the tests then follow through the catalogue
 * rows, the PNG bytes in the resources and the pixmaps AssetPixmap returns. Desktop icons are read
 * from the asset folder on disk instead. The table's order matters, because the catalogue rows are
 * compared with it by index.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "assets/assets.h"
#include "assets/catalogue.h"
#include "tests/assets/png_chunks.h"

namespace {

// The window's picture rectangles: every banknote and coin with its overlay, in table order.
struct TExpectedPicture {
    const char* colour;
    const char* overlay;
    int width;
    int height;
};

// Colour picture and overlay share one row because they share one size: S5000 and k5000 are both
// 164 by 82. A picture added to or moved in the catalogue needs the same change here.
constexpr TExpectedPicture kExpected[] = {
    {"S5000", "k5000", 164, 82}, {"S1000", "k1000", 158, 79}, {"S500", "k500", 152, 76},
    {"S200", "k200", 146, 73},   {"S100", "k100", 140, 70},   {"S50", "k50", 134, 67},
    {"S20", "k20", 128, 64},     {"s10", "k10", 53, 53},      {"s5", "k5", 50, 50},
    {"s2", "k2", 46, 46},        {"s1", "k1", 42, 42},        {"s050", "k05", 38, 38},
    {"e500", "u500", 160, 82},   {"e200", "u200", 153, 82},   {"e100", "u100", 147, 82},
    {"e50", "u50", 140, 77},     {"e20", "u20", 133, 72},     {"e10", "u10", 127, 67},
    {"e5", "u5", 120, 62},       {"e2", "u2", 52, 53},        {"e1", "u1", 46, 47},
    {"e05", "u05", 48, 49},      {"e02", "u02", 44, 45},      {"e01", "u01", 40, 41},
    {"e005", "u005", 42, 42},    {"e002", "u002", 38, 38},    {"e001", "u001", 32, 32},
};

constexpr int kTruecolour = 2;
constexpr int kGreyscale = 0;

struct TStoredPicture {
    QString name;
    int width;
    int height;
    int colourType;
};

// Every picture shown by a picture component, with the form it is stored in.
QList<TStoredPicture> AllStoredPictures() {
    // The 27 table rows give two pictures each and three more follow, 57 in total. The order is
    // the same on every call, which the resource test below relies on.
    QList<TStoredPicture> pictures;
    for (const TExpectedPicture& row : kExpected) {
        pictures.append({QString::fromLatin1(row.colour), row.width, row.height, kTruecolour});
        pictures.append({QString::fromLatin1(row.overlay), row.width, row.height, kGreyscale});
    }
    pictures.append({QStringLiteral("Image3"), 440, 10, kGreyscale});
    pictures.append({QStringLiteral("Image1"), 55, 55, kTruecolour});
    pictures.append({QStringLiteral("Image2"), 66, 55, kTruecolour});
    return pictures;
}

// A file that can't be opened gives empty bytes; ReadPngFacts then reports a bad signature, so a
// missing picture fails the test and isn't skipped.
QByteArray ResourceBytes(const QString& file) {
    QFile resource(QStringLiteral(":/pictures/") + file);
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    return resource.readAll();
}

TEST(Catalogue, RowsFollowTheWindowRectangles) {
    // Fatal, because the loop indexes both tables with one counter and would read past the end of
    // the shorter one.
    ASSERT_EQ(kPictures.size(), std::size(kExpected));
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        const TExpectedPicture& expected = kExpected[i];
        SCOPED_TRACE(expected.colour);
        EXPECT_EQ(kPictures[i].colourName, expected.colour);
        EXPECT_EQ(kPictures[i].overlayName, expected.overlay);
        EXPECT_EQ(kPictures[i].width, expected.width);
        EXPECT_EQ(kPictures[i].height, expected.height);
        // Compares addresses, so the lookup must return the catalogue's own row; an equal copy
        // would fail. It also shows that an overlay name leads to the row it shares with its
        // colour picture.
        EXPECT_EQ(FindPicture(expected.overlay), &kPictures[i]);
    }
}

TEST(Catalogue, StoredFormsAreOpaqueEightBitPngs) {
    for (const TStoredPicture& picture : AllStoredPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const TPngFacts facts = ReadPngFacts(ResourceBytes(picture.name + ".png"));
        ASSERT_TRUE(facts.signatureOk);
        EXPECT_EQ(facts.width, picture.width);
        EXPECT_EQ(facts.height, picture.height);
        EXPECT_EQ(facts.bitDepth, 8);
        EXPECT_EQ(facts.colourType, picture.colourType);
        EXPECT_EQ(facts.interlace, 0);
        // A tRNS chunk can make pixels transparent even in a greyscale or truecolour PNG, so the
        // colour type alone doesn't prove the picture opaque.
        EXPECT_FALSE(facts.chunks.contains(QLatin1String("tRNS")));
        // Nothing that changes from one generator run to the next.
        EXPECT_FALSE(facts.chunks.contains(QLatin1String("tIME")));
    }
}

TEST(Catalogue, EveryComponentGetsAPixmapOfItsPicturesSize) {
    for (const TStoredPicture& picture : AllStoredPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const QPixmap pixmap = AssetPixmap(picture.name);
        EXPECT_EQ(pixmap.size(), QSize(picture.width, picture.height));
        EXPECT_FALSE(pixmap.hasAlphaChannel());
    }
}

TEST(Catalogue, UnknownNamesGiveNoPicture) {
    struct TCase {
        const char* meaning;
        const char* name;
    };
    // Names must match exactly: a different case, an added extension or a path gives a null
    // pixmap, not a near match.
    const TCase cases[] = {
        {"empty", ""},
        {"no such note", "S5"},
        {"wrong case", "s5000"},
        {"file name", "S5000.png"},
        {"path", "../pictures/S5000"},
        {"glyph file is not a component", "copy"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_TRUE(AssetPixmap(QString::fromLatin1(c.name)).isNull());
    }
}

TEST(Catalogue, PicturesComeFromTheBuiltInResources) {
    // An empty working folder: nothing can be found next to the test on disk.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The working folder belongs to the whole process, so it is saved here and put back before the
    // comparisons. An ASSERT failing among them then can't leave later tests in the temporary
    // folder.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    QList<QPixmap> pixmaps;
    for (const TStoredPicture& picture : AllStoredPictures()) {
        pixmaps.append(AssetPixmap(picture.name));
    }
    QDir::setCurrent(previous);

    // Every picture, decoded at build time, is exactly its committed PNG file.
    for (qsizetype i = 0; i < pixmaps.size(); ++i) {
        // The pixmaps were appended in list order, so index i in a fresh list names the picture
        // that pixmap i was loaded for.
        const QString name = AllStoredPictures()[i].name;
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(pixmaps[i].isNull());
        QImage fromResource;
        ASSERT_TRUE(fromResource.loadFromData(ResourceBytes(name + QStringLiteral(".png")), "PNG"));
        // Both sides go to one format first, because QImage comparison also depends on the format
        // and the pixmap may hold its pixels differently from the decoded PNG.
        EXPECT_EQ(pixmaps[i].toImage().convertToFormat(QImage::Format_RGB32),
                  fromResource.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(Catalogue, DesktopIconsAreSquareWithTransparentCorners) {
    for (int size : kDesktopIconSizes) {
        SCOPED_TRACE(size);
        // One arg call fills both %1 markers, so a size of 48 would look in the folder 48x48.
        const QString path =
            QStringLiteral(VARNEL_ASSETS_DIR "/icons/hicolor/%1x%1/apps/varnel.png").arg(size);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const TPngFacts facts = ReadPngFacts(bytes);
        EXPECT_EQ(facts.width, size);
        EXPECT_EQ(facts.height, size);
        EXPECT_EQ(facts.colourType, 6);  // truecolour with alpha
        const QImage image = QImage::fromData(bytes, "PNG");
        // Two opposite corners must be fully transparent and the middle fully opaque, which rules
        // out an icon with a filled background as well as an empty one.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

}  // namespace
