#pragma once
// Reading the game's tables from data/: a JSON file whose rows are objects, read once at start. The first
// fault stops the reading and is said as "<file>: <table> row N: <why>", so that a game never runs on half a
// table.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::data {

using Json = nlohmann::json;

// Thrown by a row's reader; the table reader adds the file and the row.
struct RowFault {
    std::string why;
};

// The text parsed; nothing, with "<path>: <why>" in `error`, when it is not JSON (`path` only names it).
std::optional<Json> parse_json(std::string_view text, const std::string& path, std::string& error);
// The same for a file, also when it cannot be read.
std::optional<Json> read_json_file(const std::string& path, std::string& error);

// Calls read(row) on each object of the array `key` of `file`, rows counted from 1 in the fault; false, with
// the fault in `error`, on the first one. A missing or empty array is a fault: no table is read as empty.
template <class Read>
bool read_rows(const Json& file, std::string_view key, const std::string& path, std::string& error, Read&& read) {
    const auto say = [&](std::string why) {
        error = path + ": " + std::string(key) + " " + why;
        return false;
    };
    if (!file.is_object() || !file.contains(key) || !file.at(key).is_array() || file.at(key).empty())
        return say("is missing or has no rows");
    std::size_t n = 0;
    for (const Json& row : file.at(key)) {
        ++n;
        try {
            if (!row.is_object()) throw RowFault{"is not an object"};
            read(row);
        } catch (const RowFault& f) {
            return say("row " + std::to_string(n) + ": " + f.why);
        } catch (const Json::exception& e) {
            return say("row " + std::to_string(n) + ": " + e.what());
        }
    }
    return true;
}

// A row's values; a missing key or a value of another type throws RowFault naming the key.
std::string text(const Json& row, const char* key);
std::vector<std::string> texts(const Json& row, const char* key);
// Numbers beyond this are no distance, speed, count or price the game has; a table holding one is damaged.
inline constexpr double largest_number = 1000000;
// A finite number within +-largest_number.
double number(const Json& row, const char* key);
// A number from lowest to highest (both within +-largest_number).
double number_in(const Json& row, const char* key, double lowest, double highest);
// The same check for a value that is not a row's member; `what` names it in the fault.
double number_value(const Json& v, const std::string& what, double lowest, double highest);
int whole(const Json& row, const char* key, int lowest);
// A whole number from lowest to largest_number, for a value that is not a row's member.
int whole_value(const Json& v, const std::string& what, int lowest);
bool flag(const Json& row, const char* key);  // false when absent
// The name, when it is a plain file name (no folder, nothing that leaves the folder); RowFault naming `what`
// otherwise.
std::string plain_name(const std::string& name, const char* what);
// Throws RowFault on a key not in `known`, so that a misspelt key is not quietly ignored.
void only_keys(const Json& row, std::initializer_list<std::string_view> known);

// The entry of a fixed table whose name is `name`; RowFault naming the key and the value when there is none.
template <class T, std::size_t N>
T named(const std::pair<std::string_view, T> (&table)[N], const std::string& name, const char* key) {
    for (const auto& [n, v] : table)
        if (n == name) return v;
    throw RowFault{std::string(key) + " '" + name + "' is not one of the known names"};
}

// The folder of the game's own data, for a table that nothing loaded before its first use.
const std::string& built_in_data_dir();

// A table read once: by the game from its data folder at start, or else on first use from the built-in data
// folder (then a fault is said on stderr). A table that fails to read is left empty, never half read.
template <class T>
class TableSlot {
public:
    using Parse = std::optional<T> (*)(const Json& file, const std::string& path, std::string& error);
    TableSlot(const char* file_in_data_dir, Parse parse) : file_(file_in_data_dir), parse_(parse) {}

    bool load(const std::string& data_dir, std::string& error) {
        const std::string path = data_dir + "/" + file_;
        std::optional<Json> j = read_json_file(path, error);
        table_ = j ? parse_(*j, path, error) : std::nullopt;
        if (table_) return true;
        table_ = T{};
        return false;
    }
    const T& get() {
        if (!table_) {
            std::string error;
            if (!load(built_in_data_dir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
        }
        return *table_;
    }

private:
    const char* file_;
    Parse parse_;
    std::optional<T> table_;
};

}  // namespace game::data
