#pragma once
// The pair of buttons a window shows to confirm or to go back: a green and a red picture, each with its label
// centred on it. The window's own subclasses say what a press does (act()) and at which layer.
#include <string>
#include <string_view>

#include "menus/menu_button.hpp"
#include "platform/runtime/world.hpp"

namespace game {

class choice_button : public menu_button {
public:
    static constexpr double label_dy = 5;

    choice_button(bool confirms, std::string_view label) : confirms_(confirms), label_(label) {}
    void on_create() override;  // the picture, and no tap sound: the action sounds
    void on_draw() override;
    bool confirms() const { return confirms_; }

protected:
    // Drawn over the picture, under the label.
    virtual void draw_overlay() const {}

private:
    bool confirms_;
    std::string_view label_;  // untranslated
};

// Makes the window's back button at (back_dx, dy) and its confirm button at (confirm_dx, dy) from the window's
// corner, one depth in front, both belonging to the window.
template <class Back, class Confirm>
void make_choice_buttons(const platform::Instance& window, double back_dx, double confirm_dx, double dy) {
    platform::World& w = platform::World::current();
    const auto owned = [&](platform::Instance& b) { static_cast<menu_button&>(b).janela = window.id(); };
    w.create_depth<Back>(window.x + back_dx, window.y + dy, window.depth - 1, owned);
    w.create_depth<Confirm>(window.x + confirm_dx, window.y + dy, window.depth - 1, owned);
}

}  // namespace game
