#pragma once
// INI text read into sections of keys, and written back. A malformed file is read as far as the reader gets: the lines it could
// read are kept and the rest is simply absent, so every value has its caller's default.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class IniValues {
public:
    static IniValues parse(std::string_view text);

    std::optional<std::string> text(const std::string& section, const std::string& key) const;
    std::string text_or(const std::string& section, const std::string& key, const std::string& fallback) const;
    // The key's value as a number; the fallback when the key is missing or is not wholly a finite number.
    double number_or(const std::string& section, const std::string& key, double fallback) const;
    bool has_section(const std::string& section) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

// A finite number written as the whole of `text` (blanks around it allowed); nothing otherwise.
std::optional<double> parse_number(std::string_view text);
// The shortest text that parse_number reads back as exactly `value` ("0.1", "4", "-1.5e-07").
std::string format_number(double value);

// An INI file to change and write back: sections and keys keep the order they were read or added in, so a
// file the game writes reads as it was written. Comments and blank lines of a read file are not kept.
class IniDocument {
public:
    static IniDocument parse(std::string_view text);

    bool has_key(const std::string& section, const std::string& key) const;
    std::optional<std::string> text(const std::string& section, const std::string& key) const;
    // The value as a number; the fallback when the key is missing or is not wholly a finite number.
    double number_or(const std::string& section, const std::string& key, double fallback) const;
    // Replaces the key's value in place, or adds the key at the end of its section (the section at the end of
    // the file when it is new).
    void set_text(const std::string& section, const std::string& key, const std::string& value);
    void set_number(const std::string& section, const std::string& key, double value);
    // "[section]" lines followed by "key=value" lines, each line ending in a line feed.
    std::string to_text() const;

private:
    using Keys = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, Keys>> sections_;
    Keys* section(const std::string& name);
    const Keys* section(const std::string& name) const;
};

}  // namespace platform
