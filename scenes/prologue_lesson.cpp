#include "scenes/prologue_lesson.hpp"

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "people/tutorials.hpp"
#include "scenes/prologue_lines.hpp"

namespace game {

// The touch layout learns the on-screen stick from the balloon chain; the others watch the combat tip and then
// their controls chart. Either way the lesson's last close gives the player the hero.
void raise_movement_lesson() {
    constexpr double balloon_x = 8, balloon_y = 215, first_balloon = 1;
    if (global.mostrar_botoes == layout_touch)
        sc_balao_tutorial(balloon_x, balloon_y, first_balloon, text(movement_prompt));
    else
        open_tutorial_window(tutorial_combat_tip);
}

}  // namespace game
