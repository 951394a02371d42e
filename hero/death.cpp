// The death hand-off, the death body and the get-up body at the camp.
#include "hero/death.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/rounding.hpp"
#include "hero/hero.hpp"
#include "hero/pit_fall.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "world/water_effects.hpp"
#include "world/water_oxygen.hpp"

namespace game {

namespace {

constexpr double xp_loss_percent = 5;
constexpr double bubble_reach = 50;  // a drowned body's bubbles rise from this close around it
constexpr const char* no_poison = "nenhum";

const platform::SpriteName death_picture{"sp_hero_morte"};
const platform::SpriteName get_up_picture{"sp_hero_morte_levantando"};

void stop_on_last_frame(platform::Instance& body) {
    body.image_speed = 0;
    body.image_index = body.image_number() - 1;
}

}  // namespace

void apply_death_costs() {
    global.hero_hp = global.hero_hp_max;
    global.hero_xp -= round_nearest(global.hero_xp * xp_loss_percent / 100);
    global.status_negativo = no_poison;
}

void sc_cutscene_morte() {
    platform::World& w = platform::World::current();
    w.destroy_all(platform::kind<ob_hero_morte_absmo_control>());
    HeroBody* body = the_hero();
    if (!body) return;
    global.menu_tela = 0;
    global.hero_pos_x = body->x;
    global.hero_pos_y = body->y;
    global.hero = platform::kind<ob_hero_morte>();
    w.for_each<ob_hero>([&w](ob_hero& hero) {
        // The death body takes no input: the touch keys go with the hero.
        hero.remove_touch_keys();
        w.change_kind(hero, platform::kind<ob_hero_morte>());
    });
    if (HeroBody* death = the_hero()) death->xvel = 0;
    global.cutscene = 1;
}

// ---------------------------------------------------------------- the death body

void ob_hero_morte::on_create() {
    // Nothing carries it to the next room, and after the respawn the game must find no death body.
    persistent = false;
    xvel = 0;
    yvel = 0;
    global.hero_especial = 0;
    sprite_index = death_picture.get(world().sprites());
    image_index = 0;
    image_speed = animation_speed;
    fx::play(global.sfx_voice_hero_morte);
    if (!world().exists<ob_hero_morte_control>()) world().create<ob_hero_morte_control>(x, y, "HUD");
    apply_death_costs();
}

bool ob_hero_morte::ground_at(double px, double py) const {
    const platform::KindId platform_kind = platform::kind<ob_chao_medio>();
    for (const platform::Instance* g : world().place_list(*this, px, py, platform::kind<ob_chao>()))
        if (!g->is_a(platform_kind) || y <= g->y) return true;
    return false;
}

// It stays where it fell, only settling onto ground that lies within 2 px below it. Drowned, it breathes out a
// bubble a frame: the oxygen bar lives on while it lies under the water.
void ob_hero_morte::on_step() {
    if (!ground_at(x, y) && ground_at(x, y + settle_reach))
        for (int i = 0; i < settle_reach + 1 && !ground_at(x, y + 1); ++i) y += 1;
    if (image_index > last_animated_frame) image_speed = 0;
    if (world().exists<ob_hero_water_barra>())
        world().create_depth<ob_effect_water_bolha>(x + fx::uniform(-bubble_reach, bubble_reach),
                                                    y + fx::uniform(-bubble_reach, bubble_reach), depth - 1);
}

void ob_hero_morte::on_animation_end() { stop_on_last_frame(*this); }

// A crystal gate's arena ends with the room the hero died in.
void ob_hero_morte::on_room_end() { global.gate_batle = 0; }

// ---------------------------------------------------------------- the get-up body

void ob_hero_morte_levantando::on_create() {
    global.camera_alvo = CameraTarget{id(), kind()};
    sprite_index = get_up_picture.get(world().sprites());
    mask_index = global.hero_sp_parado_arma;
    image_index = lying_frame;
    image_speed = 0;
    set_timer(timer_stand_up, lying_frames);
    global.hero_noar = 0;
    global.hero_cair = 0;
}

void ob_hero_morte_levantando::on_alarm(int n) {
    if (n == timer_stand_up) {
        image_speed = animation_speed;
        set_timer(timer_hero_back, standing_frames);
    } else if (n == timer_hero_back) {
        sc_cutscene_morte_end();
    }
}

void ob_hero_morte_levantando::on_animation_end() { stop_on_last_frame(*this); }

void ob_hero_morte_levantando::on_draw() { sc_sombra_personagem(*this); }

// The scene's shared end gives play back at menu layer 0, whatever layer a pit fall that ended in this death
// left behind.
void sc_cutscene_morte_end() {
    platform::World& w = platform::World::current();
    global.hero = platform::kind<ob_hero>();
    w.for_each<ob_hero_morte_levantando>([&w](ob_hero_morte_levantando& body) {
        if (platform::Instance* hero = w.change_kind(body, platform::kind<ob_hero>())) {
            hero->x = global.hero_pos_x;
            hero->y = global.hero_pos_y;
        }
    });
    sc_cutscene_end();
}

}  // namespace game
