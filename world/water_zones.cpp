/*
 * Applies water to the hero frame by frame. The shallow zone answers his movement with wading
 * sounds and splashes, while the deep zones share one decision, taken by the first of them, that
 * switches his gravity, the no_fundo of the surfaces, the breath bar and the sounds. Both outcomes
 * are applied again on each step, so their code has to bear repeating. A separate spawner makes
 * bubbles on a timer that rearms itself.
 */
#include "world/water_zones.hpp"

#include <cmath>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_sound.hpp"
#include "world/water_effects.hpp"
#include "world/water_oxygen.hpp"
#include "world/water_surface.hpp"

namespace game {
namespace {

constexpr int column_first = 60, column_every = 20;
constexpr double column_reach = 1200;

void set_every_surface_deep(platform::World& w, double deep) {
    w.for_each<o_water>([deep](o_water& s) { s.no_fundo = deep; });
}

// Gravity and surfaces are simply set again each time, but the bar is created only when none
// exists. A new bar is left as created here; the next call finds it and sets respira to 0.
void in_deep_water(platform::World& w, HeroBody& hero) {
    hero.grav = deep_gravity;
    if (global.status_negativo == "veneno") global.status_negativo = "nenhum";  // the water washes it off
    set_every_surface_deep(w, 1);
    if (ob_hero_water_barra* bar = w.first<ob_hero_water_barra>())
        bar->respira = 0;
    else if (w.layer_exists("HUD"))
        w.create<ob_hero_water_barra>(hero.x - 20, hero.y - 100, "HUD");
    else
        w.create_depth<ob_hero_water_barra>(hero.x - 20, hero.y - 100, hero.depth - 1);
    // Not looping: it starts again whenever it ends.
    if (global.sfx_water_fundo != platform::no_sound && !fx::playing(global.sfx_water_fundo))
        fx::play(global.sfx_water_fundo);
    weather::stop_if_playing(global.bgm_stage_1_amb);
}

// This also runs for a hero who never entered the water, so in a room with a deep zone a different
// hero.grav set elsewhere is overwritten on the next step.
void out_of_deep_water(platform::World& w, HeroBody& hero) {
    hero.grav = air_gravity;
    set_every_surface_deep(w, 0);
    if (ob_hero_water_barra* bar = w.first<ob_hero_water_barra>(); bar && global.pausa == 0) bar->respira = 1;
    weather::stop_if_playing(global.sfx_water_fundo);
    weather::loop_unless_playing(global.bgm_stage_1_amb);
}

}  // namespace

bool hero_deep_in(const platform::Instance& hero) {
    return hero.world().place_meeting(hero, hero.x, hero.y, platform::kind<ob_water_letidao>()) != nullptr;
}

void ob_mask_water::on_step() {
    HeroBody* hero = the_hero();
    platform::World& w = world();
    if (!hero || !w.overlaps(*this, *hero)) return;
    if (hero->xvel != 0) water::wading_sound();
    // One splash anywhere in the world holds back the next, so vertical movement over many frames
    // does not stack them.
    if (hero->yvel != 0 && !w.exists<ob_effect_water_splash>()) {
        platform::Rect box;
        // Without a bounding box the zone's own y stands in for its top edge. With the top at 400
        // the splash is created at y 370.
        const double top = w.bbox(*this, box) ? box.y1 : y;
        w.create_depth<ob_effect_water_splash>(hero->x - 20, top - 30, depth - 1);
    }
}

void ob_water_letidao::on_step() {
    platform::World& w = world();
    // The first zone answers for all of them, once a frame.
    if (w.first<ob_water_letidao>() != this) return;
    HeroBody* hero = the_hero();
    // Leaving here changes nothing: gravity, bar and sounds stay as the last step set them.
    if (!hero || dead_hero_lies()) return;  // a body lying dead neither holds its breath nor breathes
    if (hero_deep_in(*hero))
        in_deep_water(w, *hero);
    else
        out_of_deep_water(w, *hero);
}

void ob_water_cria_bolha_down::on_create() { set_timer(0, column_first); }

void ob_water_cria_bolha_down::on_alarm(int n) {
    if (n != 0) return;
    // Rearmed before the hero is checked, so the column resumes when he comes back within reach.
    set_timer(0, column_every);
    const HeroBody* hero = the_hero();
    // The limit itself is out of reach: a hero 720 across and 960 down is exactly 1200 away and
    // gets no bubble.
    if (!hero || std::hypot(hero->x - x, hero->y - y) >= column_reach) return;
    if (auto* bubble = world().create_depth<ob_effect_water_bolha>(x + fx::uniform(-50, 50), y, depth))
        bubble->set_motion(fx::pick(fx::any(1, 2, 3)), fx::uniform(-120, -40));
}

void register_water_zone_kinds(platform::KindRegistry& reg) {
    reg.add<ob_mask_water>("ob_mask_water").sprite("sp_mask_chao");
    reg.add<ob_water_letidao>("ob_water_letidao").sprite("sp_mask_chao");
    reg.add<ob_water_cria_bolha_down>("ob_water_cria_bolha_down");
}

}  // namespace game
