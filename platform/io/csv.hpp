#pragma once
// Comma-separated text in the standard quoting: fields in double quotes may hold commas, line breaks and
// doubled quotes. Lines end in LF or CRLF; a UTF-8 byte-order mark at the start is skipped; the last line
// needs no line end. Malformed input is parsed as far as it goes and the first fault is reported.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;

struct CsvResult {
    std::vector<CsvRow> rows;
    std::vector<std::size_t> row_lines;  // 1-based line on which each row starts, for messages
    bool ok = true;
    std::string error;      // the first fault, empty when ok
    std::size_t error_line = 0;  // 1-based line of the first fault, 0 when ok
};

CsvResult parse_csv(std::string_view text);
// Reads and parses a file; a file that cannot be read gives no rows and ok == false.
CsvResult read_csv_file(const std::string& path);

}  // namespace platform
