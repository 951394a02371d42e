#include "hero/pit_fall.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "core/view_fill.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// On the frame the sequence ends, the room's bounds catch the hero in the pit again before the restart: that
// touch must not cost him a second time.
void sc_hero_touch_pit(const platform::Instance& pit) {
    platform::World& w = pit.world();
    if (!w.pending_room().empty() || w.exists<ob_hero_morte_absmo_control>()) return;
    w.create<ob_hero_morte_absmo_control>(pit.x, pit.y, "HUD");
}

void ob_hero::on_collision(platform::Instance& other) {
    if (other.is<ob_abismo>()) sc_hero_touch_pit(other);
}

// A loss that leaves the hero below 1 HP is the play controller's to turn into a death at the end of this frame.
void ob_hero_morte_absmo_control::on_create() {
    global.hero_hp -= round_nearest(global.hero_hp_max * hp_loss_percent / 100);
    if (HeroBody* hero = the_hero()) {
        hero->image_index = 0;
        hero->state = HeroState::morte;  // the knock-down pose, still falling
    }
    global.cutscene = 1;
    global.menu_tela = 0;
    global.menu_layer = 1;
    global.hero_especial = 0;
    fx::play(global.sfx_voice_hero_morte);
    alpha = 0;
    set_timer(timer_restart, restart_frames);
}

void ob_hero_morte_absmo_control::on_step() { alpha += fade_per_frame; }

// The hero lives on across the restart, and his room start puts him back where he entered the room. The end of
// the scene gives play back, menu layer 0 included.
void ob_hero_morte_absmo_control::on_alarm(int n) {
    if (n != timer_restart) return;
    world().restart_room();
    if (HeroBody* hero = the_hero()) {
        hero->image_xscale = hero->x <= face_right_up_to_x ? 1 : -1;
        hero->state = HeroState::move;
    }
    sc_cutscene_end();
    world().destroy(*this);
}

void ob_hero_morte_absmo_control::on_draw() { fill_view(platform::c_black, alpha); }

}  // namespace game
