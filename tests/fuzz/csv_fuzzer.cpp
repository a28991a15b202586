// The CSV reader: whatever the bytes, the rows and their endings give back the input exactly,
// however the input arrives; a row ends only at a line end outside quotes (CR LF, LF, or a
// lone CR) under the delimiter in use, found from the first row when none is given; and every
// cell written by CsvQuoted reads back as it was.
#include <istream>
#include <sstream>
#include <streambuf>

#include "fuzz_support.h"
#include "text/csv.h"

namespace {

// Hands the input out in pieces of the sizes the fuzzer chose.
class TPieces : public std::streambuf {
public:
    // piece must be at least 1, or underflow would hand out an empty area and never move on. The
    // get area points into m_bytes, which stays unchanged while the stream reads.
    TPieces(std::string bytes, std::size_t piece) : m_bytes(std::move(bytes)), m_piece(piece) {}

protected:
    // Called when the current piece is used up. Ten bytes in pieces of 4 arrive as 4, 4 and 2, so
    // a CR and its LF can fall into different pieces.
    int_type underflow() override {
        if (m_next >= m_bytes.size()) {
            return traits_type::eof();
        }
        const std::size_t size = std::min(m_piece, m_bytes.size() - m_next);
        char* begin = m_bytes.data() + m_next;
        setg(begin, begin, begin + size);
        m_next += size;
        // to_int_type keeps a byte 0xFF apart from the end of the input.
        return traits_type::to_int_type(*begin);
    }

private:
    std::string m_bytes;
    std::size_t m_piece;
    std::size_t m_next = 0;
};

// The backslash is escaped too, so that a written \x41 cannot be mistaken for an escaped byte.
// Going through unsigned char keeps 0xFF at two digits.
std::string Escaped(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            shown += escaped;
        }
    }
    return shown;
}

// Where text, read with delimiter's quoting (a quote opens a cell only at the start or after
// the delimiter), has a byte outside quotes that is a line end or the delimiter: a slow walk
// of its own, independent of the reader.
struct TOutside {
    bool LineEnd = false;
    bool Delimiter = false;
};
TOutside Outside(std::string_view text, char delimiter) {
    TOutside found;
    bool quoted = false;
    bool cellStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    ++i;
                } else {
                    quoted = false;
                }
            }
            continue;
        }
        if (cellStart && c == '"') {
            quoted = true;
            cellStart = false;
            continue;
        }
        cellStart = c == delimiter;
        found.Delimiter = found.Delimiter || cellStart;
        found.LineEnd = found.LineEnd || c == '\n' || c == '\r';
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::size_t longestRow = 1 + data[0] % 16;
    const std::size_t piece = 1 + data[1] % 7;
    const char delimiter = "\0;,\t|"[data[2] % 5];
    const std::string input(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string detail = Escaped(input) + ", longest " + std::to_string(longestRow);

    TPieces pieces(input, piece);
    std::istream in(&pieces);
    TCsvReader reader(in, {}, longestRow);
    reader.SetDelimiter(delimiter);
    std::string again;
    long long lastLine = 0;
    TCsvRow row;
    TCsvReader::TRead read = reader.Next(row);
    again += reader.ByteOrderMark();
    bool first = true;
    for (; read != TCsvReader::TRead::End; read = reader.Next(row), first = false) {
        Check(row.Line > lastLine, "rows start on later lines", detail);
        // Without a delimiter, the first row chose one (the first candidate when it held none).
        const char found = reader.Delimiter();
        const char inUse = delimiter != 0 ? delimiter : found != 0 ? found : '\t';
        if (first && delimiter == 0 && read == TCsvReader::TRead::Row && found != 0) {
            Check(Outside(row.Text, found).Delimiter,
                  "the delimiter found stands outside quotes in the first row", detail);
        }
        lastLine = row.Line;
        again += row.Text;
        if (read == TCsvReader::TRead::TooLong) {
            Check(row.Text.size() == longestRow, "a long row's start is the longest row", detail);
            again += reader.PassRest([&again](std::string_view rest) { again += rest; });
            continue;
        }
        Check(row.Text.size() <= longestRow, "a row is no longer than the longest", detail);
        Check(
            row.Ending.empty() || row.Ending == "\n" || row.Ending == "\r\n" || row.Ending == "\r",
            "a row ends in LF, CR LF, CR or nothing", detail);
        Check(!Outside(row.Text, inUse).LineEnd, "no line end outside quotes within a row", detail);
        again += row.Ending;
        Check(row.Ending != "\r" || again.size() == input.size() || input[again.size()] != '\n',
              "a CR before LF is no line end of its own", detail);
        Check(!row.Ending.empty() || row.OpenQuote || again.size() == input.size(),
              "only the last row or an open quote ends without a line end", detail);
        for (int column = 1; column <= 3; ++column) {
            if (const std::optional<std::string> cell = CsvCell(row.Text, delimiter, column)) {
                const char writeWith = delimiter == 0 ? ';' : delimiter;
                Check(CsvCell(CsvQuoted(*cell, writeWith), writeWith, 1) == *cell,
                      "a quoted cell reads back as it was", detail);
            }
        }
    }
    Check(again == input, "the rows give back the input", detail + " gave " + Escaped(again));
    return 0;
}
