// What the skill routines share: the hero they act on, their boxes, the end of an ultra, the empty skill.
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "hero/skills.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace skills {

ob_hero* hero() { return dynamic_cast<ob_hero*>(the_hero()); }

void box(const ob_hero& h, const SkillBox& b, double facing, double x) {
    hit_mask_create(x, h.y, platform::kind<ob_hit_mask_hero>(), hit_shape(b.shape), facing, b.force_x, b.force_y,
                    b.stun, b.damage, global.equ_crit, b.efreeze);
}

void end_special(ob_hero& h) {
    global.hero_especial = 0;
    global.menu_tela = 1;
    h.state = HeroState::move;
}

bool special_opening_alive() { return platform::World::current().exists<ob_efeito_quebra_barra_especial_parent>(); }

}  // namespace skills

void sc_hero_skill_null() {
    if (ob_hero* h = skills::hero()) h->state = HeroState::move;
}

}  // namespace game
