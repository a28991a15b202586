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

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool WriteAll(const QDir& root) {
    const QString folder = Name(kPictureFolder);
    if (!root.mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(folder)));
        return false;
    }
    const QDir pictures(root.filePath(folder));
    bool ok = true;
    for (const TPictureEntry& entry : kPictures) {
        const QImage colour = DrawPicture(entry);
        ok &= SavePng(colour, pictures.filePath(Name(entry.colourName) + ".png"));
        ok &= SavePng(MakeOverlay(colour, kOverlayStrength),
                      pictures.filePath(Name(entry.overlayName) + ".png"));
    }
    ok &= SavePng(DrawTile(), pictures.filePath("Image3.png"));
    ok &= SavePng(DrawLogo(), pictures.filePath("Image1.png"));
    ok &= SavePng(DrawKeyboard(), pictures.filePath("Image2.png"));
    ok &= SaveBmp4(DrawCopyGlyph(), pictures.filePath(Name(kGlyphFile)));
    for (int size : kIconSizes) {
        ok &= SavePng(DrawIcon(size), pictures.filePath(QStringLiteral("icon%1.png").arg(size)));
    }
    for (int size : kDesktopIconSizes) {
        const QString folderName = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        ok &= root.mkpath(folderName);
        ok &= SavePng(DrawIcon(size), root.filePath(folderName + "/varnel.png"));
    }
    return ok;
}

}  // namespace

QImage DrawPicture(const TPictureEntry& entry) {
    switch (entry.kind) {
        case TPictureKind::SkNote:
            return DrawSkNote(entry);
        case TPictureKind::EurNote:
            return DrawEurNote(entry);
        case TPictureKind::Coin:
            break;
    }
    return DrawCoin(entry);
}

int main(int argc, char** argv) {
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool sheet = args.size() == 2 && args[0] == QLatin1String("--contact-sheet");
    if (!sheet && args.size() != 1) {
        std::fprintf(stderr,
                     "usage: varnel_asset_generator OUTPUT_FOLDER\n"
                     "       varnel_asset_generator --contact-sheet FILE.png\n");
        return 2;
    }
    if (!LoadPinnedFonts()) {
        return 1;
    }
    if (sheet) {
        return SavePng(DrawContactSheet(), args[1]) ? 0 : 1;
    }
    return WriteAll(QDir(args[0])) ? 0 : 1;
}
