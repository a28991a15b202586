// Draws every built-in picture. With an output folder it writes the files committed under
// assets/ (pictures/ and icons/); with --contact-sheet FILE it writes one overview picture.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "assets/catalogue.h"
#include "assets/generator/files.h"
#include "assets/generator/paint_kit.h"
#include "assets/generator/pictures.h"

namespace {

// A string_view need not end in a null character, so the length is passed along.
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Gives up when a picture folder cannot be made, but a failed file only clears the result and the
// rest are still written.
bool WriteAll(const QDir& root) {
    const QString folder = Name(kPictureFolder);
    if (!root.mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(folder)));
        return false;
    }
    const QDir pictures(root.filePath(folder));
    bool ok = true;
    // The drawn pictures once as the catalogue gives them and once for screens of twice the
    // density; the exact ones (tile, glyph) are scaled from their pixels by the program.
    for (int scale : {1, 2}) {
        // Empty or ending in a slash, so it can be put straight before a file name; both densities
        // use the same names.
        const QString sub = scale == 1 ? QString() : Name(kDoubleDensityFolder) + u'/';
        if (!sub.isEmpty() && !pictures.mkpath(sub)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(pictures.filePath(sub)));
            return false;
        }
        for (const TPictureEntry& entry : kPictures) {
            const QImage colour = DrawPicture(entry, scale);
            // The &= evaluates its right side even when ok is already false, which a && would not.
            ok &= SavePng(colour, pictures.filePath(sub + Name(entry.colourName) + ".png"));
            // Made from the picture just drawn, so overlay and colour picture have the same number
            // of pixels.
            ok &= SavePng(MakeOverlay(colour, kOverlayStrength),
                          pictures.filePath(sub + Name(entry.overlayName) + ".png"));
        }
        ok &= SavePng(DrawLogo(scale), pictures.filePath(sub + "Image1.png"));
        ok &= SavePng(DrawKeyboard(scale), pictures.filePath(sub + "Image2.png"));
    }
    ok &= SavePng(DrawTile(), pictures.filePath("Image3.png"));
    ok &= SaveBmp4(DrawCopyGlyph(), pictures.filePath(Name(kGlyphFile)));
    for (int size : kIconSizes) {
        ok &= SavePng(DrawIcon(size), pictures.filePath(QStringLiteral("icon%1.png").arg(size)));
    }
    for (int size : kDesktopIconSizes) {
        // One arg call replaces both places: size 48 gives icons/hicolor/48x48/apps.
        const QString folderName = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        ok &= root.mkpath(folderName);
        ok &= SavePng(DrawIcon(size), root.filePath(folderName + "/varnel.png"));
    }
    return ok;
}

}  // namespace

QImage DrawPicture(const TPictureEntry& entry, int scale) {
    // Coins leave the switch, so the return after it also serves as the end for any value without
    // a case.
    switch (entry.kind) {
        case TPictureKind::SkNote:
            return DrawSkNote(entry, scale);
        case TPictureKind::EurNote:
            return DrawEurNote(entry, scale);
        case TPictureKind::Coin:
            break;
    }
    return DrawCoin(entry, scale);
}

int main(int argc, char** argv) {
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is built, so the variable must be set earlier. The
    // object must in turn exist before fonts are loaded.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // The size is tested first, so args[0] is read only when it exists.
    const bool sheet = args.size() == 2 && args[0] == QLatin1String("--contact-sheet");
    if (!sheet && args.size() != 1) {
        std::fprintf(stderr,
                     "usage: varnel_asset_generator OUTPUT_FOLDER\n"
                     "       varnel_asset_generator --contact-sheet FILE.png\n");
        // Exit code 2 means wrong arguments, 1 that fonts or files failed.
        return 2;
    }
    // Has to come before any drawing, or Qt could silently put another font in place of a missing
    // one.
    if (!LoadPinnedFonts()) {
        return 1;
    }
    if (sheet) {
        return SavePng(DrawContactSheet(), args[1]) ? 0 : 1;
    }
    return WriteAll(QDir(args[0])) ? 0 : 1;
}
