// The action input, the start of the special, and the skill and special states, which run the routine of the
// slotted skill from the skill table.
#include <cstddef>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/null_values.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "hero/skill_table.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double full_gauge = 99.9;

bool runs_something(Script s) { return s != nullptr && s != sc_null; }

}  // namespace

void ob_hero::move_special_start() {
    if (b_especial != 1 || global.hero_sp < full_gauge || !ultra_skill_id(global.hero_skill_ultra)) return;
    global.hero_especial = 1;
    global.menu_tela = 0;
    fx::play_unless_playing(global.sfx_especial_quebrabarra);
    fx::play_unless_playing(global.sfx_ativar_especial);
    // The backdrop two draw steps behind the hero and the black bar break one step behind: the hero stays in
    // front of the black, the black hides the world and the backdrop while it lasts.
    const platform::View& v = world().view();
    world().create_depth<ob_background_especial>(v.x, v.y, depth + 2);
    hero_fx::effect("ob_efeito_quebra_barra_especial_part_1", x, y - 50, depth + 1);
    world().create<ob_effect_circle_especial>(x, y - 50, "HUD");
    global.hero_sp = 0;
    image_index = 0;
    state = HeroState::especial;
}

// A slot without an active skill, or whose skill has no routine (an empty table), leaves the state at once.
bool ob_hero::state_skill(int slot) {
    const double id = slot == 1 ? global.hero_skill_1 : slot == 2 ? global.hero_skill_2 : global.hero_skill_3;
    if (Script r = active_skill_routine(id); runs_something(r)) {
        r();
        return true;
    }
    image_index = 0;
    state = HeroState::move;
    return true;
}

// A slot without an ultra, or an ultra without a routine, ends the special at once rather than leaving the
// hero without input.
bool ob_hero::state_special() {
    if (Script r = ultra_skill_routine(global.hero_skill_ultra); runs_something(r)) {
        r();
        return true;
    }
    global.hero_especial = 0;
    global.menu_tela = 1;
    image_index = 0;
    state = HeroState::move;
    return true;
}

}  // namespace game
