/*
 * Splits delimited text into rows and cells and writes cells back quoted. TCsvReader keeps one
 * buffer: Fill appends input, ScanRow looks for the row's end with a state that survives refills,
 * and Next hands out views into the buffer. A row over the limit comes back as its start, and
 * PassRest must then stream the rest before Next is called again. ForEachCell applies the same
 * quoting rules to a row already held, for FindDelimiter and CsvCell.
 */
#include "text/csv.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The room kept beyond the longest row, so a refill has space even when a row of full length is
// still held.
constexpr std::size_t kChunk = std::size_t{1} << 16;

bool IsDelimiter(char c, char delimiter) {
    return delimiter != 0 ? c == delimiter : kDelimiters.find(c) != std::string_view::npos;
}

// Walks the cells of row; cell(index, text) gets each one's text unquoted (empty but for the
// cell numbered wanted, as only that one is needed) and returns false to stop. outside(c) sees
// every byte outside quotes.
template <typename TCell, typename TOutside>
void ForEachCell(std::string_view row, char delimiter, int wanted, TCell cell, TOutside outside) {
    std::size_t i = 0;
    // The loop runs once more after a trailing delimiter, so "a;" has two cells, the second empty;
    // an empty row has one empty cell.
    for (int index = 1;; ++index) {
        std::string text;
        const bool keep = index == wanted;
        // A quote opens a quoted cell only as the cell's first byte; further on it is ordinary
        // text.
        if (i < row.size() && row[i] == '"') {
            ++i;
            while (i < row.size()) {
                if (row[i] != '"') {
                    if (keep) {
                        text += row[i];
                    }
                    ++i;
                } else if (i + 1 < row.size() && row[i + 1] == '"') {
                    if (keep) {
                        text += '"';
                    }
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // Also runs after a closing quote, so "ab"c gives abc.
        while (i < row.size() && !IsDelimiter(row[i], delimiter)) {
            outside(row[i]);
            if (keep) {
                text += row[i];
            }
            ++i;
        }
        // The cell is reported before the end of the row is tested, so the last one is not lost.
        if (!cell(index, std::move(text)) || i >= row.size()) {
            return;
        }
        // The delimiter is passed on too; FindDelimiter depends on seeing it here.
        outside(row[i]);
        ++i;  // the delimiter
    }
}

}  // namespace

char FindDelimiter(std::string_view row) {
    bool seen[kDelimiters.size()] = {};
    // Cells count from 1, so wanted 0 matches none and no text is collected.
    ForEachCell(
        row, 0, 0, [](int, std::string&&) { return true; },
        [&seen](char c) {
            if (const std::size_t found = kDelimiters.find(c); found != std::string_view::npos) {
                seen[found] = true;
            }
        });
    // The order of kDelimiters decides, not the position in the row: "a,b;c" gives ";".
    for (std::size_t i = 0; i < kDelimiters.size(); ++i) {
        if (seen[i]) {
            return kDelimiters[i];
        }
    }
    return 0;
}

std::optional<std::string> CsvCell(std::string_view row, char delimiter, int column) {
    std::optional<std::string> found;
    ForEachCell(
        row, delimiter, column,
        [&found, column](int index, std::string&& text) {
            // Returning false ends the walk at the cell asked for; if the row ends earlier, found
            // stays empty.
            if (index == column) {
                found = std::move(text);
                return false;
            }
            return true;
        },
        [](char) {});
    return found;
}

std::string CsvQuoted(std::string_view cell, char delimiter) {
    // A cell without these bytes is returned unchanged, spaces included; a"b becomes "a""b".
    if (cell.find_first_of(std::string{'"', '\r', '\n', delimiter}) == std::string_view::npos) {
        return std::string(cell);
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Checks one sequence at a time, its length taken from the first byte; empty input is well formed.
bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;   // the second byte's range, narrower where a form would be
        unsigned char high = 0xBF;  // overlong, a surrogate or beyond U+10FFFF
        // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // E0 80 80 would be an overlong form and ED A0 80 a surrogate, so both are refused by
            // their second byte.
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so that p[1] and the bytes after it are read only when they
        // exist.
        if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF) {
                return false;
            }
        }
        p += length;
    }
    return true;
}

// m_longestRow is declared before m_buffer and so is set when the buffer's size is computed from
// it. A limit of 0 is raised to 1.
TCsvReader::TCsvReader(std::istream& in, std::function<void()> beforeWait, std::size_t longestRow)
    : m_in(in),
      m_beforeWait(std::move(beforeWait)),
      m_longestRow(std::max<std::size_t>(longestRow, 1)),
      m_buffer(m_longestRow + kChunk, '\0') {}

bool TCsvReader::ScanRow() {
    while (m_scan < m_end) {
        const char c = m_buffer[m_scan++];
        switch (m_state) {
            case TState::Quoted:
                if (c == '"') {
                    // Whether this quote closes the cell depends on the next byte, which may
                    // arrive only with the next Fill; hence a state of its own.
                    m_state = TState::QuoteInQuoted;
                } else if (c == '\n') {
                    // Only line feeds inside quotes are counted here; the one that ends the row is
                    // added by Next or PassRest.
                    ++m_linesInRow;
                }
                continue;
            case TState::QuoteInQuoted:
                // A doubled quote, or the closing one followed by the rest of the cell.
                m_state = c == '"' ? TState::Quoted : TState::Unquoted;
                // Leaves the switch instead of continuing, as the byte after a closing quote may
                // be the delimiter or the line feed.
                break;
            case TState::CellStart:
                if (c == '"') {
                    m_state = TState::Quoted;
                    continue;
                }
                m_state = TState::Unquoted;
                break;
            case TState::Unquoted:
                break;
        }
        if (c == '\n') {
            m_state = TState::CellStart;
            return true;
        }
        if (IsDelimiter(c, m_delimiter)) {
            m_state = TState::CellStart;
        }
    }
    return false;
}

// Moves the current row to the front of the buffer. Views and offsets taken before it no longer
// fit, which is why PassRest takes m_start again after Fill.
void TCsvReader::Compact() {
    if (m_start == 0) {
        return;
    }
    // The two ranges may overlap, so memcpy would not do.
    std::memmove(m_buffer.data(), m_buffer.data() + m_start, m_end - m_start);
    m_end -= m_start;
    m_scan -= m_start;
    m_start = 0;
}

bool TCsvReader::Fill() {
    // Once the end is reached it stays reached; the stream is not asked again.
    if (m_atEnd) {
        return false;
    }
    std::streambuf* source = m_in.rdbuf();
    if (source == nullptr) {
        m_unreadable = true;
        m_atEnd = true;
        return false;
    }
    Compact();
    std::streamsize available = source->in_avail();
    // Nothing is known to be ready, so the read may block: beforeWait runs first, then sgetc waits
    // for a byte without consuming it.
    if (available <= 0) {
        if (m_beforeWait) {
            m_beforeWait();
        }
        if (source->sgetc() == std::char_traits<char>::eof()) {
            m_atEnd = true;
            return false;
        }
        available = std::max<std::streamsize>(source->in_avail(), 1);
    }
    const auto room = static_cast<std::streamsize>(m_buffer.size() - m_end);
    // Asks for no more than is ready, so a short line typed or piped in is handled without waiting
    // for a full buffer.
    const std::streamsize got = source->sgetn(m_buffer.data() + m_end, std::min(available, room));
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += static_cast<std::size_t>(got);
    return true;
}

TCsvReader::TRead TCsvReader::Next(TCsvRow& row) {
    // Steps past the previous row and only now adds its line feeds, so that m_line was still that
    // row's first line while it was in use.
    m_start = m_scan;
    m_line += m_linesInRow;
    m_linesInRow = 0;
    m_state = TState::CellStart;
    if (!m_begun) {
        // The mark may arrive in pieces; input shorter than three bytes ends the loop when Fill
        // fails.
        while (m_end - m_start < kByteOrderMark.size() && Fill()) {
        }
        m_begun = true;
        if (std::string_view(m_buffer)
                .substr(m_start, m_end - m_start)
                .starts_with(kByteOrderMark)) {
            m_byteOrderMark = kByteOrderMark;
            m_start += kByteOrderMark.size();
            m_scan = m_start;
        }
    }
    // One byte more than the longest row and a CR: a row of exactly the longest length
    // may still end in CR LF.
    bool ended = ScanRow();
    // With a limit of 4, "abcd" and CR are 5 bytes and still ask for more, as the LF may follow; a
    // sixth byte that ends nothing makes the row too long.
    while (!ended && m_scan - m_start <= m_longestRow + 1 && Fill()) {
        ended = ScanRow();
    }
    const std::string_view held(m_buffer.data() + m_start, m_scan - m_start);
    std::size_t ending = 0;
    if (ended) {
        // A CR counts as part of the ending only before the LF; at the end of input it stays in
        // the text.
        ending = held.size() >= 2 && held[held.size() - 2] == '\r' ? 2 : 1;
    }
    if (held.size() - ending > m_longestRow) {
        m_tooLongEnded = ended;
        row = {held.substr(0, m_longestRow), {}, m_line, false};
        return TRead::TooLong;
    }
    // An empty line still holds its line feed, so nothing held means no more input.
    if (held.empty()) {
        return TRead::End;
    }
    if (ended) {
        ++m_linesInRow;
    }
    row.Text = held.substr(0, held.size() - ending);
    row.Ending = held.substr(held.size() - ending);
    row.Line = m_line;
    row.OpenQuote = !ended && m_state == TState::Quoted;
    return TRead::Row;
}

std::string_view TCsvReader::PassRest(const std::function<void(std::string_view)>& sink) {
    // The row's first longestRow bytes were handed out as its text.
    std::size_t from = m_start + m_longestRow;
    // When Next already scanned the row's end, the loop is skipped and only the remaining bytes go
    // out.
    bool ended = m_tooLongEnded;
    while (!ended) {
        ended = ScanRow();
        if (ended) {
            break;
        }
        // A CR last in the buffer may begin the CR LF that ends the row: it waits for the
        // next piece.
        std::size_t upTo = m_scan;
        if (upTo > from && m_buffer[upTo - 1] == '\r' && m_state != TState::Quoted) {
            --upTo;
        }
        sink(std::string_view(m_buffer.data() + from, upTo - from));
        // Bytes handed out are given up here, so Compact can free their room and a row of any
        // length fits; at most one waiting CR is kept.
        m_start = upTo;
        if (!Fill()) {
            // The input ended, so a CR held back was text after all; this piece may be empty.
            sink(std::string_view(m_buffer.data() + m_start, m_scan - m_start));
            m_start = m_scan;
            return {};
        }
        from = m_start;
    }
    ++m_linesInRow;
    const std::size_t ending = m_scan - from >= 2 && m_buffer[m_scan - 2] == '\r' ? 2 : 1;
    sink(std::string_view(m_buffer.data() + from, m_scan - ending - from));
    m_start = m_scan;
    // The view points into the buffer and holds until the next refill moves its bytes.
    return {m_buffer.data() + m_scan - ending, ending};
}
