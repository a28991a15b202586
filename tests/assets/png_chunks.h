/*
 * Walks the chunks of a PNG held in memory, noting their types and the header fields, so tests can
 * check the stored form that a decoder would hide. Checksums are not verified.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// What a PNG file's header says, read straight from its bytes (no decoder involved).
struct TPngFacts {
    bool signatureOk = false;
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    // Starts at -1 because 0 is a valid colour type, greyscale; a header that was never read can't
    // pass for one.
    int colourType = -1;
    int interlace = -1;
    QStringList chunks;  // chunk types in file order
};

// The caller must make sure that four bytes exist at the offset. The unsigned cast keeps bytes
// from 0x80 up from being sign-extended into the higher bits.
inline std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

inline TPngFacts ReadPngFacts(const QByteArray& bytes) {
    TPngFacts facts;
    facts.signatureOk = bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (!facts.signatureOk) {
        return facts;
    }
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const auto length = static_cast<qsizetype>(BigEndian32(bytes, at));
        const QString type = QString::fromLatin1(bytes.mid(at + 4, 4));
        // A chunk is 12 bytes plus its data: length, type and checksum take four each. One cut
        // short ends the walk unlisted.
        if (at + 12 + length > bytes.size()) {
            break;
        }
        facts.chunks << type;
        if (type == QLatin1String("IHDR") && length >= 13) {
            facts.width = static_cast<int>(BigEndian32(bytes, at + 8));
            facts.height = static_cast<int>(BigEndian32(bytes, at + 12));
            facts.bitDepth = static_cast<std::uint8_t>(bytes[at + 16]);
            facts.colourType = static_cast<std::uint8_t>(bytes[at + 17]);
            facts.interlace = static_cast<std::uint8_t>(bytes[at + 20]);
        }
        at += 12 + length;
    }
    return facts;
}
