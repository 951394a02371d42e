#include "frontend/settings_file.hpp"

#include <array>
#include <optional>
#include <variant>

#include "core/globals.hpp"
#include "platform/io/ini.hpp"
#include "platform/io/text_check.hpp"

namespace game {
namespace {

using NumField = double Globals::*;
using TextField = std::string Globals::*;

// What a key holds: a number global, or a text global ("true"/"false" switches).
struct SettingsKey {
    const char* key;
    std::variant<NumField, TextField> global;
    const char* first_start;  // the value the first-start file holds
    double fallback;          // taken (or added to the file) when the key is missing
    bool added_when_missing;  // written into the file instead of being read into the global
};

// In the order of the first-start file.
const std::array<SettingsKey, 9> settings_keys{{
    {"linguage", &Globals::linguage, "0", 0, false},
    {"bgm", &Globals::bgm_ligado, "true", 0, false},
    {"sfx", &Globals::sfx_ligado, "true", 0, false},
    {"bgm_volume", &Globals::bgm_volume, "0.8", 1, false},
    {"sfx_volume", &Globals::sfx_volume, "0.5", 1, false},
    {"googleservice", &Globals::googleservice, "0", 1, true},
    {"mostrar_botoes", &Globals::mostrar_botoes, "1", 1, true},
    {"resolucao", &Globals::resolucao, "4", 4, true},
    {"filtro", &Globals::filtro, "1", 1, true},
}};

const SettingsKey& key_named(std::string_view name) {
    for (const SettingsKey& k : settings_keys)
        if (name == k.key) return k;
    return settings_keys[0];  // every writer's list names keys of the table
}

void read_into_global(const platform::IniDocument& ini, const SettingsKey& k) {
    if (const NumField* num = std::get_if<NumField>(&k.global)) {
        global.*(*num) = ini.number_or(settings_section, k.key, k.fallback);
        return;
    }
    // A switch is read as text; missing, it holds the number 0.
    global.*std::get<TextField>(k.global) =
        ini.text(settings_section, k.key).value_or(platform::format_number(k.fallback));
}

std::string global_as_text(const SettingsKey& k) {
    if (const NumField* num = std::get_if<NumField>(&k.global)) return platform::format_number(global.*(*num));
    return global.*std::get<TextField>(k.global);
}

constexpr std::array<const char*, 6> options_screen_keys{"linguage",       "bgm_volume", "sfx_volume",
                                                         "mostrar_botoes", "resolucao",  "filtro"};
constexpr std::array<const char*, 4> older_options_keys{"linguage", "bgm_volume", "sfx_volume", "mostrar_botoes"};

// The file's text; nothing when it cannot be read, is oversized or is not text at all (then nothing of it is
// believed and it is never rewritten).
std::optional<std::string> read_settings_text(const platform::FileFolder& folder) {
    std::optional<std::string> text = folder.read_text(settings_file, settings_file_max_bytes);
    if (text && !platform::is_plain_text(*text)) return std::nullopt;
    return text;
}

}  // namespace

SettingsStart read_or_create_settings(const platform::FileFolder& folder) {
    if (!folder.exists(settings_file)) {
        platform::IniDocument ini;
        for (const SettingsKey& k : settings_keys) ini.set_text(settings_section, k.key, k.first_start);
        (void)folder.write_atomic(settings_file, ini.to_text());
        return SettingsStart::created;
    }
    const std::optional<std::string> text = read_settings_text(folder);
    platform::IniDocument ini = platform::IniDocument::parse(text.value_or(""));
    bool added = false;
    for (const SettingsKey& k : settings_keys) {
        if (!k.added_when_missing) read_into_global(ini, k);
        else if (ini.has_key(settings_section, k.key)) read_into_global(ini, k);
        else {
            ini.set_number(settings_section, k.key, k.fallback);
            added = true;
        }
    }
    // A file that could not be read is not replaced by what little was understood of it.
    if (added && text) (void)folder.write_atomic(settings_file, ini.to_text());
    return SettingsStart::read;
}

std::span<const char* const> settings_keys_of(SettingsWriter writer) {
    if (writer == SettingsWriter::older_options_screen) return older_options_keys;
    return options_screen_keys;
}

bool write_settings(const platform::FileFolder& folder, SettingsWriter writer) {
    if (!folder.exists(settings_file)) return false;
    const std::optional<std::string> text = read_settings_text(folder);
    if (!text) return false;
    platform::IniDocument ini = platform::IniDocument::parse(*text);
    for (const char* name : settings_keys_of(writer)) ini.set_text(settings_section, name, global_as_text(key_named(name)));
    return folder.write_atomic(settings_file, ini.to_text());
}

}  // namespace game
