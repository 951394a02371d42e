/*
 * Runs the save portal from the hero's interaction until its light column appears. interact()
 * starts the scene, heals the hero and walks him in, and 50 frames later the chapters window
 * opens; from there depart() starts a chain of three alarms, while stay() ends the scene. As long
 * as cena_teleporte is 1, on_step stops the hero at the portal and, once the light exists, lifts
 * him and the companion's actor. The alarms depend on their order: the light made by the last
 * plays the tremor stream opened by the first.
 */
#include "world/portal.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/later_timer.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "world/platforms_hazard_hooks.hpp"
#include "world/portal_journey.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double glow_dy = -5, glow_front_dx = -2;
constexpr double glow_period = 4, glow_front_period = 8;
constexpr double glow_max = 0.5;
constexpr const char* tremor_stream_file = "sfx_gate_tremor_open.ogg";

void draw_glow(const Instance& at, std::string_view sprite, double dx, double period) {
    platform::Renderer& r = at.world().renderer();
    r.set_blend_mode(platform::BlendMode::additive);
    draw_sprite_ext(fx::sprite(sprite), 0, at.x + dx, at.y + glow_dy, 1, 1, 0, platform::c_white,
                    wave(0, glow_max, period, 0));
    // The blend mode is renderer state, so without this line whatever is drawn next would be
    // additive too.
    r.set_blend_mode(platform::BlendMode::normal);
}

// The loading room releases every stream, so each departure opens the tremor again.
void open_tremor_stream() {
    World& w = World::current();
    // The old handle is destroyed before it is overwritten. A file that is not found leaves
    // no_sound, so the next departure has nothing to destroy.
    if (global.sfx_gate_tremor_open != platform::no_sound) w.audio().stream_destroy(global.sfx_gate_tremor_open);
    const std::filesystem::path path = platform::working_directory().path_of(tremor_stream_file);
    global.sfx_gate_tremor_open = path.empty() ? platform::no_sound : w.audio().stream_create(path.string());
}

// The companion steps aside for its scene actor, where the actor exists in this game.
void companion_to_actor() {
    World& w = World::current();
    const platform::KindId companion = kinds_above().companion, actor = kinds_above().companion_actor;
    if (companion == platform::no_kind || actor == platform::no_kind) return;
    if (Instance* c = w.first(companion)) {
        // The actor takes the companion's place and depth, so it has to be created while the
        // companion still exists.
        w.create_depth(actor, c->x, c->y, c->depth);
        w.destroy(*c);
    }
}

}  // namespace

void sc_hero_teleport(const std::string& room, const std::string& load_room, double x, double y) {
    global.prox_room = room;
    global.prox_load_room = load_room;
    global.hero_pos_x = x;
    global.hero_pos_y = y;
}

// ---------------------------------------------------------------- icon and front piece

platform::SpriteName ob_portal_icon::default_picture() const { return platform::SpriteName{"sp_portal_icon"}; }

void ob_portal_save_frente::on_draw() {
    draw_self();
    if (luz == 1) draw_glow(*this, "sp_portal_save_brilho_frente", glow_front_dx, glow_front_period);
}

// ---------------------------------------------------------------- the portal

void ob_portal_save::on_create() {
    icon = world().create_depth<ob_portal_icon>(x + icon_dx, y + icon_dy, depth - 1)->id();
}

void ob_portal_save::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_interact: return interact();
        case timer_chapters:
            global.cutscene = 0;
            portal_hooks().open_chapters_window();
            return;
        case timer_departure_1:
            sc_camera_alvo(kind(), camera_dx, 0);
            open_tremor_stream();
            // Timer 1 is armed from timer 0's alarm. A higher-numbered timer set there would still
            // count down in the same pass, hence arm_later_timer in place of set_timer.
            arm_later_timer(*this, timer_departure_2, 1);
            return;
        case timer_departure_2:
            global.menu_tela = 0;
            w.destroy(icon);
            icon = platform::noone;
            companion_to_actor();
            arm_later_timer(*this, timer_departure_3, light_frames);
            return;
        case timer_departure_3: {
            const Instance* hero = the_hero();
            w.create_depth<ob_portal_save_luz>(x, y + light_below, hero ? hero->depth - 1 : depth - 1);
            return;
        }
        default: return;
    }
}

void ob_portal_save::interact() {
    sc_cutscene_start();
    cena_teleporte = 1;
    global.menu_tela = 0;
    sc_camera_alvo(kind(), camera_dx, 0);
    if (HeroBody* hero = the_hero()) {
        const double run = hero->running_speed();
        // A hero exactly at the portal counts as coming from the left. With the portal at x 300, a
        // hero at 260 faces right and moves at +run, one at 340 faces left at -run; walk_in_stop()
        // reads the direction back from image_xscale.
        const bool from_left = hero->x <= x;
        hero->image_xscale = from_left ? 1 : -1;
        hero->xvel = from_left ? run : -run;
        hero->sprite_index = global.hero_sp_correr_arma;
    }
    global.hero_hp = global.hero_hp_max;
    global.status_negativo = "nenhum";
    hazard_silent_heal_flash(x, y, depth - 1);
    fx::play(global.sfx_portal_save_open);
    set_timer(timer_chapters, chapters_frames);
}

void ob_portal_save::depart() {
    cena_teleporte = 1;
    set_timer(timer_departure_1, 1);
}

void ob_portal_save::stay() { cena_teleporte = 0; }

void ob_portal_save::walk_in_stop() {
    HeroBody* hero = the_hero();
    if (!hero) return;
    const bool right = hero->image_xscale > 0;
    // Tests for reached or passed, as a run can step over x: with the portal at 300, a hero going
    // from 297 to 302 stops at 302.
    if ((right && hero->x >= x) || (!right && hero->x <= x)) {
        hero->xvel = 0;
        hero->sprite_index = global.hero_sp_parado_arma;
    }
}

void ob_portal_save::float_hero() {
    World& w = world();
    if (!w.exists<ob_portal_save_luz>()) return;
    if (HeroBody* hero = the_hero()) {
        hero->yvel -= float_per_frame;
        hero->sprite_index = global.hero_sp_pulo_arma;
    }
    const platform::KindId actor = kinds_above().companion_actor;
    if (actor == platform::no_kind) return;
    w.for_each(actor, [&](Instance& a) {
        // The goal lies 40 above the actor's own height and rises with it, so gap is at least 40
        // and the divisions below are defined. With 30 still to go sideways, gap is 50 and the
        // step of 2 becomes 1.2 across and 1.6 up.
        const double tx = x + camera_dx, ty = a.y - companion_rise;
        const double gap = std::hypot(tx - a.x, ty - a.y);
        if (gap <= companion_step) {
            a.x = tx;
            a.y = ty;
        } else {
            a.x += (tx - a.x) / gap * companion_step;
            a.y += (ty - a.y) / gap * companion_step;
        }
    });
}

void ob_portal_save::on_step() {
    World& w = world();
    HeroBody* hero = the_hero();
    if (cena_teleporte == 0 && hero) {
        if (auto* i = dynamic_cast<ob_portal_icon*>(w.find(icon))) i->in_reach = fx::box_gap(*this, *hero) <= icon_near;
    }
    if (cena_teleporte == 1) {
        walk_in_stop();
        // Comes after walk_in_stop(), which would otherwise put the standing sprite back over the
        // jump sprite.
        float_hero();
    }
}

void ob_portal_save::on_draw() {
    draw_self();
    const HeroBody* hero = the_hero();
    const bool near = hero && fx::box_gap(*this, *hero) <= global.npc_distancia;
    if (near) draw_glow(*this, "sp_portal_save_brilho", 0, glow_period);
    // The front pieces measure no distance themselves; their on_draw() goes by the luz written
    // here.
    world().for_each<ob_portal_save_frente>([near](ob_portal_save_frente& f) { f.luz = near ? 1 : 0; });
}

}  // namespace game
