/*
 * Gives practice targets a small state loop of their own: wait, hurt, refill. A hit is found at
 * the end of a frame, when one of the hero's hit boxes overlaps the dummy, and switches the state;
 * the next step carries the hurt out through the enemies' shared routine. The base class runs this
 * loop and calls hooks at fixed points, through which the crystal dummy counts hits, drops pickups
 * and finally breaks. Its broken state is kept in global.map_event, so it outlasts the object.
 */
#include "enemies/training_dummies.hpp"

#include <cmath>

#include "core/draw_text_sprites.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;

constexpr double wake_gap = 1200;
constexpr int big_pieces = 7;
constexpr int break_chips = 15;
constexpr int break_crystals = 20;
constexpr int chip_frame = 7;

void set_all_slots_empty(enemy_body& d) {
    for (platform::KindId* s : {&d.item_1, &d.item_2, &d.item_3, &d.item_4, &d.item_5, &d.item_6, &d.item_7,
                                &d.item_8, &d.item_9, &d.item_10})
        *s = platform::kind<ob_null>();
}

Instance* debris(double x, double y, double depth, platform::SpriteId sprite, double frame) {
    auto* p = platform::World::current().create_depth<ob_stage_1_ped_chao>(x, y, depth - 1);
    if (p) {
        p->sprite_index = sprite;
        p->image_index = frame;
    }
    return p;
}

template <class Pickup>
void crystal_pickup(double x, double y, double depth) {
    platform::World::current().create_depth<Pickup>(x, y, depth);
}

}  // namespace

// ---------------------------------------------------------------- shared

void training_dummy::on_create() {
    // Sets the starting values itself and does not call enemy_body::on_create, so a starting value
    // a dummy needs has to be given here. set_kind_values runs last, so a kind's values win over
    // the shared ones.
    xvel = yvel = 0;
    state = EnemyState::espera;
    ini_pisca = 0;
    levando_dano = 0;
    dano = 0;
    dano_tipo = "normal";
    dano_aerio = 0;
    hit_forca_x = hit_forca_y = 0;
    hit_cont = 0;
    draw_hp = 0;
    mostra_barra = 0;
    lv = 0;
    // No kill record is looked at: a dummy's map_id is a slot of global.map_event.
    ini_id = 1;
    name = "Boneco Lv.99";
    hp_max = hp = 999;
    xp = 0;
    sp_parado = sp_correndo = fx::sprite("sp_boneco_treino");
    sp_dano = fx::sprite("sp_boneco_treino_dano");
    sp_dano_2 = fx::sprite("sp_boneco_treino_dano_2");
    sprite_index = sp_parado;
    voice_dano = global.sfx_boneco_voice;
    voice_dano_2 = global.sfx_boneco_voice_2;
    voice_dano_3 = global.sfx_boneco_voice_3;
    set_all_slots_empty(*this);
    set_kind_values();
}

void training_dummy::on_step() {
    platform::World& w = world();
    const HeroBody* hero = the_hero();
    // Sleep comes before the pause handling, so nothing below runs for a dummy more than 1200
    // away. During a cutscene, or with no hero, it stays awake.
    if (global.cutscene == 0 && hero && fx::box_gap(*this, *hero) > wake_gap) {
        w.suspend(*this);
        return;
    }
    // A freeze stops it where it is: hits still start a hurt, but its count and the break wait.
    if (global.pausa == 1 || w.exists<ob_efeito_quebra_barra_especial_parent>()) {
        // Saved on the first frozen frame only: from the second on image_speed is already 0, and
        // saving that would leave the animation stopped after the freeze.
        if (state_get == 0) image_speed_pause = image_speed;
        state_get = 1;
        image_speed = 0;
        hold_timers();
        return;
    }
    if (state_get == 1) {
        image_speed = image_speed_pause;
        state_get = 0;
    }
    if (hero) {
        if (state == EnemyState::espera) {
            sprite_index = sp_parado;
            image_speed = 0.15;
            ini_pisca = 0;
            levando_dano = 0;
            hit_time = 16;
        } else if (state == EnemyState::levando_dano) {
            face_hero();
            sc_ini_state_levando_dano();
            xvel = yvel = 0;  // a dummy stands where it stands
        } else if (state == EnemyState::morrendo) {
            hp = hp_max;
            state = EnemyState::espera;
        }
        // Running out is spread over steps. With hp at 1 this test fails and the next line makes
        // it 0; the following step sets morrendo; the one after refills to hp_max and waits again.
        // While global.hero_especial is not 0, the refill is put off.
        if (global.hero_especial == 0 && hp <= 0) state = EnemyState::morrendo;
        if (hp <= 1) hp = 0;
    }
    after_step();
}

void training_dummy::on_end_step() {
    // A dummy already hurt ignores boxes, so one that overlaps it for many frames counts once per
    // hurt, not once per frame.
    if (state == EnemyState::levando_dano || state == EnemyState::morrendo) return;
    auto* box = static_cast<ob_hit_mask_hero*>(
        world().place_meeting(*this, x, y, platform::kind<ob_hit_mask_hero>()));
    if (!box) return;
    dano = box->dano;
    ini_pisca = 1;
    ini_pisca_color = platform::c_white;
    image_index = 0;
    state = EnemyState::levando_dano;
    mostra_barra = 1;
    throw_debris(4, debris_y());
    on_counted_hit();
}

void training_dummy::throw_debris(int chips, double from_y) {
    platform::Random& random = world().random();
    const platform::SpriteId chip = fx::sprite("sp_boneco_treino_ped_morte");
    const platform::SpriteId splinter = fx::sprite("sp_barril_ped");
    for (int i = 0; i < chips; ++i) {
        if (random.integer(1) == 0)
            debris(x, from_y, depth, chip, chip_frame);
        else
            debris(x, from_y, depth, splinter, static_cast<double>(random.integer(1)));
    }
}

void training_dummy::on_draw() {
    sc_sombra_personagem(*this);
    if (ini_pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, 0.3);
}

// ---------------------------------------------------------------- the plain dummy

void ob_boneco_treino::set_kind_values() {
    hit_time = 16;
    atk = 16;
    def = 10;
}

// ---------------------------------------------------------------- the crystal dummy

void ob_boneco_treino_cristal::set_kind_values() {
    hit_time = 8;
    atk = def = 0;
}

// A broken dummy stays broken; one without a slot of its own keeps nothing, and shares no other's slot.
void ob_boneco_treino_cristal::on_room_start() {
    // The offset takes the sign of the angle: drawn 120 high, a dummy turned by 90 gets 60 and its
    // debris starts at y - 60; turned by -90 it gets -60 and y + 60; upright, y itself.
    const double half = fx::drawn_height(*this) / 2;
    sprite_center = image_angle > 0 ? half : image_angle < 0 ? -half : 0;
    if (map_id > 0 && map_id < static_cast<int>(global.map_event.size()) &&
        global.map_event[static_cast<std::size_t>(map_id)] == 1)
        world().destroy(*this);
}

void ob_boneco_treino_cristal::on_counted_hit() {
    if (world().random().integer(2) == 0) crystal_pickup<ob_cristal>(x, y - sprite_center, depth);
    cont += 1;
}

void ob_boneco_treino_cristal::after_step() {
    // Hits are counted at the end of a frame, so the fourth breaks the dummy on its next step that
    // is neither asleep nor frozen.
    if (cont >= cont_max) shatter();
}

void ob_boneco_treino_cristal::shatter() {
    const double from_y = y - sprite_center;
    const platform::SpriteId pieces = fx::sprite("sp_boneco_treino_ped_morte");
    for (int frame = 0; frame < big_pieces; ++frame) debris(x, from_y, depth, pieces, frame);
    for (int i = 0; i < break_chips; ++i) debris(x, from_y, depth, pieces, chip_frame);
    for (int i = 0; i < break_crystals; ++i) crystal_pickup<ob_cristal_20>(x, from_y, depth);
    // The 1 written here is what on_room_start reads to remove the dummy on a later visit. A
    // global.map_stage past the end of boneco_treino_cont still marks the slot but adds to no
    // count.
    if (map_id > 0 && map_id < static_cast<int>(global.map_event.size())) {
        global.map_event[static_cast<std::size_t>(map_id)] = 1;
        const auto region = static_cast<std::size_t>(global.map_stage);
        if (region < global.boneco_treino_cont.size()) global.boneco_treino_cont[region] += 1;
    }
    fx::play(global.sfx_boneco_voice_3);
    world().destroy(*this);
}

void ob_boneco_treino_cristal::on_draw() {
    training_dummy::on_draw();
    // Eases the bar by 4% of the remaining distance on each drawn frame: after one hit it shows
    // 0.04, then 0.0784, creeping toward 1.
    draw_hp += (cont - draw_hp) * 0.04;
    draw_enemy_bar(x - 50, y - fx::drawn_height(*this), draw_hp, cont, cont_max);
}

}  // namespace game
