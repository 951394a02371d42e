/*
 * Plays the scene in which a crystal's aura flies to the companion. Timers armed together in
 * on_create set the parar and seguir flags that the aura's step reads: it drifts, stops and
 * releases pieces, then heads for the point companion_mouth gives. The pieces hover, are flung out
 * and home in on that same point, and both leave afterimages that copy their look. finish()
 * returns the companion to following the hero and, by the state of the globals, hands on to the
 * captain, the wave battle's end or normal play.
 */
#include "enemies/crystal_aura.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "core/npc_icon.hpp"
#include "core/kinds_above.hpp"
#include "core/translation.hpp"
#include "enemies/crystal_break.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"
#include "story/companion_comment.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;

constexpr double mouth_ahead = 40, mouth_above = 40;
constexpr std::array<double, 5> light_speeds{8, 9, 10, 11, 13};
constexpr double piece_spread = 50;
constexpr double afterimage_spread = 15;
constexpr int afterimage_every = 2;
constexpr double piece_bob = 0.1, piece_bob_height = 10;
constexpr double piece_glow_step = 0.02, piece_glow_max = 0.9;
constexpr double piece_fling_speed = 15;
constexpr double piece_afterimage_alpha = 0.6;
constexpr double captain_icon_dx = -25, captain_icon_above = 60;

// The talk icon over the captain for each control layout (global.mostrar_botoes 0, 1, 2).
constexpr std::array<std::string_view, 3> captain_icons{"sp_npc_icon_gamepad", "sp_npc_icon_tap",
                                                        "sp_npc_icon_keybord"};

// Moves straight toward the point by at most `speed`, landing on it rather than passing it.
void step_towards(Instance& self, double tx, double ty, double speed) {
    const double dx = tx - self.x, dy = ty - self.y;
    const double gap = std::hypot(dx, dy);
    // This also catches a gap of 0, which would otherwise be a division by zero below. For an
    // offset of 30, 40 the gap is 50, and a speed of 10 moves 6 and 8.
    if (gap <= speed) {
        self.x = tx;
        self.y = ty;
        return;
    }
    self.x += dx / gap * speed;
    self.y += dy / gap * speed;
}

ob_riza* companion() { return platform::World::current().first<ob_riza>(); }

// The prologue's crystal sends the player back to the captain: his talk icon for the current controls, and he
// is the one who speaks next.
void hand_back_to_captain() {
    platform::World& w = platform::World::current();
    const platform::KindId captain_kind = kinds_above().captain;
    Instance* captain = captain_kind == platform::no_kind ? nullptr : w.first(captain_kind);
    // Without a captain in the room nothing changes, npc_select and t_cont included.
    if (!captain) return;
    // Checked before the cast: the settings file may hold any number.
    const double layout = global.mostrar_botoes;
    // A negative, too large or NaN value fails this test and falls back to the first icon; a
    // fraction such as 1.7 is cut to 1.
    const bool known = layout >= 0 && layout < static_cast<double>(captain_icons.size());
    const platform::SpriteId icon_picture = fx::sprite(captain_icons[known ? static_cast<std::size_t>(layout) : 0]);
    // Measured from the captain's drawn height, so the icon clears his head at whatever scale he
    // is drawn.
    const double icon_y = captain->y - fx::drawn_height(*captain) - captain_icon_above;
    const platform::KindId icon_kind = npc_icon_kinds()[static_cast<std::size_t>(NpcIcon::captain)];
    if (Instance* made = w.create(icon_kind, captain->x + captain_icon_dx, icon_y, "Instances")) {
        made->sprite_index = icon_picture;
        if (auto* icon = dynamic_cast<ob_npc_icon_parent*>(made)) icon->sp_default = icon_picture;
    }
    global.npc_select = "ob_npc_03";
    global.t_cont = 1;
    captain->set_field("falar", 1.0);
}

}  // namespace

bool companion_mouth(double& x, double& y) {
    const ob_riza* riza = companion();
    // On false, x and y are left as they were, so callers must test the result before using the
    // point.
    if (!riza) return false;
    // The offset follows the facing: with the companion at 300, 200 and a facing of -1, the point
    // is 260, 160.
    x = riza->x + mouth_ahead * fx::facing(*riza);
    y = riza->y - mouth_above;
    return true;
}

// ---------------------------------------------------------------- the aura

void ob_effect_cristal_aura::on_create() {
    sc_cutscene_start();
    platform::Audio& audio = world().audio();
    if (global.bgm_stage_1 != platform::no_sound) audio.stop(global.bgm_stage_1);
    fx::play(global.sfx_item_secret);
    parar = seguir = 0;
    // The whole timeline is counted from the break, so that no step is a frame early for having been set by an
    // earlier timer of the same frame.
    set_timer(timer_afterimage, 1);
    set_timer(timer_stop, stop_at);
    set_timer(timer_follow, follow_at);
    set_timer(timer_complete, complete_at);
    set_timer(timer_victory, victory_at);
    set_timer(timer_end, end_at);
    // The aura starts upward, and on_step adds sink to yvel each step until parar is set.
    yvel = -2;
    const HeroBody* hero = the_hero();
    // A hero on the left makes it drift right at 1; a hero on the right, or none at all, makes it
    // drift left at 2.
    xvel = hero && hero->x < x ? 1 : -2;
    // Each new sparkle sends every sparkle in the room off again, older ones included.
    const platform::KindId sparkle = platform::kind<ob_efeito_brilho>();
    // The sparkles come last, so a missing sparkle kind costs nothing but the sparkles.
    if (sparkle == platform::no_kind) return;
    for (int i = 0; i < sparkles; ++i) {
        fx::create(sparkle, x, y, depth);
        world().for_each(sparkle, [](Instance& s) { s.set_motion(fx::uniform(1, 2), fx::uniform(0, 360)); });
    }
}

void ob_effect_cristal_aura::on_step() {
    // Once parar is 1 the speeds are zeroed before they are added, leaving the flight to the
    // companion as the only movement.
    if (parar == 0)
        yvel += sink;
    else
        xvel = yvel = 0;
    x += xvel;
    y += yvel;
    double tx = 0, ty = 0;
    // With no companion in the room the aura stays where it stopped, and the timers still carry
    // the scene to its end.
    if (seguir == 1 && companion_mouth(tx, ty)) step_towards(*this, tx, ty, flight_speed);
    // The flight sound is started again whenever it is found silent, so it lasts until finish()
    // stops it and destroys the aura.
    if (!fx::playing(global.sfx_item_secret_voando) && global.sfx_item_secret_voando != platform::no_sound)
        world().audio().play(global.sfx, global.sfx_item_secret_voando, true);
}

void ob_effect_cristal_aura::on_alarm(int n) {
    platform::World& w = world();
    // Looked up afresh for each alarm and tested before use, since the companion may be absent.
    ob_riza* riza = companion();
    switch (n) {
    case timer_afterimage:
        make_afterimage(*this, x + fx::uniform(-afterimage_spread, afterimage_spread),
                        y + fx::uniform(-afterimage_spread, afterimage_spread), depth);
        set_timer(timer_afterimage, afterimage_every);
        break;
    case timer_stop:
        parar = 1;
        for (int i = 0; i < pieces; ++i)
            w.create_depth<ob_effect_cristal_aura_ped>(x + fx::uniform(-piece_spread, piece_spread),
                                                       y + fx::uniform(-piece_spread, piece_spread), depth);
        break;
    case timer_follow:
        seguir = 1;
        if (riza) {
            // The companion flashes and takes the camera just as the aura sets off toward it.
            riza->pisca = 1;
            sc_camera_alvo(*riza, 0, 0);
        }
        break;
    case timer_complete:
        fx::play(global.sfx_cristal_complete);
        break;
    case timer_victory:
        fx::play(global.sfx_riza_vitory);
        if (riza) riza->state = RizaState::vitoria;
        break;
    case timer_end:
        finish();
        break;
    default:
        break;
    }
}

// Frame 630: the companion follows the hero again, and either the wave battle's end takes over or the scene ends.
void ob_effect_cristal_aura::finish() {
    platform::World& w = world();
    if (ob_riza* riza = companion()) riza->state = RizaState::seguir_hero;
    if (global.sfx_item_secret_voando != platform::no_sound) w.audio().stop(global.sfx_item_secret_voando);
    // Only the prologue sends the player back to the captain; this comes in addition to the battle
    // or scene ending below.
    if (global.cena[0] == 0) {
        hand_back_to_captain();
        sc_balao_comentario(text("Volte e fale com o capitão!"));
    }
    const WaveGateHandOver& hand_over = wave_gate_hand_over();
    if (global.gate_batle == 1) {
        // In a wave battle the callback receives the aura's position and sc_cutscene_end is not
        // called here. This must run before the aura is destroyed.
        if (hand_over.end_battle) hand_over.end_battle(w, x, y);
    } else {
        sc_cutscene_end();
        global.camera_alvo = CameraTarget{platform::noone, global.hero};
    }
    w.destroy(*this);
}

// ---------------------------------------------------------------- the pieces

void ob_effect_cristal_aura_ped::on_create() {
    image_speed = 0;
    image_index = static_cast<double>(world().random().integer(4));
    alpha = 0;
    parado = 1;
    voar = rastro = 0;
    // The starting height is kept as the floor of the hover.
    pos_y = y;
    set_timer(timer_fling, hover_frames);
    sc_effect_ring(*this);
}

void ob_effect_cristal_aura_ped::on_step() {
    if (parado == 1) {
        // The piece rises at 0.1 from its starting height and turns back once it is more than 10
        // px above it, about 100 steps each way.
        if (y >= pos_y) vspeed = -piece_bob;
        if (y < pos_y - piece_bob_height) vspeed = piece_bob;
        // The glow gains 0.02 a step and reaches its ceiling of 0.9 after 45 steps.
        alpha = std::min(piece_glow_max, alpha + piece_glow_step);
    } else {
        double tx = 0, ty = 0;
        // The fling's speed is cleared every step here, so nothing but step_towards moves a homing
        // piece.
        hspeed = vspeed = 0;
        if (companion_mouth(tx, ty)) step_towards(*this, tx, ty, ob_effect_cristal_aura::flight_speed);
    }
    if (voar == 1) {
        // parado is still 1 during the fling, so from the next step the hover branch again
        // overrides vspeed at or below the starting height and above the bob's top, while hspeed
        // carries on.
        set_motion(piece_fling_speed + world().random().real(1), world().random().real(180));
        // The two timers are armed together: homing starts after flung_frames, and timer_gone
        // removes a piece that has not reached the companion homing_frames later.
        if (!timer_running(timer_home)) {
            set_timer(timer_home, flung_frames);
            set_timer(timer_gone, flung_frames + homing_frames);
        }
        rastro = 1;
        // Cleared at once, so one alarm gives one fling.
        voar = 0;
        set_timer(timer_afterimage, 1);
    }
    // Touching the companion ends a piece in any phase, hovering and flung ones included.
    if (const ob_riza* riza = companion(); riza && world().overlaps(*this, *riza)) world().destroy(*this);
}

void ob_effect_cristal_aura_ped::on_alarm(int n) {
    switch (n) {
    case timer_fling:
        voar = 1;
        break;
    case timer_home:
        // This switches on_step from hovering to homing.
        parado = 0;
        sc_effect_ring(*this);
        break;
    case timer_afterimage:
        // The trail starts with the fling and then arms itself again every 2 frames for the rest
        // of the piece's life.
        if (rastro == 1) {
            if (auto* a = make_afterimage(*this, x, y, depth + 1)) a->image_alpha = piece_afterimage_alpha;
            set_timer(timer_afterimage, afterimage_every);
        }
        break;
    case timer_gone:
        world().destroy(*this);
        break;
    default:
        break;
    }
}

void ob_effect_cristal_aura_ped::on_draw() {
    draw_self();
    // A cyan silhouette laid over the normal picture at the growing alpha makes the glow.
    fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale,
                        platform::make_color_rgb(0, 255, 255), alpha);
}

// ---------------------------------------------------------------- afterimages

ob_effect_cristal_aura_rastro* make_afterimage(const Instance& source, double x, double y, double depth) {
    auto* a = source.world().create_depth<ob_effect_cristal_aura_rastro>(x, y, depth);
    // Callers get null when nothing could be created and must check before changing the copy.
    if (!a) return nullptr;
    a->sprite_index = source.sprite_index;
    a->image_index = source.image_index;
    a->image_xscale = source.image_xscale;
    a->image_yscale = source.image_yscale;
    a->image_angle = source.image_angle;
    return a;
}

void ob_effect_cristal_aura_rastro::on_create() { image_speed = 0; }

void ob_effect_cristal_aura_rastro::on_step() {
    // image_alpha only measures the remaining life here. on_draw uses the fixed drawn_alpha, so
    // the copy keeps its strength and then vanishes; one started at 0.6 simply goes sooner than
    // one started at 1.
    image_alpha -= fade;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_effect_cristal_aura_rastro::on_draw() {
    fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white,
                        drawn_alpha);
}

// ---------------------------------------------------------------- absorption lights

void ob_effect_riza_luzes_absorcao::on_create() { image_alpha = 1; }

void ob_effect_riza_luzes_absorcao::on_step() {
    platform::Random& random = world().random();
    double tx = 0, ty = 0;
    // The speed is drawn anew each step, so the lights jitter on their way in. The size() - 1
    // bound keeps the index inside the five speeds.
    if (companion_mouth(tx, ty))
        step_towards(*this, tx, ty, light_speeds[static_cast<std::size_t>(random.integer(light_speeds.size() - 1))]);
    // Losing 0.01 or 0.02 a step from a start of 1, a light lasts between about 50 and 100 steps,
    // whether or not it reaches the companion.
    image_alpha -= random.integer(1) == 0 ? 0.01 : 0.02;
    if (image_alpha < 0) world().destroy(*this);
}

}  // namespace game
