#pragma once
// The two full-screen menus open and close through a black transition that, hidden behind the black, releases
// the hero's animation pictures and binds the menu's pack (and back on close).
//   menubag:   the bag ob_menubag, pack "menubag"
//   menuskill: the skill screen ob_menu_loja_skill, pack "mainmenu"
// The transition creates the menu's kind when the black is full and, on close, sets the menu's timer 1.
namespace game {

enum class MenuName { menubag, menuskill };

void menu_open(MenuName menu);
void menu_close(MenuName menu);
// Closes `from` and opens `to` behind one black: `from` closes at once when its pictures are given back, and in
// that frame `on_switch` runs and the opening of `to` starts already black, so play never shows in between.
void menu_switch(MenuName from, MenuName to, void (*on_switch)());

}  // namespace game
