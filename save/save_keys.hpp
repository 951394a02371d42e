#pragma once
// The one table of the save: every key of the save map, in writing order, with the form its value is stored
// in and the global it reads and writes. The writer, the loader, the default map and the reset all walk it,
// so a key is spelled once.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

enum class SaveForm { number, clock_text, object_name, sprite_name, script_name };

// What storing one saved value did: stored; a name the game does not know, stored as the empty value
// (ob_null, sc_null, no picture); or a value of the wrong JSON type, which leaves the global as it was.
enum class SaveWrite { stored, unknown_name, wrong_type };

struct SaveKey {
    std::string key;
    SaveForm form;
    // The global's value as the save stores it: a number, or a text for the other forms.
    std::function<nlohmann::json()> read;
    // Sets the global from a stored value. Names resolve only through the items, the use scripts and the
    // sprites.
    std::function<SaveWrite(const nlohmann::json&)> write;
};

const std::vector<SaveKey>& save_keys();

// Keys of older saves that the loader still reads, though no save writes them.
const std::vector<SaveKey>& legacy_save_keys();

}  // namespace game
