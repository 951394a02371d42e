#pragma once
// The store shortcut a camp shop and the skill menu show: a press at layer 1 (a click, a touch, or the confirm
// while the window's cursor stands on it) hands over (layer 5) and, 4 frames later, closes its window and then
// opens the bag on its store tab, gold refill first. The close comes first so that the window's restored play
// flags never land on the opening transition's: a shop over play closes at once; a full-screen menu closes
// through its own transition, which hands its black to the bag's opening.
#include <optional>

#include "menus/menu_button.hpp"
#include "menus/menu_transition.hpp"

namespace game {

class menu_window;

class ob_botao_loja_atalho : public menu_button {
public:
    static constexpr double pressed_scale = 0.98;

    void on_create() override;
    void on_draw() override;

    std::optional<MenuName> menu;  // the full-screen menu its window is; none for a window over play

protected:
    void act() override;
};

// The shortcut that window made, or null.
ob_botao_loja_atalho* store_shortcut_of(platform::InstanceId window);

// Where a window's cursor stands to mark the shortcut: its centre and half size, in the room.
struct ShortcutMark {
    double x = 0, y = 0, half_w = 0, half_h = 0;
};
ShortcutMark cursor_mark_of(const ob_botao_loja_atalho& shortcut);

// Made by a window's build, at (dx, dy) from the window's corner; it goes with the window's close.
ob_botao_loja_atalho* make_store_shortcut(menu_window& window, double dx, double dy,
                                          std::optional<MenuName> menu = std::nullopt);

}  // namespace game
