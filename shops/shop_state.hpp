#pragma once
// Which camp shop is open: what the buy and craft buttons ask before they mark a slot bought.
namespace game {

bool smith_shop_open();
bool potion_shop_open();
bool mission_board_open();

}  // namespace game
