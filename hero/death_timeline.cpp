// The death veil, the death timeline that opens the game-over screen, and the respawn request.
#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/room_change_hooks.hpp"
#include "core/view_fill.hpp"
#include "hero/death.hpp"
#include "hero/death_lights.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

// The camp of each region. The third region's loading room leaves global.map_stage alone, so a death there
// gets up in the camp of the region entered before. Each point stands on its camp's floor: the second camp's
// floor lies at 830, where its exits land the hero too.
constexpr std::array<RespawnRow, 2> respawn_table{{
    {1, "ro_load_stage_1_lobby", "ro_stage_1_lobby", 382, 832},
    {2, "ro_load_stage_2_lobby", "ro_stage_2_lobby", 3112, 830},
}};

bool no_loading_room() { return global.load == 0; }

}  // namespace

std::optional<RespawnRow> respawn_row(double map_stage) {
    for (const RespawnRow& row : respawn_table)
        if (row.map_stage == map_stage) return row;
    return std::nullopt;
}

DeathHooks& death_hooks() {
    static DeathHooks hooks;
    return hooks;
}

void arm_respawn_request() {
    if (auto* timeline = platform::World::current().first<ob_hero_morte_transition>())
        timeline->set_timer(ob_hero_morte_transition::timer_respawn, ob_hero_morte_transition::respawn_delay);
}

// ---------------------------------------------------------------- the veil

void ob_hero_morte_control::on_create() {
    depth = veil_depth;
    world().create<ob_hero_morte_transition>(x, y, "MENU");
    alpha = 0;
}

// After the game controller has set the music's volume for this frame, so the duck holds while the veil lives.
void ob_hero_morte_control::on_step() {
    if (global.bgm_ligado == "true" && global.bgm_volume > ducked_gain)
        world().audio().set_emitter_gain(global.bgm, ducked_gain);
    if (!no_loading_room()) {
        alpha = 0;
    } else if (alpha < veil_max) {
        alpha += veil_step;
    }
}

void ob_hero_morte_control::on_draw() {
    if (no_loading_room()) fill_view(platform::c_white, alpha);
}

void ob_hero_morte_control::on_room_end() { world().destroy(*this); }

// ---------------------------------------------------------------- the timeline

void ob_hero_morte_transition::on_create() {
    alpha = 0;
    efeito = 0;
    set_timer(timer_game_over, game_over_frames);
    set_timer(timer_particles, particles_frames);
}

void ob_hero_morte_transition::on_step() {
    alpha = no_loading_room() ? alpha + fade_step : 0;
    if (efeito == 1) {
        const platform::View& v = world().view();
        world().create_depth<ob_effect_gameover>(v.x + fx::uniform(0, v.w), v.y + particle_y, depth - 1);
    }
}

void ob_hero_morte_transition::on_draw() {
    if (no_loading_room()) fill_view(platform::c_white, alpha);
}

void ob_hero_morte_transition::on_alarm(int n) {
    const platform::View& v = world().view();
    if (n == timer_particles) {
        efeito = 1;
    } else if (n == timer_game_over) {
        death_hooks().open_game_over(v.x, v.y);
    } else if (n == timer_respawn) {
        request_respawn();
    }
}

// With no camp for the region the request is not made and the timeline stays.
void ob_hero_morte_transition::request_respawn() {
    const std::optional<RespawnRow> row = respawn_row(global.map_stage);
    if (!row || !change_room_through(row->loading_room, row->camp)) return;
    global.hero_pos_x = row->x;
    global.hero_pos_y = row->y;
    global.hero = platform::kind<ob_hero_morte_levantando>();
    world().destroy(*this);
}

}  // namespace game
