#include "text/csv.h"

#include <algorithm>
#include <cstring>
#include <exception>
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

enum class TFit { None, Occurs, Clean };

// How row reads with candidate as its delimiter and that delimiter's quoting (a quote opens a
// cell only at the start of the row or after the candidate): whether the candidate occurs
// outside quotes, and whether every quote then stands where quoting puts it.
TFit DelimiterFit(std::string_view row, char candidate) {
    bool found = false;
    bool clean = true;
    std::size_t i = 0;
    while (true) {
        if (i < row.size() && row[i] == '"') {
            for (++i;; ++i) {
                if (i >= row.size()) {
                    return found ? TFit::Occurs : TFit::None;  // still open at the end
                }
                if (row[i] == '"') {
                    if (i + 1 < row.size() && row[i + 1] == '"') {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            ++i;
            clean = clean && (i == row.size() || row[i] == candidate);
        }
        while (i < row.size() && row[i] != candidate) {
            clean = clean && row[i] != '"';
            ++i;
        }
        if (i >= row.size()) {
            break;
        }
        found = true;
        ++i;
    }
    return !found ? TFit::None : clean ? TFit::Clean : TFit::Occurs;
}

}  // namespace

char FindDelimiter(std::string_view row) {
    char occurs = 0;
    for (const char candidate : kDelimiters) {
        const TFit fit = DelimiterFit(row, candidate);
        if (fit == TFit::Clean) {
            return candidate;
        }
        if (fit == TFit::Occurs && occurs == 0) {
            occurs = candidate;
        }
    }
    return occurs;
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

bool IsUtf8(std::string_view bytes) {
    return Utf8Length(bytes) == bytes.size();
}

std::size_t Utf8Length(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = begin;
    const auto* end = p + bytes.size();
    const auto invalid = [&p, begin] { return static_cast<std::size_t>(p - begin); };
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;   // the second byte's range, narrower where a form would be
        unsigned char high = 0xBF;  // overlong, a surrogate or beyond U+10FFFF
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return invalid();
        }
        if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) {
            return invalid();
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF) {
                return invalid();
            }
        }
        p += length;
    }
    return bytes.size();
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
                    m_state = TState::QuoteInQuoted;
                } else if (c == '\r' && m_scan == m_end && !m_atEnd) {
                    --m_scan;  // a line of its own only if no line feed follows
                    return false;
                } else if (c == '\n' || (c == '\r' && m_scan < m_end && m_buffer[m_scan] != '\n')) {
                    ++m_linesInRow;
                }
                continue;
            case TState::QuoteInQuoted:
                // A doubled quote, or the closing one followed by the rest of the cell.
                m_state = c == '"' ? TState::Quoted : TState::Unquoted;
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
        if (c == '\r') {
            if (m_scan == m_end && !m_atEnd) {
                // Whether a line feed follows is not known yet: the CR waits for more input
                // (scanning it again leaves the state as it is now).
                --m_scan;
                return false;
            }
            if (m_scan == m_end || m_buffer[m_scan] != '\n') {
                m_state = TState::CellStart;
                return true;  // a lone CR ends the row
            }
            continue;  // the line feed ends it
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
    // libstdc++'s file buffers throw when the system cannot read (a folder, a closed
    // descriptor, an I/O error); the stream's own functions would catch that, ours must.
    try {
        std::streamsize available = source->in_avail();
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
        const std::streamsize got =
            source->sgetn(m_buffer.data() + m_end, std::min(available, room));
        if (got <= 0) {
            m_atEnd = true;
            return false;
        }
        m_end += static_cast<std::size_t>(got);
        return true;
    } catch (const std::exception&) {
        m_unreadable = true;
        m_atEnd = true;
        return false;
    }
}

bool TCsvReader::ScanHeld() {
    bool ended = ScanRow();
    // One byte more than the longest row and a CR: a row of exactly the longest length may
    // still end in CR LF.
    while (!ended && m_scan - m_start <= m_longestRow + 1 && Fill()) {
        ended = ScanRow();
    }
    if (!ended && m_atEnd && m_scan < m_end) {
        ended = ScanRow();  // the CR that waited for more input ends the last row
    }
    return ended;
}

void TCsvReader::FindDelimiterOfFirstRow() {
    // As FindDelimiter, but each candidate also decides where the row ends.
    char found = 0;
    for (const char candidate : kDelimiters) {
        m_scan = m_start;
        m_state = TState::CellStart;
        m_linesInRow = 0;
        m_delimiter = candidate;
        const bool ended = ScanHeld();
        std::string_view held(m_buffer.data() + m_start, m_scan - m_start);
        held.remove_suffix(ended ? EndingLength(held) : 0);
        const TFit fit = DelimiterFit(held, candidate);
        if (fit == TFit::Clean) {
            found = candidate;
            break;
        }
        if (fit == TFit::Occurs && found == 0) {
            found = candidate;
        }
    }
    // A row in which no candidate occurs reads the same with any of them.
    m_scan = m_start;
    m_state = TState::CellStart;
    m_linesInRow = 0;
    m_delimiter = found != 0 ? found : kDelimiters.front();
    m_found = found;
}

std::size_t TCsvReader::EndingLength(std::string_view held) {
    return held.ends_with("\r\n") ? 2 : held.ends_with('\n') || held.ends_with('\r') ? 1 : 0;
}

TCsvReader::TRead TCsvReader::Next(TCsvRow& row) {
    m_start = m_scan;
    m_line += m_linesInRow;
    m_linesInRow = 0;
    m_state = TState::CellStart;
    if (!m_begun) {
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
        if (m_delimiter == 0) {
            FindDelimiterOfFirstRow();
        }
    }
    const bool ended = ScanHeld();
    const std::string_view held(m_buffer.data() + m_start, m_scan - m_start);
    const std::size_t ending = ended ? EndingLength(held) : 0;
    if (held.size() - ending > m_longestRow) {
        m_tooLongEnded = ended;
        row = {held.substr(0, m_longestRow), {}, m_line, false};
        return TRead::TooLong;
    }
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
    bool ended = m_tooLongEnded;
    while (!ended) {
        ended = ScanRow();
        if (ended) {
            break;
        }
        // A CR that may begin the CR LF ending the row stays unscanned: it waits for the
        // next piece.
        sink(std::string_view(m_buffer.data() + from, m_scan - from));
        m_start = m_scan;
        if (!Fill()) {
            ended = m_scan < m_end && ScanRow();  // a last CR, the row's ending
            if (!ended) {
                sink(std::string_view(m_buffer.data() + m_start, m_scan - m_start));
                m_start = m_scan;
                return {};
            }
            from = m_start;
            break;
        }
        from = m_start;
    }
    ++m_linesInRow;
    const std::size_t ending =
        EndingLength(std::string_view(m_buffer.data() + from, m_scan - from));
    sink(std::string_view(m_buffer.data() + from, m_scan - ending - from));
    m_start = m_scan;
    return {m_buffer.data() + m_scan - ending, ending};
}
