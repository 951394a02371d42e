#pragma once
// The store shortcut a camp shop shows: a press at layer 1 hands over (layer 5) and, 4 frames later, closes its
// window at once and then opens the bag on its store tab, gold refill first. The close comes first so that the
// window's restored play flags never land on the opening transition's.
#include "menus/menu_button.hpp"

namespace game {

class menu_window;

class ob_botao_loja_atalho : public menu_button {
public:
    static constexpr double pressed_scale = 0.98;

    void on_create() override;
    void on_draw() override;

protected:
    void act() override;
};

// Made by a window's build, at (dx, dy) from the window's corner; it goes with the window's close.
ob_botao_loja_atalho* make_store_shortcut(menu_window& window, double dx, double dy);

}  // namespace game
