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

}  // namespace game
