#pragma once
// The catalogue as plain text, for reading and checking it without the game's code.
#include <string>

namespace game {

// Every definition in catalogue order, one JSON object a line: name, kind, item_id, rank, prices (gold, ad
// coins, sell), level cap and xp, minimum level, price class, main attribute with its value per rank and base,
// the four modifiers (kind "" for none), use script, shortcut block and recipe (null for none). Keys are written
// as the definitions' names.
std::string catalogue_json_lines();

}  // namespace game
