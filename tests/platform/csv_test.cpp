// The CSV reader: standard quoting, line ends, byte-order mark and malformed input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/csv.hpp"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct CsvCase {
    const char* name;
    std::string input;
    Rows rows;
    // The defaults describe well-formed input, so such a case gives only its name, text and rows;
    // a malformed one also gives false and the line of its fault.
    bool ok = true;
    std::size_t error_line = 0;
    std::vector<std::size_t> lines = {};  // where each row starts; checked when given
};

class CsvParse : public testing::TestWithParam<CsvCase> {};

// Rows are compared for malformed input too: a fault must not cost the rows read before it, nor
// the text of the faulty one. The error text itself is free, but it must be present exactly when
// ok is false.
TEST_P(CsvParse, GivesTheRowsAndReportsFaults) {
    const CsvCase& c = GetParam();
    const platform::CsvResult got = platform::parse_csv(c.input);
    EXPECT_EQ(got.rows, c.rows);
    EXPECT_EQ(got.ok, c.ok) << got.error;
    EXPECT_EQ(got.error_line, c.error_line);
    EXPECT_EQ(got.error.empty(), c.ok);
    EXPECT_EQ(got.row_lines.size(), got.rows.size());
    // An empty list means the case doesn't state its row starts; their count has been checked
    // against the rows all the same.
    if (!c.lines.empty()) {
        EXPECT_EQ(got.row_lines, c.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    testing::Values(
        CsvCase{"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"no_newline_at_end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"empty_input", "", {}},
        CsvCase{"bom_skipped", "\xEF\xBB\xBF\"x\",y\n", {{"x", "y"}}},
        CsvCase{"bom_only_at_start", "a\n\xEF\xBB\xBF" "b\n", {{"a"}, {"\xEF\xBB\xBF" "b"}}},
        CsvCase{"quoted_commas", "\"a, b\",\"c,,d\"\n", {{"a, b", "c,,d"}}},
        CsvCase{"doubled_quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        CsvCase{"line_break_inside_quotes", "\"one\ntwo\",x\nnext,y\n", {{"one\ntwo", "x"}, {"next", "y"}}, true, 0,
                {1, 3}},
        CsvCase{"crlf_inside_quotes_kept", "\"a\r\nb\"\r\n", {{"a\r\nb"}}},
        CsvCase{"empty_fields", ",,\n\"\",x,\n", {{"", "", ""}, {"", "x", ""}}},
        CsvCase{"blank_line_is_one_empty_field", "a\n\nb\n", {{"a"}, {""}, {"b"}}, true, 0, {1, 2, 3}},
        CsvCase{"utf8_and_placeholder", "\"Vida {a}\",\"ライフ {a}\"\n", {{"Vida {a}", "ライフ {a}"}}},
        CsvCase{"unterminated_quote_keeps_what_it_read",
                "a,b\n\"open,c\nd\n",
                {{"a", "b"}, {"open,c\nd\n"}},
                false,
                2},
        CsvCase{"text_after_closing_quote", "\"ab\"c,d\n", {{"abc", "d"}}, false, 1},
        CsvCase{"quote_inside_unquoted_field", "x\n5\" tall,y\n", {{"x"}, {"5\" tall", "y"}}, false, 2}),
    [](const testing::TestParamInfo<CsvCase>& p) { return std::string(p.param.name); });

TEST(CsvFile, MissingFileIsAFaultWithNoRows) {
    const platform::CsvResult got = platform::read_csv_file("/nonexistent/dir/table.csv");
    EXPECT_FALSE(got.ok);
    EXPECT_TRUE(got.rows.empty());
    EXPECT_FALSE(got.error.empty());
}

TEST(CsvFile, ReadsAFileByteForByte) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "csv_test_table.csv";
    {
        // The stream lives in a block of its own so that it is flushed and closed before the file
        // is read back.
        std::ofstream out(path, std::ios::binary);
        out << "\xEF\xBB\xBF\"k\",\"v\r\nw\"\r\nlast,row";
    }
    const platform::CsvResult got = platform::read_csv_file(path.string());
    EXPECT_TRUE(got.ok) << got.error;
    // The CR LF inside the quotes survives, which a read in text mode could change on some
    // platforms.
    EXPECT_EQ(got.rows, (Rows{{"k", "v\r\nw"}, {"last", "row"}}));
    std::filesystem::remove(path);
}

}  // namespace
