/*
 * Carries a crystal gate from counting kills to breaking. The gate's step compares ini_cont with
 * ini_cont_max and, after the prologue, creates the opening object, which breaks the bases and
 * tells the shields to fade. The gate's end step takes strikes from the hero's hit boxes, and the
 * step after the last one records the gate and calls the shared break. global.cena[0] separates
 * the prologue (0) from later play (1), and the global gate flags decide at room start whether the
 * crystal still stands.
 */
#include "enemies/collect_gate.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/camera.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "enemies/boss_road.hpp"
#include "enemies/crystal_break.hpp"
#include "enemies/crystal_door.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr int strike_debris = 5;
constexpr double strike_shake = 4;
constexpr int strike_shake_frames = 20;
constexpr int opening_debris = 30;
constexpr int opening_dust = 60;
constexpr double base_width = 262, base_height = 174;
constexpr double waiting_alpha = 0.6;
constexpr double tap_icon_dx = 20, tap_icon_dy = -70;
constexpr double count_icon_dy = -25, count_text_dx = 30;

// Where a flag or a region count lives, or null for an id or region outside the tables.
bool gate_broken(int id) {
    // An id outside the table reads as not broken, so on_room_start leaves such a gate standing.
    const double* flag = gate_flag(id);
    return flag && *flag == 1;
}

void break_base(Instance& base) { base.sprite_index = fx::sprite("sp_cristal_base_quebrado"); }

void raise_dust(const Instance& base) {
    // The puffs are scattered over a 262 by 174 px box that runs right and down from the base's
    // own position.
    for (int i = 0; i < opening_dust; ++i)
        fx::random_dust(base.x + fx::uniform(0, base_width),
                        base.y + fx::uniform(0, base_height), base.depth - 1);
}

void sparkle_in(const Instance& crystal) {
    const CrystalSquare sq = crystal_square(crystal);
    // crystal_half is half a side, so offsets of 0 to 2 * crystal_half from the left and top edges
    // cover the whole square.
    Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), sq.left + fx::uniform(0, 2 * crystal_half),
                             sq.top + fx::uniform(0, 2 * crystal_half), crystal.depth - 1);
    if (!s) return;
    s->image_speed = 0;
    s->sprite_index = fx::sprite("sp_cristal_gate_brilho");
}

}  // namespace

int collect_gate_start_count(World& world, int needed) {
    int still_here = 0;
    world.for_each(platform::kind<ob_inimigo_parent>(), [&](Instance& e) {
        if (static_cast<ob_inimigo_parent&>(e).ini_alvo == 1) ++still_here;
    });
    // With 5 needed and 3 marked enemies still here, the count starts at 2. With 6 here the
    // difference is -1 and the clamp makes it 0.
    return std::max(0, needed - still_here);
}

// ---------------------------------------------------------------- the gate

void ob_cristal_gate_colect::on_create() {
    image_speed = 0.15;
    levando_dano = pisca = cont = 0;
    // While a cutscene is running the enemies are not looked at and the count starts at 0.
    ini_cont = global.cutscene == 0 ? collect_gate_start_count(world(), ini_cont_max) : 0;
    ini_complete = global.cena[0] == 0 ? 1 : 0;
    set_timer(timer_sparkle, 1);
    // The prologue's crystal is open from the start, so it gets no shield.
    if (global.cena[0] == 1) {
        const CrystalSquare sq = crystal_square(*this);
        world().create_depth<ob_cristal_gate_shild_colect>(sq.centre_x(), sq.centre_y(), depth - 1);
    }
}

void ob_cristal_gate_colect::on_room_start() {
    // A recorded break is honoured only once cena[0] is 1. By then on_create has already made a
    // shield, which is why the shields are destroyed here along with the gate.
    if (global.cena[0] != 1 || !gate_broken(cristal_id)) return;
    World& w = world();
    w.for_each<ob_cristal_base_colect>(break_base);
    w.destroy_all(platform::kind<ob_cristal_gate_shild_colect>());
    w.destroy(*this);
}

void ob_cristal_gate_colect::on_alarm(int n) {
    if (n == timer_sparkle) {
        sparkle_in(*this);
        // The alarm arms itself again, which keeps the sparkles coming for as long as the gate
        // exists.
        set_timer(timer_sparkle, sparkle_every);
    } else if (n == timer_strike) {
        // Clearing levando_dano is what lets the next strike count; the flash and the damaged
        // picture end at the same moment.
        levando_dano = pisca = 0;
        sprite_index = fx::sprite("sp_gate_cristal_parado");
    }
}

void ob_cristal_gate_colect::on_step() {
    // cont reaches 3 in the end step, so the break runs at the start of the following step, before
    // any opening could be created.
    if (cont >= strikes_to_break) {
        shatter();
        return;
    }
    if (ini_cont >= ini_cont_max) ini_complete = 1;
    // ini_complete stays 1 from here on, so without the exists test a new opening would be created
    // every step.
    if (global.cena[0] == 1 && ini_complete == 1 && !world().exists<ob_cristal_gate_coletc_cena>())
        world().create_depth<ob_cristal_gate_coletc_cena>(x, y, depth - 1);
}

void ob_cristal_gate_colect::on_end_step() {
    // A hit box that overlaps the crystal for several frames counts once: take_strike sets
    // levando_dano, and only the strike alarm, 20 frames later, clears it.
    if (ini_complete != 1 || levando_dano != 0) return;
    if (world().place_meeting(*this, x, y, platform::kind<ob_hit_mask_hero>())) take_strike();
}

void ob_cristal_gate_colect::take_strike() {
    sc_effect_hit(*this);
    sc_effect_tremor(strike_shake, strike_shake_frames);
    fx::play_one_of({global.sfx_gate_cristal_hit, global.sfx_gate_cristal_hit_2});
    const CrystalSquare sq = crystal_square(*this);
    throw_crystal_debris(sq.centre_x(), sq.centre_y(), depth - 1, strike_debris);
    sprite_index = fx::sprite("sp_gate_cristal_dano");
    set_timer(timer_strike, strike_frames);
    pisca = 1;
    cont += 1;
    levando_dano = 1;
}

// The third strike: the gate is recorded and its region counts it, then the shared break removes it (its save,
// after the prologue, holds both).
void ob_cristal_gate_colect::shatter() {
    // For an id outside the table nothing is recorded, yet the crystal still goes through the
    // shared break.
    if (double* flag = gate_flag(cristal_id)) {
        // The old flag is tested before it is set, so a gate already recorded as broken cannot
        // raise its region's count a second time.
        if (*flag != 1)
            if (double* count = region_count(global.map_stage)) *count += 1;
        *flag = 1;
    }
    sc_cutscene_cristal_colect_quebra(*this);
}

void ob_cristal_gate_colect::on_draw() {
    const bool open = ini_complete == 1;
    const bool battle = global.gate_batle != 0;
    // In a battle the gate's own image_alpha rules; otherwise an open crystal is solid and a
    // waiting one is drawn at 0.6.
    const double alpha = battle ? image_alpha : open ? 1 : waiting_alpha;
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, alpha);
    if (pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, 1);
    if (!battle) draw_marks();
}

// Outside a battle: the tap icon once it may be struck, else the count of marked kills (after the prologue).
void ob_cristal_gate_colect::draw_marks() {
    const CrystalSquare sq = crystal_square(*this);
    if (ini_complete == 1) {
        // Rounding a wave between 0 and 1 gives image 0 or 1, so the icon flips between two
        // pictures while the second wave bobs it by 1 px either way.
        draw_sprite_ext(fx::sprite("sp_npc_icon_tap"), std::round(wave(0, 1, 1, 0)), sq.left + tap_icon_dx,
                        sq.top + tap_icon_dy + wave(-1, 1, 1, 0), 1, 1, 0, platform::c_white, 1);
        return;
    }
    if (global.cena[0] != 1) return;
    draw_sprite_ext(fx::sprite("sp_ini_cont_icon"), 0, sq.left, sq.top + count_icon_dy, 1, 1, 0, platform::c_white, 1);
    fx::TextStyle style(global.font_large, platform::HAlign::left, platform::VAlign::top);
    draw_text_outline(sq.left + count_text_dx, sq.top + count_icon_dy,
                      std::to_string(ini_cont) + " / " + std::to_string(ini_cont_max), platform::c_white,
                      platform::make_color_rgb(58, 58, 58), 1);
}

// ---------------------------------------------------------------- the shield

void ob_cristal_gate_shild_colect::on_create() {
    sprite_index = fx::sprite("sp_gate_cristal_shild");
    image_alpha = 0.2;
    scala = 0;
    sumir = 0;
}

void ob_cristal_gate_shild_colect::on_step() {
    scala = wave(1, 3, 15, 0);
    image_xscale = image_yscale = scala;
    image_angle += 1;
    if (sumir == 0) {
        image_alpha = wave(0.1, 0.2, 24, 0);
        return;
    }
    // The fade starts from wherever the breathing left alpha, between 0.1 and 0.2, so it takes
    // roughly 50 to 100 steps and can outlast the 60-frame scene.
    image_alpha -= 0.002;
    if (image_alpha < 0) world().destroy(*this);
}

// ---------------------------------------------------------------- the opening

void ob_cristal_gate_coletc_cena::on_create() {
    World& w = world();
    sc_cutscene_start();
    sc_camera_alvo(*this, 0, 0);
    fx::play(global.sfx_gate_cristal_hit_2);
    w.for_each<ob_cristal_gate_colect>([](ob_cristal_gate_colect& gate) {
        const CrystalSquare sq = crystal_square(gate);
        throw_crystal_debris(sq.centre_x(), sq.centre_y(), gate.depth - 1, opening_debris);
    });
    w.for_each<ob_cristal_gate_shild_colect>([](ob_cristal_gate_shild_colect& shield) {
        sc_effect_ring_maior(shield);
        // Only the flag is set here; each shield fades and destroys itself in its own step.
        shield.sumir = 1;
    });
    // The wall sound plays once however many bases there are, and not at all in a room without
    // one.
    if (w.exists<ob_cristal_base_colect>()) {
        fx::play(global.sfx_parede_quebra);
        w.for_each<ob_cristal_base_colect>([](ob_cristal_base_colect& base) {
            break_base(base);
            raise_dust(base);
        });
    }
    set_timer(timer_end, scene_frames);
}

void ob_cristal_gate_coletc_cena::on_alarm(int n) {
    if (n != timer_end) return;
    world().set_game_speed(global.frame_rate);
    sc_cutscene_end();
}

// ---------------------------------------------------------------- registration

void register_collect_gate_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cristal_gate_colect, ob_render>("ob_cristal_gate_colect").sprite("sp_gate_cristal_parado");
    reg.add<ob_cristal_base_colect, ob_render>("ob_cristal_base_colect").sprite("sp_cristal_base");
    // No sprite is given for these two: the shield sets its own in on_create, and the opening
    // draws nothing.
    reg.add<ob_cristal_gate_shild_colect, ob_render>("ob_cristal_gate_shild_colect");
    reg.add<ob_cristal_gate_coletc_cena, ob_render>("ob_cristal_gate_coletc_cena").not_nameable();
    register_crystal_door_kinds(reg);
    register_crystal_break_kinds(reg);
}

}  // namespace game
