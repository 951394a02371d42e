/*
 * Pays out and removes a dying enemy, and runs the label that shows its experience.
 * sc_ini_morrendo_fim drives it: outside a cutscene, and unless the abyss took the enemy, it
 * scatters loot, adds experience, creates the label and steps the hunt. The wave and gate counts
 * follow whatever the cause of death, then come the explosion, the removal and the kill record.
 * The roll functions draw from the generator they are given and touch neither the enemy nor the
 * globals.
 */
#include "enemies/enemy_rewards.hpp"

#include <array>

#include "core/draw_text_outline.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "core/play_controller.hpp"
#include "enemies/collect_gate.hpp"
#include "items/bag.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "menus/mission_hud.hpp"
#include "platform/runtime/world.hpp"
#include "world/placed_kinds.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// An entry is drawn by its index, so a repeated number is a weight: 1, 2 and 3 hold two places of
// seven here, 4 holds one. With gold_counts added, a scatter makes 2 to 9 pickups.
constexpr std::array<int, 7> mixed_counts{1, 1, 2, 2, 3, 3, 4};
constexpr std::array<int, 8> gold_counts{1, 1, 2, 2, 3, 3, 4, 5};
constexpr double drop_roll_percent = 30;
struct SlotChance {
    int slot;
    double percent;
};
// Each percent is a fresh roll made only when the slots before it missed, so the order matters:
// slot 5 takes 12 in 100 of the 94 that slot 6 leaves, about 11.3. About 22 cascades in 100 miss
// all six and drop nothing.
constexpr std::array<SlotChance, 6> drop_cascade{{{6, 6}, {5, 12}, {4, 19}, {3, 25}, {2, 31}, {1, 37}}};
constexpr int max_mission_huds = 5;
constexpr double mission_hud_refresh = 300;

template <std::size_t N>
int pick(const std::array<int, N>& values, platform::Random& random) {
    return values[static_cast<std::size_t>(random.integer(static_cast<std::int64_t>(N) - 1))];
}

platform::KindId slot_kind(const enemy_body& e, int slot) {
    const std::array<platform::KindId, 6> slots{e.item_1, e.item_2, e.item_3, e.item_4, e.item_5, e.item_6};
    // Slot 0 is the roll's answer for no drop; the range test keeps 0 - 1 from wrapping into a
    // huge index.
    return slot >= 1 && slot <= 6 ? slots[static_cast<std::size_t>(slot - 1)] : platform::no_kind;
}

void scatter_loot(enemy_body& e) {
    World& w = e.world();
    platform::Random& random = w.random();
    const platform::KindId crystal = platform::kind<ob_cristal>(), gold = platform::kind<ob_gold>();
    auto scatter = [&](platform::KindId pickup) {
        constexpr std::array<double, 3> offsets{0, 30, -30};
        const double px = e.x + offsets[static_cast<std::size_t>(random.integer(2))];
        w.create_depth(pickup, px, e.y - 50, e.depth);
    };
    for (int i = roll_mixed_pickups(random); i > 0; --i) scatter(random.integer(1) == 0 ? crystal : gold);
    for (int i = roll_gold_pickups(random); i > 0; --i) scatter(gold);
    const platform::KindId dropped = slot_kind(e, roll_drop_slot(random));
    // An empty slot may hold no_kind, the field's default, or ob_null, so both are turned away.
    if (dropped != platform::no_kind && dropped != platform::kind<ob_null>()) create_drop(dropped, e.x, e.y, 0);
}

bool hunt_running(std::size_t i) {
    return i < global.item_missao_hunt.size() && i < global.item_missao_hunt_max.size() &&
           global.item_missao_hunt[i] < global.item_missao_hunt_max[i];
}

// A counted kill refreshes this hunt's mission window, or, when none shows, brings up those of every running
// hunt the player carries (five at most).
void hunt_step(const enemy_body& e) {
    // Tested before the cast, which would turn -1 into a huge index.
    if (e.ini_id < 0) return;
    const auto id = static_cast<std::size_t>(e.ini_id);
    if (!sc_inv_missao_check(e.item_missao) || !hunt_running(id)) return;
    World& w = e.world();
    if (w.first<ob_janela_missao_hud>()) {
        w.for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) {
            if (h.missao_id == e.ini_id) h.timer = mission_hud_refresh;
        });
    } else {
        int shown = 0;
        for (std::size_t i = 2; i < global.item_missao_hunt.size() && shown < max_mission_huds; ++i) {
            if (!hunt_running(i) || i >= global.item_missao_hunt_item.size()) continue;
            if (!sc_inv_missao_check(global.item_missao_hunt_item[i])) continue;
            const auto n = static_cast<double>(i);
            w.create(platform::kind<ob_janela_missao_hud>(), w.view().x, w.view().y, "HUD",
                     [n](Instance& h) { static_cast<ob_janela_missao_hud&>(h).missao_id = n; });
            ++shown;
        }
    }
    // Raised last, since hunt_running reads the same count for the windows above: at 9 of 10 the
    // hunt still counts as running during the final kill, which then makes it 10, and later kills
    // return early.
    global.item_missao_hunt[id] += 1;
}

}  // namespace

int roll_mixed_pickups(platform::Random& random) { return pick(mixed_counts, random); }
int roll_gold_pickups(platform::Random& random) { return pick(gold_counts, random); }

int roll_drop_slot(platform::Random& random) {
    if (!(random.real(100) < drop_roll_percent)) return 0;
    for (const SlotChance& c : drop_cascade)
        if (random.real(100) < c.percent) return c.slot;
    return 0;
}

void sc_ini_morrendo_fim(enemy_body& self) {
    World& w = self.world();
    self.xvel = 0;
    self.yvel = 0;
    if (global.cutscene == 0 && self.morte_abismo == 0) {
        // An enemy overlapping the ground drops no loot but still pays its experience and hunt
        // step.
        const bool in_ground = w.place_meeting(self, self.x, self.y, platform::kind<ob_chao>()) != nullptr;
        if (w.room() != "ro_skill" && !in_ground && global.gate_batle == 0) scatter_loot(self);
        global.hero_xp += self.xp;
        const double xp = self.xp;
        w.create_depth<ob_ini_exp_draw>(self.x, self.y - 120, self.depth,
                                        [xp](Instance& i) { static_cast<ob_ini_exp_draw&>(i)._xp = xp; });
        hunt_step(self);
    }
    // Only the battle's own enemies count for its waves: one already standing in the arena is no part of them.
    if (global.gate_batle == 1 && self.wave_made == 1) global.cristal_gate_ini -= 1;
    // Stands outside the reward block, as the wave count does, so a target lost to the abyss still
    // counts for the collect gates.
    if (self.ini_alvo == 1 && global.gate_batle == 0)
        w.for_each<ob_cristal_gate_colect>([](ob_cristal_gate_colect& gate) { gate.ini_cont += 1; });
    fx::create(platform::kind<ob_explosao_inimigo>(), self.x, self.y - 50, self.depth);
    // Copied before the destroy so that self is not read after it; an enemy with map_id 0 leaves
    // no kill record.
    const int map_id = self.map_id;
    w.destroy(self);
    if (PlayController* pc = play_controller(); pc && map_id != 0) pc->record_kill(map_id);
}

// ---------------------------------------------------------------- the experience label

void ob_ini_exp_draw::on_create() {
    platform::Random& random = world().random();
    constexpr std::array<double, 3> weights{0.2, 0.3, 0.4};
    peso = weights[static_cast<std::size_t>(random.integer(2))];
    yvel = random.integer(1) == 0 ? -2 : -1;
    const HeroBody* hero = the_hero();
    if (hero) depth = hero->depth - 1;
    xvel = hero && hero->x < x ? 2 : -2;
    set_timer(0, 140);
    set_timer(1, 20);
}

void ob_ini_exp_draw::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
    // peso is cleared too, or on_step would keep adding it to yvel and the label would move again.
    if (n == 1) xvel = yvel = peso = 0;
}

void ob_ini_exp_draw::on_step() {
    yvel += peso / 2;
    x += xvel;
    y += yvel;
    // From 1.8 the label shrinks to normal size in 80 steps and holds it for the rest of its life.
    scala = std::max(1.0, scala - 0.01);
}

void ob_ini_exp_draw::on_draw() {
    if (global.cutscene != 0) return;
    fx::TextStyle style(global.font_large, platform::HAlign::center, platform::VAlign::middle);
    const platform::Color top = platform::make_color_rgb(225, 119, 240);
    const platform::Color bottom = platform::make_color_rgb(126, 4, 160);
    const platform::Color outline = platform::make_color_rgb(58, 58, 58);
    draw_text_outline_transformed_colour(x, y, "+" + std::to_string(static_cast<long long>(_xp)) + " XP", 1.5, outline,
                                         outline, scala, scala, top, top, bottom, bottom, alpha);
}

}  // namespace game
