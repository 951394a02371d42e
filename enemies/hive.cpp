/*
 * Runs the hive, an enemy that stays put and sends out bees. While the hero is near, state_espera
 * counts timer down, sets cria_abelha and arms release_timer; release then launches three bees or
 * one wasp, if there is room for them, and starts the next count. Each bee carries the hive's id
 * in comeia, which is how own_bees tells its own from another hive's.
 */
#include "enemies/hive.hpp"

#include <array>

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "enemies/bee.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct Launch {
    double dx, vx, vy;
};
// Three bees fan out: one to the left, one straight down, one to the right, all falling at 0.5.
// The lone wasp falls twice as fast.
constexpr std::array<Launch, 3> bee_launches{{{-10, -0.5, 0.5}, {0, 0, 0.5}, {10, 0.5, 0.5}}};
constexpr Launch wasp_launch{0, 0, 1};
constexpr double mouth_below = 10;

template <class Bee>
void launch(const ob_comeia& hive, const Launch& l) {
    hive.world().create_depth<Bee>(hive.x + l.dx, hive.y + mouth_below, hive.depth - 1, [&](platform::Instance& i) {
        auto& bee = static_cast<Bee&>(i);
        bee.launch_xvel = l.vx;
        bee.launch_yvel = l.vy;
        bee.comeia = hive.id();
    });
}

}  // namespace

void ob_comeia::on_create() {
    enemy_body::on_create();
    // Only the first wait is drawn at random; release sets next_period for those that follow.
    timer_max = fx::pick(fx::any(100, 200, 300, 400, 500));
    timer = timer_max;
    cria_abelha = 0;
    read_kind_row();
    sp_parado = sp_correndo = sp_dano = sp_dano_2 = sp_dano_chao = sprite_index = fx::sprite("sp_comeia");
}

// Walks the living bees instead of keeping a tally, so a dead bee frees its place without having
// to report back.
int ob_comeia::own_bees() const {
    int n = 0;
    world().for_each<ob_ini_08>([&](ob_ini_08& bee) { n += bee.comeia == id() ? 1 : 0; });
    return n;
}

void ob_comeia::on_alarm(int n) {
    if (n == release_timer)
        release();
    else
        enemy_body::on_alarm(n);
}

void ob_comeia::release() {
    const bool wasp = chance(wasp_percent);
    const int count = wasp ? 1 : static_cast<int>(bee_launches.size());
    // A batch goes out whole or not at all: with two places left, three bees stay in while a wasp
    // may leave. The wait starts over either way.
    if (own_bees() + count <= max_bees) {
        if (wasp)
            launch<ob_ini_10>(*this, wasp_launch);
        else
            for (const Launch& l : bee_launches) launch<ob_ini_08>(*this, l);
    }
    timer_max = next_period;
    timer = next_period;
    cria_abelha = 0;
}

void ob_comeia::end_hurt() {
    drop_fragment();
    enemy_body::end_hurt();
}

void ob_comeia::drop_fragment() {
    const double fx_x = x + fx::uniform(-fragment_spread, fragment_spread);
    if (auto* piece = world().create_depth<ob_stage_1_ped_chao>(fx_x, y, depth - 1))
        piece->sprite_index = fx::sprite("sp_stage_2_comeia_ped");
}

// The hive has no pause of its own: it only holds its countdown while the world is frozen.
void ob_comeia::on_step() {
    if (state == EnemyState::espera) {
        if (global.cutscene == 0 && global.gate_batle == 0 && global.pausa == 0) state_espera();
    } else if (state == EnemyState::levando_dano) {
        sc_ini_state_levando_dano();
    } else if (state == EnemyState::morrendo) {
        drop_fragment();
        sc_ini_state_morrendo();
    }
    // Death waits while hero_especial is set. The order of these two lines matters as well: an hp
    // of 1 is rounded to 0 below, and the next step's check turns that into morrendo.
    if (global.hero_especial == 0 && hp <= 0) state = EnemyState::morrendo;
    if (hp <= 1) hp = 0;
    if (image_alpha < 1) image_alpha += 0.005;
}

void ob_comeia::state_espera() {
    const HeroBody* hero = the_hero();
    // Out of range the countdown stops where it is and does not start over. A release already
    // armed still comes, as it runs on its own alarm.
    if (hero && fx::box_gap(*this, *hero) <= distancia_segue) {
        timer -= 1;
        if (timer <= 0) {
            cria_abelha = 1;
            // The timer stays at or below 0 until release resets it, so this is reached every
            // step; without the check the delay would start again each time and never end.
            if (!timer_running(release_timer)) set_timer(release_timer, release_delay);
        }
    }
    // Breathing, quickening to a throb just before a release.
    const double period = cria_abelha == 1 ? 0.4 : 2;
    // The two ranges run opposite ways, so the hive is at its widest when it is at its lowest.
    image_xscale = wave(0.9, 1, period, 0);
    image_yscale = wave(1, 0.9, period, 0);
}

// Its bar stands below it and its trail catches up faster; it shows no collect-gate mark.
void ob_comeia::draw_health_bar() {
    const double h = fx::drawn_height(*this);
    // Each draw closes the same share of the gap that is left, so the trail moves fast at first
    // and slows as it nears hp.
    draw_hp += (hp - draw_hp) * bar_trail_rate;
    draw_enemy_bar(x - 50, y + h - 40, draw_hp, hp, hp_max);
    draw_enemy_name(x, y + h - 60, name, lv);
}

}  // namespace game
