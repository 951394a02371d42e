/*
 * Turns comma-separated text into rows in a single pass, one character at a time. run() sends each
 * character to the quoted or unquoted handler according to in_quotes_, and the handlers fill
 * field_, which end_field() moves into row_ and end_row() moves into the result. A fault is
 * recorded without stopping the pass, so rows after it are still delivered. The file reader loads
 * the whole content and hands it to the same parser.
 */
#include "platform/io/csv.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text_(text) {}

    CsvResult run() {
        if (text_.starts_with(utf8_bom)) pos_ = utf8_bom.size();
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            in_quotes_ ? quoted(c) : unquoted(c);
        }
        if (in_quotes_) fault(quote_line_, "a quoted field is not closed");
        // Ends a last row that has no line end: "a," gives two fields, the second empty, while "a"
        // with a line feed leaves row_started_ false here and adds no further row.
        if (row_started_) end_row();
        return std::move(result_);
    }

private:
    void quoted(char c) {
        if (c == '"') {
            if (peek() == '"') {
                field_ += '"';
                ++pos_;
            } else {
                in_quotes_ = false;
                after_quote_ = true;
            }
            return;
        }
        if (c == '\n') ++line_;
        field_ += c;
    }

    void unquoted(char c) {
        // Runs before the character is looked at, so a blank line still becomes a row holding one
        // empty field, and rows and row_lines end up equal in length.
        if (!row_started_) result_.row_lines.push_back(line_);
        row_started_ = true;
        if (c == ',') {
            end_field();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && peek() == '\n') ++pos_;
            end_row();
            ++line_;
        } else if (c == '"' && field_.empty() && !after_quote_) {
            in_quotes_ = true;
            quote_line_ = line_;
        } else {
            // Kept as written, but the file does not follow the quoting rules.
            if (after_quote_) fault(line_, "text follows a closing quote");
            else if (c == '"') fault(line_, "a quote inside an unquoted field");
            field_ += c;
        }
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void end_field() {
        row_.push_back(std::move(field_));
        field_.clear();
        after_quote_ = false;
    }
    void end_row() {
        end_field();
        result_.rows.push_back(std::move(row_));
        row_.clear();
        row_started_ = false;
    }
    void fault(std::size_t line, const char* what) {
        if (!result_.ok) return;
        result_.ok = false;
        result_.error = what;
        result_.error_line = line;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t quote_line_ = 0;
    bool in_quotes_ = false;
    bool after_quote_ = false;
    bool row_started_ = false;
    std::string field_;
    CsvRow row_;
    CsvResult result_;
};

}  // namespace

CsvResult parse_csv(std::string_view text) { return CsvParser(text).run(); }

CsvResult read_csv_file(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream content;
    // An empty file sets the failure flag on content, not on in, so it parses to no rows with ok
    // true.
    if (in) content << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        CsvResult failed;
        failed.ok = false;
        failed.error = "the file cannot be read";
        return failed;
    }
    return parse_csv(content.str());
}

}  // namespace platform
