/*
 * Reads JSON and checks each value of a table row before the game uses it. Failures travel two
 * ways: reading and parsing return nullopt and fill the error with the path, while the row readers
 * throw a RowFault that names the key or value at fault. The keyed readers go through a shared
 * lookup, so a missing key is a fault everywhere except in flag.
 */
#include "core/data_table.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"

namespace game::data {
namespace {

const Json& at(const Json& row, const char* key) {
    if (!row.contains(key)) throw RowFault{std::string("has no ") + key};
    return row.at(key);
}

// A bound as a reader writes it: whole ones without an exponent.
std::string bound(double b) {
    // A whole bound such as 1000000 is printed as an integer; 0.5 goes through format_number.
    return b == std::floor(b) ? std::to_string(static_cast<long long>(b)) : platform::format_number(b);
}

RowFault wrong(const char* key, const char* wanted) { return RowFault{std::string(key) + " is not " + wanted}; }

}  // namespace

std::optional<Json> parse_json(std::string_view text, const std::string& path, std::string& error) {
    // The false turns parse exceptions off, so bad text comes back as a discarded value. An empty
    // file ends here too.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = path + ": it is not well-formed JSON";
        return std::nullopt;
    }
    return j;
}

std::optional<Json> read_json_file(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": it cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_json(text.str(), path, error);
}

const std::string& built_in_data_dir() {
    static const std::string dir = GAME_DATA_DIR;
    return dir;
}

std::string text(const Json& row, const char* key) {
    const Json& v = at(row, key);
    if (!v.is_string() || v.get<std::string>().empty()) throw wrong(key, "a non-empty text");
    return v.get<std::string>();
}

std::vector<std::string> texts(const Json& row, const char* key) {
    const Json& v = at(row, key);
    if (!v.is_array()) throw wrong(key, "a list of texts");
    std::vector<std::string> out;
    // An empty list passes; one empty or non-text element refuses the whole list.
    for (const Json& e : v) {
        if (!e.is_string() || e.get<std::string>().empty()) throw wrong(key, "a list of non-empty texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

double number_value(const Json& v, const std::string& what, double lowest, double highest) {
    if (!v.is_number()) throw RowFault{what + " is not a number"};
    const double n = v.get<double>();
    // NaN fails both comparisons, so it is refused with the infinities.
    if (!(n >= lowest && n <= highest))
        throw RowFault{what + " is not a number from " + bound(lowest) + " to " + bound(highest)};
    return n;
}

double number(const Json& row, const char* key) { return number_in(row, key, -largest_number, largest_number); }

double number_in(const Json& row, const char* key, double lowest, double highest) {
    return number_value(at(row, key), key, lowest, highest);
}

int whole_value(const Json& v, const std::string& what, int lowest) {
    constexpr auto highest = static_cast<std::int64_t>(largest_number);
    // Non-negative integers are held unsigned; either kind is compared whole, before any narrowing.
    std::int64_t n = std::int64_t{lowest} - 1;
    if (v.is_number_unsigned()) n = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest) ? v.get<std::int64_t>() : n;
    else if (v.is_number_integer()) n = v.get<std::int64_t>();
    if (n < lowest || n > highest) throw RowFault{what + " is not a whole number from " + std::to_string(lowest)};
    return static_cast<int>(n);
}

int whole(const Json& row, const char* key, int lowest) { return whole_value(at(row, key), key, lowest); }

bool flag(const Json& row, const char* key) {
    // Only an absent key means false; a null or a 0 is a fault.
    if (!row.contains(key)) return false;
    if (!row.at(key).is_boolean()) throw wrong(key, "true or false");
    return row.at(key).get<bool>();
}

std::string plain_name(const std::string& name, const char* what) {
    if (!platform::is_plain_file_name(name)) throw RowFault{std::string(what) + " '" + name + "' is not a plain name"};
    return name;
}

void only_keys(const Json& row, std::initializer_list<std::string_view> known) {
    // Refuses a misspelt optional key, which flag would otherwise read as false without a word.
    for (const auto& [key, value] : row.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) throw RowFault{"'" + key + "' is not a key of this table"};
    }
}

}  // namespace game::data
