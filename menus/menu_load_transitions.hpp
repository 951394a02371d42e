#pragma once
// The two black transitions of the full-screen menus and their frame timelines.
//   open:  layer 99 and pause at once; the black grows 10 per frame; frame 10 swaps the pictures; frame 11 makes
//          the menu on "MENU"; frame 15 starts the fade (0.1 per frame); gone below 0, leaving layer 1.
//   close: black at once; frame 1 releases the menu's pack; frame 2 binds the hero again; frame 3 tells the
//          menu to close (its timer 1); then the black fades 0.01 per frame. A close that switches to another
//          menu closes it at frame 3 itself and hands its black to that menu's opening.
#include <optional>

#include "core/base_kinds.hpp"
#include "menus/menu_transition.hpp"

namespace game {

class ob_menu_load_open : public ob_render {
public:
    static constexpr int timer_swap = 0, timer_make = 1, timer_fade = 2;
    static constexpr int swap_delay = 10, fade_delay = 4;
    static constexpr double scala_start = 0.1, scala_step = 10, scala_full = 100;
    static constexpr double fade_step = 0.1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_room_end() override;

    MenuName menu = MenuName::menubag;
    double scala = scala_start;
    int voltar = 0;
    double alpha = 1;
    bool menu_missing = false;  // its kind is not in the game: the menu closes again at once
};

class ob_menu_load_close : public ob_render {
public:
    static constexpr int timer_release = 0, timer_hero = 1, timer_tell = 2;
    static constexpr double fade_step = 0.01;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

    MenuName menu = MenuName::menubag;
    double alpha = 0;
    int load_pronto = 0;
    std::optional<MenuName> then;    // the menu opened in its place
    void (*on_switch)() = nullptr;  // run just before that opening

private:
    void switch_over(platform::Instance* open);
};

// The menu's kind (the bag's, the skill menu's); no_kind while the bag's slot is empty.
platform::KindId menu_kind(MenuName menu);

void register_menu_transition_kinds(platform::KindRegistry& reg);

}  // namespace game
