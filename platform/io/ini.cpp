#include "platform/io/ini.hpp"

#include <ini.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace platform {

IniValues IniValues::parse(std::string_view text) {
    IniValues out;
    const std::string owned(text);  // the reader wants a terminated string
    ini_parse_string(
        owned.c_str(),
        [](void* user, const char* section, const char* key, const char* value) -> int {
            // Later lines of a repeated key win, as a reader of the file by eye would expect.
            static_cast<IniValues*>(user)->sections_[section][key] = value;
            return 1;
        },
        &out);
    return out;
}

std::optional<std::string> IniValues::text(const std::string& section, const std::string& key) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::string IniValues::text_or(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
    return text(section, key).value_or(fallback);
}

double IniValues::number_or(const std::string& section, const std::string& key, double fallback) const {
    const std::optional<std::string> value = text(section, key);
    if (!value) return fallback;
    return parse_number(*value).value_or(fallback);
}

bool IniValues::has_section(const std::string& section) const { return sections_.count(section) > 0; }

std::optional<double> parse_number(std::string_view text) {
    const std::string s(text);
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return std::nullopt;
    return v;
}

}  // namespace platform
