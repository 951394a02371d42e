/*
 * Reads INI text through the ini.h reader into two stores: IniValues keeps sorted maps for lookup,
 * while IniDocument keeps vectors in order of arrival so that it can be written back. The reader
 * calls a captureless lambda for each key it finds, with the object being filled passed as the
 * user pointer. Both classes turn values into numbers with parse_number, so they accept and refuse
 * the same texts.
 */
#include "platform/io/ini.hpp"

#include <ini.h>

#include <array>
#include <charconv>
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

// Sections come into the map with their first key, so a header with no keys under it is not found.
bool IniValues::has_section(const std::string& section) const { return sections_.count(section) > 0; }

std::optional<double> parse_number(std::string_view text) {
    const std::string s(text);
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error and does not clear it otherwise, so an old value has to
    // go first.
    errno = 0;
    const double v = std::strtod(begin, &end);
    // Refuses text with no number at the start, such as "abc", a value out of range, such as
    // "1e999", and the words "inf" and "nan", which strtod accepts.
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything but blanks after the number refuses the whole text: "12 " gives 12 and "12px" gives
    // nothing.
    if (*end != '\0') return std::nullopt;
    return v;
}

std::string format_number(double value) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(buf.data(), end);
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument out;
    const std::string owned(text);
    ini_parse_string(
        owned.c_str(),
        [](void* user, const char* section, const char* key, const char* value) -> int {
            // Going through set_text makes a repeated key keep its first place and take its last
            // value: x=1, y=2, x=3 in one section is kept as x=3, y=2.
            static_cast<IniDocument*>(user)->set_text(section, key, value);
            return 1;
        },
        &out);
    return out;
}

IniDocument::Keys* IniDocument::section(const std::string& name) {
    for (auto& [s, keys] : sections_)
        if (s == name) return &keys;
    return nullptr;
}

const IniDocument::Keys* IniDocument::section(const std::string& name) const {
    for (const auto& [s, keys] : sections_)
        if (s == name) return &keys;
    return nullptr;
}

bool IniDocument::has_key(const std::string& section_name, const std::string& key) const {
    return text(section_name, key).has_value();
}

// Looks from the front and stops at the first match, which is the only one, as set_text never adds
// a name twice.
std::optional<std::string> IniDocument::text(const std::string& section_name, const std::string& key) const {
    const Keys* keys = section(section_name);
    if (!keys) return std::nullopt;
    for (const auto& [k, v] : *keys)
        if (k == key) return v;
    return std::nullopt;
}

double IniDocument::number_or(const std::string& section_name, const std::string& key, double fallback) const {
    const std::optional<std::string> value = text(section_name, key);
    if (!value) return fallback;
    return parse_number(*value).value_or(fallback);
}

void IniDocument::set_text(const std::string& section_name, const std::string& key, const std::string& given) {
    // A line break would end the line early and start another key.
    std::string value = given;
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    Keys* keys = section(section_name);
    // Adding a section may move the others in memory, so a Keys pointer taken before this is no
    // longer valid; the new one is used at once.
    if (!keys) keys = &sections_.emplace_back(section_name, Keys{}).second;
    for (auto& [k, v] : *keys)
        if (k == key) {
            v = value;
            return;
        }
    keys->emplace_back(key, value);
}

void IniDocument::set_number(const std::string& section_name, const std::string& key, double value) {
    set_text(section_name, key, format_number(value));
}

std::string IniDocument::to_text() const {
    std::string out;
    for (const auto& [name, keys] : sections_) {
        out += "[" + name + "]\n";
        for (const auto& [k, v] : keys) out += k + "=" + v + "\n";
    }
    return out;
}

}  // namespace platform
