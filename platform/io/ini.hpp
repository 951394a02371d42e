#pragma once
// INI text read into sections of keys. A malformed file is read as far as the reader gets: the lines it could
// read are kept and the rest is simply absent, so every value has its caller's default.
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace platform
