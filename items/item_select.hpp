#pragma once
// What the item window shows of the selected icon, and the words of its kind line.
#include <string>
#include <string_view>

namespace game {

class ob_item_icon_parent;

// The source word of a kind on the kind line ("Luvas" for "luva"); "" for a kind that has none (missions).
std::string item_kind_word(std::string_view type);
// The source word of a rank 1..5 ("rank comum" .. "rank lendário"); "" outside that range.
std::string item_rank_word(int rank);

// Copies the icon into the selection globals (key, kind, slot) and the description globals (title, description,
// kind line). An icon of a kind without tables leaves the title, description and kind line as they were.
void item_select_ifo(const ob_item_icon_parent& icon);

}  // namespace game
