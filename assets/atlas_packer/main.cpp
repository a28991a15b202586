// Decodes the built-in pictures at build time and writes them as a C++ source (the tables kAtlas
// and kAtlas2x of assets/atlas.h), so that the program starts without decoding a single PNG file.
//
//   varnel_atlas_packer <folder with the PNG files> <output .cpp>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "assets/atlas.h"

namespace {

// The pictures of one table, in its order: kAtlas (scale 1) or kAtlas2x (scale 2).
std::vector<std::string_view> AtlasNames(int scale) {
    std::vector<std::string_view> names;
    for (const TPictureEntry& entry : kPictures) {
        names.push_back(entry.colourName);
        names.push_back(entry.overlayName);
    }
    for (const TPlainPicture& picture : kPlainPictures) {
        if (scale == 1 || !picture.exact) {
            names.push_back(picture.name);
        }
    }
    return names;
}

bool IsOverlay(std::string_view name) {
    for (const TPictureEntry& entry : kPictures) {
        if (entry.overlayName == name) {
            return true;
        }
    }
    return false;
}

// The bytes as a string literal: printable characters as they are, the rest as three-digit
// octal escapes (which no following digit can extend), cut into lines.
void WriteBytes(std::string& out, const uchar* bytes, qsizetype count) {
    constexpr qsizetype kPerLine = 96;
    for (qsizetype i = 0; i < count; ++i) {
        if (i % kPerLine == 0) {
            out += i == 0 ? "\n    \"" : "\"\n    \"";
        }
        const uchar c = bytes[i];
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    }
    out += '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture folder> <output .cpp>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    std::string data;
    std::string tables;
    for (int scale : {1, 2}) {
        const QString folder =
            scale == 1
                ? root
                : root + u'/' +
                      QString::fromLatin1(kDoubleDensityFolder.data(),
                                          static_cast<qsizetype>(kDoubleDensityFolder.size()));
        const std::string tableName = scale == 1 ? "kAtlas" : "kAtlas2x";
        const std::string sizeName = scale == 1 ? "kAtlasSize" : "kAtlas2xSize";
        // The pictures the first frame shows lie together, the overlays apart: the kernel maps
        // a file's neighbouring pages along with each one touched, so mixing them would bring
        // every overlay into memory with the picture beside it.
        const std::string blocks[2] = {"kShown" + std::to_string(scale),
                                       "kOverlays" + std::to_string(scale)};
        std::string bytes[2];
        std::string table;
        for (std::string_view name : AtlasNames(scale)) {
            const QString file =
                folder + u'/' +
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
                QStringLiteral(".png");
            // As the program read it before: the PNG reader, format given, never guessed.
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (image.isNull()) {
                std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(file),
                             qPrintable(reader.errorString()));
                return 1;
            }
            const int block = IsOverlay(name) ? 1 : 0;
            // Rows start on 16 bytes, as Qt's own images do.
            bytes[block].resize((bytes[block].size() + 15) / 16 * 16, '\0');
            const std::size_t offset = bytes[block].size();
            bytes[block].append(reinterpret_cast<const char*>(image.constBits()),
                                static_cast<std::size_t>(image.sizeInBytes()));
            table += "    {\"" + std::string(name) + "\", " + std::to_string(image.width()) + ", " +
                     std::to_string(image.height()) + ", " + std::to_string(image.bytesPerLine()) +
                     ", " + std::to_string(static_cast<int>(image.format())) + ", " +
                     blocks[block] + " + " + std::to_string(offset) + "},\n";
        }
        for (int block = 0; block < 2; ++block) {
            data += "alignas(4096) const unsigned char " + blocks[block] + "[] =";
            WriteBytes(data, reinterpret_cast<const uchar*>(bytes[block].data()),
                       static_cast<qsizetype>(bytes[block].size()));
            data += ";\n";
        }
        tables += "const std::array<TAtlasPicture, " + sizeName + "> " + tableName + " = {{\n" +
                  table + "}};\n";
    }
    const std::string source =
        "// Generated by varnel_atlas_packer from assets/pictures.\n"
        "#include \"assets/atlas.h\"\n\nnamespace {\n\n" +
        data + "\n}  // namespace\n\n" + tables;
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(source.data(), static_cast<qint64>(source.size())) !=
            static_cast<qint64>(source.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
