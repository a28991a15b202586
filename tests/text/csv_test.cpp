/*
 * Pins down CSV handling in two layers. The string functions come first: taking a cell out of a
 * row, finding the delimiter, quoting a cell and checking UTF-8, largely through tables of named
 * rows. The reader tests then drive TCsvReader over streams: Next fills a TCsvRow until it returns
 * End, and after TooLong the code here fetches the remainder through PassRest before it calls Next
 * again. ReadAll runs that loop and copies each result into a TReadRow for comparison, while
 * TTrickle and a throwing stream buffer supply awkward input.
 */
#include "text/csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

TEST(CsvCell, CellsAsRfc4180WritesThem) {
    const struct {
        const char* name;
        std::string_view row;
        // A delimiter of 0 splits at tab, semicolon and comma alike, so "a\tb;c,d" has four cells
        // and the fourth is "d".
        char delimiter;
        // Columns count from 1.
        int column;
        // No value means the row has no such column, while an empty string means the cell is there
        // and empty. An empty row still has one empty cell, so column 1 gives "" and column 2
        // gives nothing.
        std::optional<std::string> cell;
    } rows[] = {
        {"plain", "a;b;c", ';', 2, "b"},
        {"first", "a;b;c", ';', 1, "a"},
        {"last", "a;b;c", ';', 3, "c"},
        {"past_the_last", "a;b;c", ';', 4, std::nullopt},
        {"empty_row_has_one_empty_cell", "", ';', 1, ""},
        {"empty_row_has_no_second", "", ';', 2, std::nullopt},
        {"empty_cell", "a;;c", ';', 2, ""},
        {"empty_last_cell", "a;b;", ';', 3, ""},
        {"quoted_with_delimiter", "x;\"Slovnaft; a.s.\";12", ';', 2, "Slovnaft; a.s."},
        {"quoted_cell_does_not_shift_the_next", "x;\"a;b;c\";12", ';', 3, "12"},
        {"doubled_quotes", "\"Servis \"\"Tatra\"\"\";5", ';', 1, "Servis \"Tatra\""},
        {"only_a_doubled_quote", "\"\"\"\"", ';', 1, "\""},
        {"empty_quoted", "\"\";5", ';', 1, ""},
        {"line_break_inside", "\"two\r\nlines\";5", ';', 1, "two\r\nlines"},
        {"quote_inside_unquoted_is_a_quote", "ab\"c;5", ';', 1, "ab\"c"},
        {"text_after_the_closing_quote", "\"ab\"c;5", ';', 1, "abc"},
        {"unclosed_quote_runs_to_the_end", "\"ab;5", ';', 1, "ab;5"},
        {"other_delimiters_are_text", "1,5;2\t3", ';', 1, "1,5"},
        {"comma", "a,\"1 234,50\",x", ',', 2, "1 234,50"},
        {"tab", "a\t1,5\tx", '\t', 2, "1,5"},
        {"any_delimiter_before_one_is_known", "a\tb;c,d", 0, 4, "d"},
        {"blanks_kept", " 1 ; 2 ", ';', 2, " 2 "},
    };
    for (const auto& row : rows) {
        // The trace adds the row's name to a failure, which would otherwise show just the shared
        // line of the loop.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CsvCell(row.row, row.delimiter, row.column), row.cell);
    }
}

// The candidates are tab, semicolon and comma. Counting them is not enough: "a,\"b;c\",d" holds a
// semicolon too, but it lies inside a cell that the comma's own quoting encloses, so the comma is
// expected.
TEST(FindDelimiter, EachCandidateWithItsOwnQuoting) {
    const struct {
        const char* name;
        std::string_view row;
        // The value 0 reports that no candidate was found, as for "Suma" and for an empty row.
        char delimiter;
    } rows[] = {
        {"semicolon_with_decimal_commas", "Suma;1,5;2,5", ';'},
        {"comma", "Date,Ref,Amount", ','},
        {"tab_before_all", "a\tb;c,d", '\t'},
        {"quoted_ones_do_not_count", "\"a;b\",c", ','},
        {"quoted_tab_does_not_count", "\"a\tb\";c", ';'},
        // A quote after another candidate opens nothing when the delimiter is this one.
        {"quote_after_a_comma_in_a_semicolon_row", "Name;desc,\"x;Suma", ';'},
        {"quoted_semicolon_in_a_comma_row", "a,\"b;c\",d", ','},
        {"quoted_commas_in_a_semicolon_row", "\"Name\";\"Amount, Sk\"", ';'},
        {"descriptions_with_commas", "01.01.2008;Paper, pens;1 234,50", ';'},
        {"only_unclean_takes_the_first", "a\"b;c\"d,e", ';'},
        {"none", "Suma", 0},
        {"empty", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FindDelimiter(row.row), row.delimiter);
    }
}

// Whether a cell needs quotes depends on the delimiter: "409,78" stays bare in a semicolon file
// and is quoted in a comma file. A quote or a line break forces quoting too, and inner quotes are
// doubled. An empty cell is written as nothing at all.
TEST(CsvQuoted, QuotedOnlyWhenItMustBe) {
    EXPECT_EQ(CsvQuoted("409,78", ';'), "409,78");
    EXPECT_EQ(CsvQuoted("409,78", ','), "\"409,78\"");
    EXPECT_EQ(CsvQuoted("EUR", '\t'), "EUR");
    EXPECT_EQ(CsvQuoted("a\"b", ';'), "\"a\"\"b\"");
    EXPECT_EQ(CsvQuoted("a\nb", ';'), "\"a\nb\"");
    EXPECT_EQ(CsvQuoted("", ';'), "");
    // Whatever is quoted reads back as it was.
    for (const std::string_view cell : {"a\"b;c", "\"", "1,5", "x\r\ny"}) {
        // The extra cell ",z" makes the reader stop at the real closing quote. Without it, a
        // quoted cell that failed to close would run to the end of the row and could pass
        // unnoticed.
        EXPECT_EQ(CsvCell(CsvQuoted(cell, ',') + ",z", ',', 1), std::string(cell));
    }
}

// Well formed is stricter than having the right lead and continuation bytes. Overlong forms,
// surrogates and code points above U+10FFFF must fail as well, and so must a sequence cut off by
// the end of the text. The Windows-1250 rows show why it matters: their single high bytes tell
// such a file from UTF-8.
TEST(IsUtf8, WellFormedOnly) {
    const struct {
        const char* name;
        std::string_view bytes;
        bool utf8;
    } rows[] = {
        {"ascii", "1 234,50", true},
        {"slovak_letters", "Ťažba dreva", true},
        {"no_break_space",
         "35\xC2\xA0"
         "089",
         true},
        {"minus_sign",
         "\xE2\x88\x92"
         "300",
         true},
        {"four_bytes", "\xF0\x9F\x92\xB6", true},
        {"windows_1250_no_break_space",
         "35\xA0"
         "089",
         false},
        {"windows_1250_letter",
         "\x9D"
         "a",
         false},
        {"cut_short", "\xC5", false},
        {"overlong_slash", "\xC0\xAF", false},
        {"overlong_three_bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond_u10ffff", "\xF4\x90\x80\x80", false},
        {"lone_continuation", "\x80", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsUtf8(row.bytes), row.utf8);
    }
}

// Hands out one byte at a time, as a slow pipe may: every row boundary falls between reads.
class TTrickle : public std::streambuf {
public:
    // The buffer owns its bytes, because the get area set in underflow points straight into them.
    explicit TTrickle(std::string bytes) : m_bytes(std::move(bytes)) {}

protected:
    // Called by the stream whenever the get area is used up. Since that area is one byte long,
    // every further byte needs another call.
    int_type underflow() override {
        if (m_next >= m_bytes.size()) {
            return traits_type::eof();
        }
        // Advancing m_next here, not when the byte is consumed, is enough: the next call comes
        // after this byte has been taken.
        char* c = m_bytes.data() + m_next++;
        setg(c, c, c + 1);
        return traits_type::to_int_type(*c);
    }

private:
    std::string m_bytes;
    std::size_t m_next = 0;
};

// Holds copies of a row's text and ending, so that collected rows do not depend on what the reader
// does with its buffer afterwards.
struct TReadRow {
    std::string Text;
    // Exactly the bytes that ended the row: "\n", "\r\n" or "\r", and empty when the input ended
    // first.
    std::string Ending;
    // The line of the input on which the row starts, counted from 1. Line breaks inside quotes
    // count, so it can run ahead of the number of rows.
    long long Line = 0;
    bool TooLong = false;  // Text is then the whole row, as the reader handed it out
    // Set when the input ended inside a quoted cell. The last line break then belongs to Text and
    // Ending is empty.
    bool OpenQuote = false;
    bool operator==(const TReadRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The ending
// is shown by its length, since raw line breaks would garble the output.
void PrintTo(const TReadRow& row, std::ostream* out) {
    *out << "{\"" << row.Text << "\", ending " << row.Ending.size() << ", line " << row.Line
         << (row.TooLong ? ", too long" : "") << (row.OpenQuote ? ", open quote" : "") << "}";
}

std::vector<TReadRow> ReadAll(std::istream& in, std::size_t longestRow, char delimiter,
                              std::string* byteOrderMark = nullptr) {
    TCsvReader reader(in, {}, longestRow);
    // Set before the first Next, because the delimiter decides which quotes open a cell and
    // therefore where a row ends.
    reader.SetDelimiter(delimiter);
    std::vector<TReadRow> rows;
    TCsvRow row;
    for (TCsvReader::TRead read; (read = reader.Next(row)) != TCsvReader::TRead::End;) {
        TReadRow got{std::string(row.Text), std::string(row.Ending), row.Line, false,
                     row.OpenQuote};
        // For a row over the limit, Next hands out its first longestRow bytes. PassRest delivers
        // the remaining text in pieces and returns the ending, which is not known until the row
        // has been passed. With a limit of 4, "1234567\r\n" gives "1234" here and "567" through
        // PassRest.
        if (read == TCsvReader::TRead::TooLong) {
            EXPECT_EQ(row.Text.size(), longestRow);
            got.TooLong = true;
            got.Ending = reader.PassRest([&got](std::string_view piece) { got.Text += piece; });
        }
        rows.push_back(got);
    }
    if (byteOrderMark != nullptr) {
        *byteOrderMark = reader.ByteOrderMark();
    }
    return rows;
}

TEST(TCsvReader, RowsWithTheirEndingsAndFirstLines) {
    const struct {
        const char* name;
        std::string input;
        // The limit applies to the text without its ending, so "1234\r\n" with a limit of 4 is
        // still an ordinary row.
        std::size_t longestRow;
        std::vector<TReadRow> rows;
    } cases[] = {
        {"lf", "a;1\nb;2\n", 64, {{"a;1", "\n", 1}, {"b;2", "\n", 2}}},
        {"crlf", "a;1\r\nb;2\r\n", 64, {{"a;1", "\r\n", 1}, {"b;2", "\r\n", 2}}},
        {"last_row_without_ending", "a\nb", 64, {{"a", "\n", 1}, {"b", "", 2}}},
        {"blank_lines",
         "a\n\r\n\nb\n",
         64,
         {{"a", "\n", 1}, {"", "\r\n", 2}, {"", "\n", 3}, {"b", "\n", 4}}},
        {"line_break_in_quotes_counts_lines",
         "\"x\r\ny\nz\";1\r\nb\n",
         64,
         {{"\"x\r\ny\nz\";1", "\r\n", 1}, {"b", "\n", 4}}},
        {"doubled_quote_stays_in_quotes",
         "\"a\"\"\n\";1\nb\n",
         64,
         {{"\"a\"\"\n\";1", "\n", 1}, {"b", "\n", 3}}},
        {"quote_inside_unquoted_cell_opens_nothing",
         "ab\"c;1\nd\n",
         64,
         {{"ab\"c;1", "\n", 1}, {"d", "\n", 2}}},
        {"quote_after_delimiter_opens",
         "a;\"b\nc\"\nd\n",
         64,
         {{"a;\"b\nc\"", "\n", 1}, {"d", "\n", 3}}},
        // Spreadsheets on old Macs end every line in a lone CR.
        {"cr_only", "a;1\rb;2\r", 64, {{"a;1", "\r", 1}, {"b;2", "\r", 2}}},
        {"cr_only_blank_line_and_last_row",
         "a\r\rb",
         64,
         {{"a", "\r", 1}, {"", "\r", 2}, {"b", "", 3}}},
        {"cr_only_in_quotes_counts_lines",
         "\"x\ry\";1\rb\r",
         64,
         {{"\"x\ry\";1", "\r", 1}, {"b", "\r", 3}}},
        {"cr_before_crlf", "a\r\r\nb\n", 64, {{"a", "\r", 1}, {"", "\r\n", 2}, {"b", "\n", 3}}},
        {"too_long_ending_in_cr",
         "1234567\rab\n",
         4,
         {{"1234567", "\r", 1, true}, {"ab", "\n", 2}}},
        {"too_long_last_cr", "1234567\r", 4, {{"1234567", "\r", 1, true}}},
        {"unclosed_quote_ends_with_the_input",
         "a;\"b\nc\n",
         64,
         {{"a;\"b\nc\n", "", 1, false, true}}},
        {"too_long_passed_on_whole",
         "1234567\r\nab\n",
         4,
         {{"1234567", "\r\n", 1, true}, {"ab", "\n", 2}}},
        {"exactly_the_longest_is_no_too_long", "1234\r\n", 4, {{"1234", "\r\n", 1}}},
        {"too_long_without_ending", "123456", 4, {{"123456", "", 1, true}}},
        {"too_long_with_quoted_lines",
         "\"12\n34\n56\"\nx\n",
         4,
         {{"\"12\n34\n56\"", "\n", 1, true}, {"x", "\n", 4}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::istringstream whole(testCase.input);
        EXPECT_EQ(ReadAll(whole, testCase.longestRow, ';'), testCase.rows);
        // The second pass splits each CRLF between two reads. A CR as the last byte at hand does
        // not yet tell whether an LF follows, and the result must be the same as for the whole
        // input.
        TTrickle trickle(testCase.input);
        std::istream slow(&trickle);
        EXPECT_EQ(ReadAll(slow, testCase.longestRow, ';'), testCase.rows) << "a byte at a time";
    }
}

TEST(TCsvReader, AByteOrderMarkIsKeptApart) {
    std::istringstream in("\xEF\xBB\xBFSuma\n1\n");
    std::string mark;
    EXPECT_EQ(ReadAll(in, 64, ';', &mark),
              (std::vector<TReadRow>{{"Suma", "\n", 1}, {"1", "\n", 2}}));
    EXPECT_EQ(mark, "\xEF\xBB\xBF");

    // A mark with nothing after it is an empty input, not a row with empty text.
    std::istringstream only("\xEF\xBB\xBF");
    EXPECT_TRUE(ReadAll(only, 64, ';', &mark).empty());
    // Two of the mark's three bytes are no mark and must come back as text. ReadAll overwrites the
    // string at each call, so the empty mark below belongs to this reader.
    std::istringstream none("\xEF\xBB");
    EXPECT_EQ(ReadAll(none, 64, ';', &mark), (std::vector<TReadRow>{{"\xEF\xBB", "", 1}}));
    EXPECT_EQ(mark, "");
}

// A row far longer than the limit goes through in pieces: the reader holds a bounded buffer.
TEST(TCsvReader, AHugeRowIsNeverHeldWhole) {
    const std::string huge(5'000'000, 'x');
    std::istringstream in(huge + "\r\nnext\n");
    // No limit is given, so the default kLongestRow applies.
    TCsvReader reader(in);
    TCsvRow row;
    // An assertion that stops the test, because PassRest belongs to a row reported as TooLong.
    ASSERT_EQ(reader.Next(row), TCsvReader::TRead::TooLong);
    EXPECT_EQ(row.Text.size(), kLongestRow);
    std::size_t passed = row.Text.size();
    std::size_t largestPiece = 0;
    EXPECT_EQ(reader.PassRest([&](std::string_view piece) {
        passed += piece.size();
        largestPiece = std::max(largestPiece, piece.size());
    }),
              "\r\n");
    // The first part and the pieces must add up to 5,000,000 bytes: nothing lost, nothing handed
    // out twice, and the line ending not counted.
    EXPECT_EQ(passed, huge.size());
    // The bound on one piece is what shows that the row was not gathered in memory first.
    EXPECT_LE(largestPiece, 2 * kLongestRow);
    ASSERT_EQ(reader.Next(row), TCsvReader::TRead::Row);
    EXPECT_EQ(row.Text, "next");
    EXPECT_EQ(row.Line, 2);
    EXPECT_EQ(reader.Next(row), TCsvReader::TRead::End);
}

// A reader without a buffer reports End like an empty input, so callers have to ask Unreadable to
// tell the two apart.
TEST(TCsvReader, NoStreamBufferIsUnreadable) {
    std::istream in(nullptr);
    TCsvReader reader(in);
    TCsvRow row;
    EXPECT_EQ(reader.Next(row), TCsvReader::TRead::End);
    EXPECT_TRUE(reader.Unreadable());
}

// As libstdc++'s file buffer does when the system cannot read: the rows before are kept.
TEST(TCsvReader, AThrowingStreamBufferIsUnreadable) {
    // The first call supplies one whole row, the second throws. The row must still come out before
    // the failure is reported as End together with Unreadable.
    class TFailing : public std::streambuf {
    protected:
        int_type underflow() override {
            if (m_given) {
                throw std::ios_base::failure("read error");
            }
            m_given = true;
            setg(m_row, m_row, m_row + 4);
            return traits_type::to_int_type(m_row[0]);
        }

    private:
        char m_row[4] = {'a', ';', '1', '\n'};
        bool m_given = false;
    } failing;
    std::istream in(&failing);
    TCsvReader reader(in);
    TCsvRow row;
    ASSERT_EQ(reader.Next(row), TCsvReader::TRead::Row);
    EXPECT_EQ(row.Text, "a;1");
    EXPECT_EQ(reader.Next(row), TCsvReader::TRead::End);
    EXPECT_TRUE(reader.Unreadable());
}

// The first row read with each candidate's quoting: a quote that only another delimiter
// would open does not swallow the rows after it.
TEST(TCsvReader, TheFirstRowFindsItsDelimiter) {
    const struct {
        const char* name;
        std::string input;
        char delimiter;
        std::vector<TReadRow> rows;
    } cases[] = {
        {"quote_after_another_delimiter",
         "Name;desc,\"x;Suma\nfoo;bar;100\n",
         ';',
         {{"Name;desc,\"x;Suma", "\n", 1}, {"foo;bar;100", "\n", 2}}},
        {"quoted_line_break_in_a_comma_row",
         "a,\"b;\nc\",d\ne,f,g\n",
         ',',
         {{"a,\"b;\nc\",d", "\n", 1}, {"e,f,g", "\n", 3}}},
        {"no_delimiter", "Suma\n100\n", 0, {{"Suma", "\n", 1}, {"100", "\n", 2}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::istringstream in(testCase.input);
        TCsvReader reader(in);
        std::vector<TReadRow> rows;
        TCsvRow row;
        while (reader.Next(row) == TCsvReader::TRead::Row) {
            rows.push_back({std::string(row.Text), std::string(row.Ending), row.Line});
            // Delimiter is asked after the first row, which is read without one being set. The
            // caller then fixes it for the remaining rows, with a semicolon where none was found.
            if (rows.size() == 1) {
                EXPECT_EQ(reader.Delimiter(), testCase.delimiter);
                reader.SetDelimiter(testCase.delimiter != 0 ? testCase.delimiter : ';');
            }
        }
        EXPECT_EQ(rows, testCase.rows);
    }
}

}  // namespace
