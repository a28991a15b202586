// The CSV reader: whatever the bytes, the rows and their endings give back the input exactly,
// however the input arrives, and every cell written by CsvQuoted reads back as it was.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // The first three bytes set up the run and the rest is the CSV. Rows of at most 1 to 16 bytes
    // let even short inputs reach the TooLong branch.
    const std::size_t longestRow = 1 + data[0] % 16;
    const std::size_t piece = 1 + data[1] % 7;
    // Five choices, the first being the zero character.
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
    // Asked for only after the first Next, and added before that row's text, where it stood in the
    // input.
    again += reader.ByteOrderMark();
    for (; read != TCsvReader::TRead::End; read = reader.Next(row)) {
        Check(row.Line > lastLine, "rows start on later lines", detail);
        lastLine = row.Line;
        again += row.Text;
        if (read == TCsvReader::TRead::TooLong) {
            Check(row.Text.size() == longestRow, "a long row's start is the longest row", detail);
            // The callback appends the rest of the row while PassRest runs; what PassRest returns
            // is appended after it. The row's cells are not checked, as its text is cut off.
            again += reader.PassRest([&again](std::string_view rest) { again += rest; });
            continue;
        }
        Check(row.Text.size() <= longestRow, "a row is no longer than the longest", detail);
        Check(row.Ending.empty() || row.Ending == "\n" || row.Ending == "\r\n",
              "a row ends in LF, CR LF or nothing", detail);
        again += row.Ending;
        for (int column = 1; column <= 3; ++column) {
            // A row with fewer columns gives nullopt and is passed over.
            if (const std::optional<std::string> cell = CsvCell(row.Text, delimiter, column)) {
                // Zero is not used for writing: such a cell is quoted and read back with a
                // semicolon.
                const char writeWith = delimiter == 0 ? ';' : delimiter;
                Check(CsvCell(CsvQuoted(*cell, writeWith), writeWith, 1) == *cell,
                      "a quoted cell reads back as it was", detail);
            }
        }
    }
    // One comparison catches any byte lost, doubled or moved, in the mark, the rows or their
    // endings.
    Check(again == input, "the rows give back the input", detail + " gave " + Escaped(again));
    return 0;
}
