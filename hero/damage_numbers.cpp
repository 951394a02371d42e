/*
 * Makes, moves and draws the short-lived numbers for damage, healing and gauge gains. A show_*
 * call creates an instance, whose on_create sets random motion and timers, and then fills in the
 * value, so code that depends on the value has to run after creation. Timers end the damage
 * numbers, while the stat popups age by drawing passes and end once faded. The number kinds share
 * draw_number(), which takes its colours from a NumberLook. Registration must come before the heal
 * and gauge calls, as it fills the kind ids they use.
 */
#include "hero/damage_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

constexpr double outline_size = 1.5;

// Text is centred on both axes, so a changing scale grows or shrinks the number around (x, y). The
// white-corner path builds outline and fill itself; the other hands the top and bottom colours to
// the shared outline routine.
void draw_number(double x, double y, std::string_view text, const NumberLook& look, double scale, double alpha) {
    fx::TextStyle style(global.font_large, platform::HAlign::center, platform::VAlign::middle);
    if (look.white_corner) {
        // Four plain copies make the outline, then the number with its white top-left corner.
        const TextLook shade = [&] {
            TextLook l = text_look(look.outline, alpha);
            l.xscale = l.yscale = scale;
            return l;
        }();
        // The copies sit 1.5 px left, right, above and below, and this distance does not grow with
        // the scale.
        const double offsets[4][2] = {{-outline_size, 0}, {outline_size, 0}, {0, -outline_size}, {0, outline_size}};
        for (const auto& o : offsets) draw_text_look(x + o[0], y + o[1], text, shade);
        TextLook fill;
        fill.xscale = fill.yscale = scale;
        fill.c1 = platform::c_white;
        // The three other corners take the top colour, so the bottom colour plays no part in this
        // path.
        fill.c2 = fill.c3 = fill.c4 = look.top;
        fill.alpha = alpha;
        draw_text_look(x, y, text, fill);
        return;
    }
    draw_text_outline_transformed_colour(x, y, text, outline_size, look.outline, look.outline, scale, scale, look.top,
                                         look.top, look.bottom, look.bottom, alpha);
}

// `right` when the hero stands left of x, else `left`; with no hero the number takes `left`.
double away_from_hero(double x, double right, double left) {
    const platform::Instance* hero = the_hero();
    // The comparison is strict: a hero at exactly x yields the left value.
    return hero && hero->x < x ? right : left;
}

// A smaller depth is nearer the viewer, so the number appears in front of what it belongs to. The
// result can be null, which the callers check.
platform::Instance* create_number(platform::KindId kind, double x, double y, double depth) {
    return fx::create(kind, x, y, depth - 1);
}

// Both popups are one class, so the class alone cannot tell them apart; the ids are kept from
// registration instead.
platform::KindId heal_popup = platform::no_kind, gauge_popup = platform::no_kind;

}  // namespace

std::string number_text(double value) {
    char buf[32];
    // Whole values print without a decimal point, 120.0 as "120", up to 15 digits; 1e15 turns into
    // "1e+15". Negative zero compares equal to 0 and is replaced by the plain one.
    std::snprintf(buf, sizeof buf, "%.15g", value == 0 ? 0.0 : value);  // never "-0"
    return buf;
}

// ---- Dealt by the hero ----

void ob_dano_draw_hero::on_create() {
    alpha = 1;
    // Weight, size and launch speed are drawn at random so that numbers from quick hits spread
    // out. A launch of -4 with weight 0.4 stops rising after 10 steps and then falls.
    peso = fx::pick(fx::any(0.2, 0.3, 0.4, 0.6));
    scala = fx::pick(fx::any(1.8, 2.8));
    vspeed = fx::pick(fx::any(-4, -3));
    dano_tela = 0;
    critico = reducao = 0;
    if (const platform::Instance* hero = the_hero()) depth = hero->depth - 1;
    xvel = away_from_hero(x, 8, -4);
    set_timer(0, 30);
    // The critical effects wait one frame because critico is set after on_create has returned;
    // tested here it would still be 0.
    set_timer(1, 1);
}

void ob_dano_draw_hero::on_alarm(int n) {
    if (n == 0) {
        world().destroy(*this);
    } else if (n == 1 && critico == 1) {
        sc_effect_tremor(20, 20);
        const double front = depth - 5;
        world().create_depth<ob_effect_hit_tela_branca>(x, y, front);
        // Three bursts at different angles overlap into one star. While they exist, they also hold
        // the size of the numbers for damage taken.
        for (double turn : {0.0, 30.0, 50.0})
            if (platform::Instance* b = fx::create(platform::kind<ob_effect_tela_hit_effect>(), x, y, front)) b->image_angle = turn;
        fx::play(global.sfx_hit_crit);
    }
}

void ob_dano_draw_hero::on_step() {
    if (reducao == 0) {
        vspeed += peso;
        hspeed = xvel;
    } else {
        // A reduced hit drifts slowly straight up: the speed is set anew each step, so the weight
        // never adds up.
        vspeed = -0.05;
        hspeed = 0;
    }
    // Over the 30 frames of life this takes off about 0.9, so a number starting at 1.8 ends near
    // half its size.
    scala = std::max(0.0, scala - 0.03);
}

NumberLook ob_dano_draw_hero::look() const {
    // Critical wins when both flags are set.
    if (critico == 1) return number_looks::critical;
    return reducao == 1 ? number_looks::reduced : number_looks::dealt;
}

// A critical number keeps its fixed size, although scala goes on shrinking underneath.
double ob_dano_draw_hero::drawn_scale() const { return critico == 1 ? critical_number_scale : scala; }

void ob_dano_draw_hero::on_draw() { draw_number(x, y, number_text(dano_tela), look(), drawn_scale(), alpha); }

// ---- Taken by the hero ----

void ob_dano_draw_inimigo::on_create() {
    alpha = 1;
    scala = 3;
    cai = 0;
    set_timer(0, 120);
}

void ob_dano_draw_inimigo::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
    // cai is not set back, so later alarms of this timer change nothing.
    if (n == 1) cai = 1;
}

void ob_dano_draw_inimigo::on_step() {
    alpha -= 0.01;
    // Once the burst is gone, shrinking goes on from the held 4.995, not from the size before it.
    if (world().exists<ob_effect_tela_hit_effect>()) scala = held_taken_scale;
    else scala = std::max(0.0, scala - 0.03);
    // Worked out afresh each step, so the number turns round if the hero passes beneath it.
    hspeed = away_from_hero(x, 3, -3);
    const double pull = fx::pick(fx::any(0.2, 0.3, 0.3, 0.4));
    // Only the pull reverses, not the speed. Twenty steps at 0.3 leave vspeed at -6, and about
    // twenty more are needed to use that up before the number sinks.
    vspeed += cai == 0 ? -pull : pull;
    if (!timer_running(1)) set_timer(1, 20);
}

// Drawn whether or not an enemy is in the room: hurts from spikes and hazards show their number too.
void ob_dano_draw_inimigo::on_draw() { draw_number(x, y, number_text(dano_tela), number_looks::taken, scala, alpha); }

// ---- Healing and gauge ----

void StatPopup::on_create() {
    alpha = 1;
    scala = 0.8;
    vspeed = -fx::pick(fx::any(1, 0.5));
    cura_tela = "0";
}

// Counted by drawing passes, as the popup changes only when it is drawn.
void StatPopup::on_draw_begin() {
    // From alpha 1, about 50 passes bring it below 0; by then scala has grown from 0.8 to roughly
    // 2.3.
    alpha -= 0.02;
    scala += 0.03;
    if (alpha < 0) world().destroy(*this);
}

void StatPopup::on_draw() { draw_number(x, y, cura_tela, look_, scala, alpha); }

// ---- Earlier kinds nothing makes ----

void ob_dano_draw_hero_old::on_create() {
    scala = fx::pick(fx::any(2, 3));
    alpha = 1;
    xvel = away_from_hero(x, 8, -8);
    set_timer(0, 60);
    set_timer(1, 10);
}

void ob_dano_draw_hero_old::on_alarm(int n) {
    // Timer 1 needs no action here: on_step just asks whether it is still running, which gives ten
    // frames of upward pull before the fall.
    if (n == 0) world().destroy(*this);
}

void ob_dano_draw_hero_old::on_step() {
    scala = std::max(0.0, scala - 0.06);
    alpha -= 0.02;
    hspeed = xvel;
    const double pull = fx::uniform(0.5, 0.8);
    vspeed += timer_running(1) ? -pull : pull;
}

void ob_dano_draw_hero_old::on_draw() { draw_number(x, y, number_text(dano_tela), number_looks::critical, scala, alpha); }

void ob_hero_levelup_draw::on_create() {
    fx::play(global.sfx_lvup);
    set_timer(0, 40);
}

void ob_hero_levelup_draw::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void ob_hero_levelup_draw::on_step() {
    scala += 0.01;
    alpha += 0.01;
    // Without a hero it stays at its last x.
    if (const platform::Instance* hero = the_hero()) x = hero->x;
}

// ---- Creators ----

platform::Instance* show_hero_damage(double x, double y, double depth, double value, bool critical, bool reduced) {
    auto* n = static_cast<ob_dano_draw_hero*>(create_number(platform::kind<ob_dano_draw_hero>(), x, y, depth));
    if (!n) return nullptr;
    // The fields are filled after creation because on_create resets them to 0.
    n->dano_tela = value;
    n->critico = critical ? 1 : 0;
    n->reducao = reduced ? 1 : 0;
    return n;
}

platform::Instance* show_damage_taken(double x, double y, double depth, double value) {
    auto* n = static_cast<ob_dano_draw_inimigo*>(create_number(platform::kind<ob_dano_draw_inimigo>(), x, y, depth));
    if (n) n->dano_tela = value;
    return n;
}

platform::Instance* show_heal(double x, double y, double depth, std::string_view text) {
    auto* n = static_cast<StatPopup*>(create_number(heal_popup, x, y, depth));
    // The text is copied into the popup, so the caller's buffer need not outlive the call.
    if (n) n->cura_tela = std::string(text);
    return n;
}

platform::Instance* show_gauge_gain(double x, double y, double depth, std::string_view text) {
    auto* n = static_cast<StatPopup*>(create_number(gauge_popup, x, y, depth));
    if (n) n->cura_tela = std::string(text);
    return n;
}

platform::KindId heal_popup_kind() { return heal_popup; }
platform::KindId gauge_popup_kind() { return gauge_popup; }

void register_damage_number_kinds(platform::KindRegistry& reg) {
    reg.add<ob_dano_draw_hero>("ob_dano_draw_hero");
    reg.add<ob_dano_draw_inimigo>("ob_dano_draw_inimigo");
    // A popup holds a reference to its look, so the factory must pass an object that outlives it;
    // the number_looks constants last for the whole run.
    heal_popup =
        reg.add_raw("ob_hp_up_draw", platform::no_kind, [] { return std::make_unique<StatPopup>(number_looks::healed); });
    gauge_popup =
        reg.add_raw("ob_sp_up_draw", platform::no_kind, [] { return std::make_unique<StatPopup>(number_looks::gauge); });
    reg.add<ob_dano_draw_hero_old>("ob_dano_draw_hero_old");
    reg.add<ob_hero_levelup_draw>("ob_hero_levelup_draw");
}

}  // namespace game
