#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// Delimited text as RFC 4180 writes it, read row by row as plain bytes: double-quoted cells,
// doubled quotes, delimiters and line breaks inside quotes, rows ending in CR LF or LF, or in
// a lone CR as spreadsheets on old Macs write them (such a file has no other line end, so
// taking it for text would make the whole file one row). The
// bytes are those of the input, so any encoding that writes ASCII as ASCII reads the same
// (UTF-8, windows-1250, ISO-8859-2). No Qt: tests and fuzzers call it on plain strings.

// No row is held longer than this; a longer one is handed on piece by piece, never whole.
inline constexpr std::size_t kLongestRow = std::size_t{1} << 16;

// The delimiters a row may use, found in this order of preference.
inline constexpr std::string_view kDelimiters = "\t;,";

// The delimiter of row. Each candidate is tried with its own quoting (a quote opens a cell
// only at the start of the row or after that candidate): the first of kDelimiters that row
// holds outside quotes with every quoted cell closed just before a delimiter or the end and
// no quote in an unquoted cell; failing that, the first it holds at all; 0 for none.
char FindDelimiter(std::string_view row);

// Cell column (from 1) of row, with its quotes taken off and doubled quotes made one.
// delimiter 0 splits at any of kDelimiters. nullopt when the row has fewer cells. A cell
// that goes on after its closing quote ("ab"c) keeps what follows, as spreadsheets read it.
std::optional<std::string> CsvCell(std::string_view row, char delimiter, int column);

// cell written as a CSV cell: in double quotes, its quotes doubled, when it holds delimiter,
// a quote, CR or LF; as it is otherwise.
std::string CsvQuoted(std::string_view cell, char delimiter);

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// How many of the first bytes are well-formed UTF-8: the offset of the first byte that is not
// (bytes.size() when all are).
std::size_t Utf8Length(std::string_view bytes);

struct TCsvRow {
    std::string_view Text;    // without its line ending; valid until the next call of the reader
    std::string_view Ending;  // "\r\n", "\n", "\r", or "" for a last row without one
    long long Line = 0;       // the line the row starts on, from 1
    bool OpenQuote = false;   // the input ended inside a quoted cell
};

// Reads rows from in without ever holding more than longestRow bytes of a row.
class TCsvReader {
public:
    enum class TRead { Row, TooLong, End };

    // beforeWait is called whenever the next read would wait for input (to flush output that
    // someone may be waiting for); it may be empty.
    explicit TCsvReader(std::istream& in, std::function<void()> beforeWait = {},
                        std::size_t longestRow = kLongestRow);

    // Cells start after delimiter. 0, before the first row is read: the delimiter is found
    // from the first row, read once with each candidate's quoting (FindDelimiter); the first
    // that it then holds is taken, and Delimiter() tells which.
    void SetDelimiter(char delimiter) { m_delimiter = delimiter; }

    // The delimiter found from the first row; 0 when none was looked for or none was found,
    // and the caller chooses (SetDelimiter).
    char Delimiter() const { return m_found; }

    // The next row. TooLong: a row longer than longestRow, of which row.Text holds the start;
    // PassRest must follow before the next call. End: no more input (or it cannot be read).
    TRead Next(TCsvRow& row);

    // Hands the rest of a row that was too long to sink, piece by piece, and returns its
    // ending. Line numbers go on counting in it.
    std::string_view PassRest(const std::function<void(std::string_view)>& sink);

    // The UTF-8 byte-order mark the input began with, which is not part of the first row.
    std::string_view ByteOrderMark() const { return m_byteOrderMark; }

    // Whether in could not be read: no stream buffer, or the system failed to read it.
    bool Unreadable() const { return m_unreadable; }

private:
    enum class TState { CellStart, Unquoted, Quoted, QuoteInQuoted };

    // Scans from m_scan to the end of the row or of the bytes held. true when the row ended:
    // m_scan then stands just after its line feed.
    bool ScanRow();
    // ScanRow, filling the buffer as it goes, up to the longest row: whether the row ended.
    bool ScanHeld();
    void FindDelimiterOfFirstRow();
    static std::size_t EndingLength(std::string_view held);  // of held's line end
    bool Fill();                                             // false when nothing more came
    void Compact();

    std::istream& m_in;
    std::function<void()> m_beforeWait;
    std::size_t m_longestRow;
    std::string m_buffer;
    std::size_t m_start = 0;  // the current row's first byte
    std::size_t m_end = 0;    // after the last byte held
    std::size_t m_scan = 0;   // how far the current row has been scanned
    TState m_state = TState::CellStart;
    char m_delimiter = 0;
    char m_found = 0;
    long long m_line = 1;        // the line at m_start
    long long m_linesInRow = 0;  // line feeds scanned inside the current row
    std::string_view m_byteOrderMark;
    bool m_begun = false;
    bool m_tooLongEnded = false;  // the too long row's end was already scanned
    bool m_atEnd = false;
    bool m_unreadable = false;
};
