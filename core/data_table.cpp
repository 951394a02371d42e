#include "core/data_table.hpp"

#include <fstream>
#include <sstream>

#include "platform/io/files.hpp"

namespace game::data {
namespace {

const Json& at(const Json& row, const char* key) {
    if (!row.contains(key)) throw RowFault{std::string("has no ") + key};
    return row.at(key);
}

RowFault wrong(const char* key, const char* wanted) { return RowFault{std::string(key) + " is not " + wanted}; }

}  // namespace

std::optional<Json> parse_json(std::string_view text, const std::string& path, std::string& error) {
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
    for (const Json& e : v) {
        if (!e.is_string() || e.get<std::string>().empty()) throw wrong(key, "a list of non-empty texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

double number(const Json& row, const char* key) {
    const Json& v = at(row, key);
    if (!v.is_number()) throw wrong(key, "a number");
    return v.get<double>();
}

int whole(const Json& row, const char* key, int lowest) {
    const Json& v = at(row, key);
    if (!v.is_number_integer() || v.get<long long>() < lowest || v.get<long long>() > 1000000)
        throw wrong(key, ("a whole number from " + std::to_string(lowest)).c_str());
    return v.get<int>();
}

bool flag(const Json& row, const char* key) {
    if (!row.contains(key)) return false;
    if (!row.at(key).is_boolean()) throw wrong(key, "true or false");
    return row.at(key).get<bool>();
}

std::string plain_name(const std::string& name, const char* what) {
    if (!platform::is_plain_file_name(name)) throw RowFault{std::string(what) + " '" + name + "' is not a plain name"};
    return name;
}

void only_keys(const Json& row, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : row.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) throw RowFault{"'" + key + "' is not a key of this table"};
    }
}

}  // namespace game::data
