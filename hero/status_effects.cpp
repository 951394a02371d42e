/*
 * Runs three timed effects on the hero: a poison that costs hit points, an item-use flash with
 * sparkles and a number, and a darkening of the view. Poisoning writes global.status_negativo, and
 * the poison object polls that string every step, so a cure only has to change it. Poison and
 * flash both draw a tinted copy of the hero, or of the bag portrait while one exists. The item
 * flashes are one class driven by a table row, and their kinds exist only after registration has
 * run.
 */
#include "hero/status_effects.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/play_controller.hpp"
#include "core/rounding.hpp"
#include "hero/damage_numbers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

// Pictures used each frame, found once instead of by name every time.
const platform::SpriteName bubble_picture{"sp_efeito_brilho_sp"};
const platform::SpriteName screen_tint{"sp_efeito_dano_tela_hero"};
const platform::SpriteName status_mark{"sp_status_negativo"};
// Poison costs no hit points in this room, though its timers keep running.
constexpr std::string_view camp_room = "ro_stage_1_lobby";
constexpr int poison_bubble_frames = 12;
constexpr int poison_red_frames = 20;

// Alarm numbers of the poison object. A tick re-arms itself, on_step re-arms the bubble, and a
// tick that costs hit points arms the return to purple.
enum PoisonTimer { tick = 0, bubble = 1, back_to_purple = 2 };

// The bag's portrait of the hero while the bag is open.
platform::Instance* bag_portrait() { return fx::world().first(kinds_above().bag_portrait); }

platform::SpriteId picture(const platform::SpriteName& name) { return name.get(fx::world().sprites()); }

// A copy of the body's current picture and frame, where it stands and as it faces, tinted (multiplied) by colour.
void tinted_copy_of(const platform::Instance& body, platform::Color colour, double alpha) {
    draw_sprite_ext(body.sprite_index, body.image_index, body.x, body.y, body.image_xscale, body.image_yscale, 0,
                    colour, alpha);
}

// A point around the bag portrait while it exists, else around the hero, for the poison's bubbles.
bool bubble_point(double& bx, double& by) {
    // The vertical offset is added for the portrait but subtracted for the hero. With the portrait
    // at (0, 0) a bubble lands between x 6 and 106 and between y 79 and 179.
    if (platform::Instance* portrait = bag_portrait()) {
        bx = portrait->x + 56 + fx::uniform(-50, 50);
        by = portrait->y + fx::uniform(79, 179);
        return true;
    }
    platform::Instance* hero = the_hero();
    if (!hero) return false;
    bx = hero->x + fx::uniform(-50, 50);
    by = hero->y - fx::uniform(0, 100);
    return true;
}

// The whole hit points to take now out of `owed`; the rest (under half a point either way) stays owed, so the
// ticks of one poisoning add up to its whole cost rounded once.
double take_whole_points(double& owed) {
    // At level 1 a tick costs about 2.718. The first takes 3 and leaves -0.282 owed, the second
    // brings that to 2.436 and takes 2, and six ticks take 3, 2, 3, 3, 3, 2 = 16, which is 16.31
    // rounded.
    const double whole = round_nearest(owed);
    owed -= whole;
    return whole;
}

}  // namespace

// Level 0 still costs 1 point a tick; level 1 costs about 2.72 and level 2 about 7.39.
double poison_tick_damage(double lv) { return std::pow(std::numbers::e, lv); }

void sc_envenenar(double lv) {
    // Written before the effect is made, because on_step destroys a poison that finds the status
    // at "nenhum".
    global.status_negativo = std::string(status_poisoned);
    platform::World& w = fx::world();
    if (w.exists<ob_effect_status_veneno>()) return;
    const platform::Instance* hero = the_hero();
    const double x = hero ? hero->x : global.hero_pos_x, y = hero ? hero->y : global.hero_pos_y;
    // The level is set only after creation, so on_create can't use it. The first tick waits on a
    // timer and therefore finds it in place.
    if (auto* poison = w.create_depth<ob_effect_status_veneno>(x, y, hero ? hero->depth - 1 : 0)) poison->lv = lv;
}

// ---- Poison ----

void ob_effect_status_veneno::on_create() {
    color = poison_purple;
    alpha = 0.7;
    time = 0;
    owed = 0;
    set_timer(tick, poison_first_tick);
}

void ob_effect_status_veneno::on_alarm(int n) {
    switch (n) {
        case tick:
            // A tick that falls in a menu or in the camp is skipped, not saved up: nothing is
            // added to owed.
            if (global.menu_tela == 1 && world().room() != camp_room) {
                // Whole hit points, the fraction carried: the hero never shows a fraction, and six ticks still
                // cost what six fractional ticks would.
                owed += poison_tick_damage(lv);
                global.hero_hp -= take_whole_points(owed);
                fx::play(global.sfx_effect_poison);
                sc_effect_tremor(4, 4);
                color = poison_red;
                alpha = 0.9;
                set_timer(back_to_purple, poison_red_frames);
            }
            // Re-armed even after a skipped tick, or the poison would stop for good. Unpaused,
            // ticks fall near frames 1, 181, 361, 541, 721 and 901, so six fit into the 1000
            // frames.
            set_timer(tick, poison_tick_frames);
            break;
        case bubble: {
            double bx = 0, by = 0;
            // The hero is checked separately because bubble_point succeeds with the portrait
            // alone. Leaving without a bubble is harmless to the rhythm, since on_step arms the
            // next one.
            if (!the_hero() || !bubble_point(bx, by)) break;
            if (platform::Instance* b = fx::create(platform::kind<ob_efeito_brilho>(), bx, by, depth - 1))
                b->sprite_index = picture(bubble_picture);
            break;
        }
        case back_to_purple:
            color = poison_purple;
            alpha = 0.7;
            break;
        default: break;
    }
}

void ob_effect_status_veneno::on_step() {
    const platform::Instance* hero = the_hero();
    // Without a hero body the poison neither counts its time nor notices a cure; it waits where it
    // is.
    if (!hero) return;
    x = hero->x;
    y = hero->y;
    // Armed only when idle; setting it every step would push the alarm back each time and no
    // bubble would appear.
    if (!timer_running(bubble)) set_timer(bubble, poison_bubble_frames);
    if (global.status_negativo == status_none) {
        world().destroy(*this);
        return;
    }
    // Only frames with pausa at 0 count towards the poison's length.
    if (global.pausa == 0) {
        time += 1;
        if (time >= poison_frames) world().destroy(*this);
    }
}

void ob_effect_status_veneno::on_draw() {
    const platform::Instance* hero = the_hero();
    if (!hero) return;
    if (const platform::Instance* portrait = bag_portrait()) {
        // Depth is taken again at every draw, since the body being covered can change between hero
        // and portrait.
        depth = portrait->depth - 1;
        tinted_copy_of(*portrait, color, alpha);
    } else {
        depth = hero->depth - 1;
        // The tint over the whole view is left out while the portrait is up, while loading and
        // when there is no play controller. It stays purple even while the copy of the hero is
        // red.
        if (play_controller() && global.load == 0) {
            const platform::View& v = world().view();
            fx::draw_stretched(picture(screen_tint), 0, v.x, v.y, v.x + v.w, v.y + v.h,
                               poison_purple, 0.2);
        }
        tinted_copy_of(*hero, color, alpha);
    }
    if (global.menu_tela == 1)
        draw_sprite_ext(picture(status_mark), 0, hero->x - 10, hero->y - 150, 1, 1, 0, platform::c_white,
                        1);
}

// ---- Item use ----

namespace {
constexpr int sparkles_per_use = 12;
constexpr double sparkle_rise = 100;
constexpr double number_rise = 90;

// In UseFlash order.
const ItemUseRow item_use_rows[] = {
    {"ob_effect_item_use_01", platform::make_color_rgb(128, 128, 0), "sp_efeito_brilho_hp_up", 80, false,
     &heal_popup_kind, ""},
    {"ob_effect_item_use_02", platform::make_color_rgb(0, 255, 255), "sp_effect_sp_up", 80, true, &gauge_popup_kind,
     "20"},
    {"ob_effect_item_use_04", poison_purple, "sp_efeito_brilho", 50, false, nullptr, ""},
};

// Filled by register_status_effect_kinds in row order. A new row needs another no_kind here, as an
// omitted entry would be value-initialised instead.
std::array<platform::KindId, std::size(item_use_rows)> item_use_kinds{platform::no_kind, platform::no_kind,
                                                                     platform::no_kind};

}  // namespace

// The enum value is the index, so UseFlash and the rows must keep the same order; at() throws on a
// value past the end.
platform::KindId item_use_kind(UseFlash flash) { return item_use_kinds.at(static_cast<std::size_t>(flash)); }

platform::Instance* start_item_use(UseFlash use, double x, double y, double depth, std::string_view amount) {
    platform::Instance* flash = fx::create(item_use_kind(use), x, y, depth);
    // Setting the amount after creation is in time because the number is made by the alarm, not by
    // on_create. An empty amount keeps the default "20"; silent_amount is a space, so it does get
    // through.
    if (flash && !amount.empty()) static_cast<ob_effect_item_use_parent*>(flash)->cura_tela = std::string(amount);
    return flash;
}

// A hero body is required even when the portrait is the one aimed at. Without it the target and
// its position stay as they were.
bool ob_effect_item_use_parent::aim() {
    platform::Instance* hero = the_hero();
    if (!hero) return false;
    if (platform::Instance* portrait = bag_portrait()) {
        target = portrait->id();
        target_x = portrait->x + 56;
        target_y = portrait->y + 179;
    } else {
        target = hero->id();
        target_x = hero->x;
        target_y = hero->y - 20;
    }
    return true;
}

void ob_effect_item_use_parent::on_create() {
    target = platform::noone;
    if (const platform::Instance* hero = the_hero()) {
        target = hero->id();
        target_x = hero->x;
        target_y = hero->y - 20;
    }
    // The copy is drawn black until the alarm gives it the row's tint.
    color = platform::c_black;
    alpha = 1;
    cura_tela = "20";
    set_timer(0, 1);
}

void ob_effect_item_use_parent::on_alarm(int n) {
    if (n != 0) return;
    color = row_.tint;
    if (cura_tela != silent_amount) fx::play(global.sfx_item_use);
    for (int i = 0; i < sparkles_per_use; ++i) {
        const double sx = target_x + fx::uniform(-row_.sparkle_half_width, row_.sparkle_half_width);
        const double sy = target_y - fx::uniform(0, sparkle_rise);
        platform::Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), sx, sy, depth - 1);
        // A failed creation ends the sparkles, but the number below is still attempted.
        if (!s) break;
        s->sprite_index = fx::sprite(row_.sparkle_sprite);
        if (row_.ring_per_sparkle) sc_effect_ring(*s);
    }
    if (!row_.number_kind) return;
    // A fixed number wins over the amount: the second row shows "20" whatever start_item_use was
    // given.
    const std::string shown = row_.fixed_number.empty() ? cura_tela : std::string(row_.fixed_number);
    // The cast relies on number_kind returning a kind built on StatPopup.
    if (platform::Instance* number = fx::create(row_.number_kind(), x, y - number_rise, depth))
        static_cast<StatPopup*>(number)->cura_tela = shown;
}

void ob_effect_item_use_parent::on_draw_begin() {
    if (!aim()) return;
    if (const platform::Instance* t = world().find(target)) depth = t->depth - 1;
    x = target_x;
    y = target_y;
    // on_draw lowers alpha by 0.02 and this check ends the flash at a later draw, once alpha has
    // gone below 0.
    if (alpha < 0) world().destroy(*this);
}

void ob_effect_item_use_parent::on_draw() {
    if (!the_hero()) return;
    const platform::Instance* t = world().find(target);
    if (!t) return;
    alpha -= 0.02;
    tinted_copy_of(*t, color, alpha);
}

// ---- Blindness ----

namespace {
constexpr int blind_frames = 300;
constexpr double blind_fade = 0.005;
}  // namespace

void ob_effect_status_ceguera::on_create() {
    alpha = 1;
    frames = 0;
}

void ob_effect_status_ceguera::on_step() {
    if (const platform::Instance* hero = the_hero()) {
        x = hero->x;
        y = hero->y;
    }
    // Full darkness for the first 300 steps, then 1 / 0.005 = 200 steps of fading. Unlike the
    // poison's time, this count ignores pausa.
    if (++frames <= blind_frames) return;
    alpha -= blind_fade;
    if (alpha <= 0) world().destroy(*this);
}

void ob_effect_status_ceguera::on_draw() {
    if (global.load != 0) return;
    const platform::View& v = world().view();
    // Two layers darken more than one: at alpha 0.5, where the picture is opaque, a quarter of the
    // view's light is left instead of half.
    for (int i = 0; i < 2; ++i)
        fx::draw_stretched(picture(screen_tint), 0, v.x, v.y, v.x + v.w, v.y + v.h,
                           platform::c_black, alpha);
}

void register_status_effect_kinds(platform::KindRegistry& reg) {
    reg.add<ob_effect_status_veneno>("ob_effect_status_veneno");
    const platform::KindId parent = reg.add_raw("ob_effect_item_use_parent", platform::no_kind, {});
    for (std::size_t i = 0; i < std::size(item_use_rows); ++i) {
        const ItemUseRow& row = item_use_rows[i];
        // The factory and the object both keep a reference to the row, which holds because the
        // table has static storage.
        item_use_kinds[i] = reg.add_raw(std::string(row.name), parent,
                                        [&row] { return std::make_unique<ob_effect_item_use_parent>(row); });
    }
    reg.add<ob_effect_status_ceguera>("ob_effect_status_ceguera");
}

}  // namespace game
