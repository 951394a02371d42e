#pragma once
// The one table of the save: every key of the save map, in writing order, with the form its value is stored
// in, the values it may hold, the format version that added it and the global it reads and writes. The writer,
// the loader, the check of a loaded file, the default map and the reset all walk it, so a key is spelled once.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

enum class SaveForm { number, clock_text, object_name, sprite_name, script_name };

// What storing one saved value did: stored; a name the game does not know, stored as the empty value
// (ob_null, sc_null, no picture); or a value of the wrong JSON type, which leaves the global as it was.
enum class SaveWrite { stored, unknown_name, wrong_type };

// The numbers a saved number may hold: low to high, and only whole ones where the game counts or indexes
// with it. A file holding anything else is damaged.
struct ValueRange {
    double low = 0, high = 0;
    bool whole = true;

    bool holds(double v) const;
    // The value of the range closest to v: what the writer stores for a value the game let stray for a frame
    // (currency above its cap before the play controller clamps it), so that its own save always loads.
    double nearest(double v) const;
};

// The format versions of the save file. Version 1 is the map of 726 keys, written without a version key; a
// later version writes its number under save_format_key, and its new keys name it as their `since`. A file of
// an older version lacks the keys added after it: those take their start values.
inline constexpr int save_format_version = 1;
inline constexpr const char* save_format_key = "save_format";

struct SaveKey {
    std::string key;
    SaveForm form;
    ValueRange range;  // numbers only
    int since = 1;     // the format version that added the key
    // The global's value as the save stores it: a number, or a text for the other forms.
    std::function<nlohmann::json()> read;
    // Sets the global from a stored value. Names resolve only through the items, the use scripts and the
    // sprites.
    std::function<SaveWrite(const nlohmann::json&)> write;
};

const std::vector<SaveKey>& save_keys();

// Keys of older saves that the loader still reads, though no save writes them.
const std::vector<SaveKey>& legacy_save_keys();

// Whether a stored value is one the key may hold: the right JSON type, a number within the key's range, a real
// date and time for a clock text. Names need only be texts: one the game does not know loads as empty.
bool holds_value(const SaveKey& key, const nlohmann::json& value);

// Every key of the table at its start-up value, in the form the save writes it. The globals are left as
// they were.
nlohmann::json start_up_save_map();

}  // namespace game
