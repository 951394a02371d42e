#include "scenes/prologue_lesson.hpp"

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/translation.hpp"
#include "hero/touch_controls.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/prologue_lines.hpp"
#include "story/companion_comment.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// The tutorial windows and touch balloons are still to come: until they do the lesson ends at once, so that
// the player gets control back exactly as the lesson's close gives it.
void raise_movement_lesson() {
    platform::World& w = platform::World::current();
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
    global.menu_tela = 1;
    sc_cutscene_end();
    if (!w.exists<ob_botao_comando_analogico>()) w.create<ob_botao_comando_analogico>(w.view().x, w.view().y, "HUD");
    sc_balao_comentario(text(follow_me_comment));
}

}  // namespace game
