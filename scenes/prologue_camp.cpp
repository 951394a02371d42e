// The trip to the first camp and the camp talk whose reward window ends the prologue.
#include <algorithm>
#include <array>

#include "core/camera.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/room_change_hooks.hpp"
#include "core/view_fill.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/prologue.hpp"
#include "scenes/prologue_actors.hpp"
#include "scenes/prologue_lines.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr const char* camp_loading_room = "ro_load_stage_1_lobby";
constexpr const char* camp = "ro_stage_1_lobby";
// One past the last row of the camp talk, which ends at step 8.
constexpr int camp_talk_end_step = 9;

// Item only supplies the kind to hand out; the amount and icon come from the caller, and the
// backing sprite is the same for each reward.
template <class Item>
RewardEntry reward(double amount, const char* icon) {
    return RewardEntry{platform::kind<Item>(), amount, "rec", fx::sprite(icon), fx::sprite("sp_item_icon_fundo_r1")};
}

}  // namespace

void ob_cena_intro_fim::on_create() {
    global.hero_hp = global.hero_hp_max;
    alpha = 0;
    set_timer(timer_leave, leave_at);
}

// The veil only ever darkens here and stops at 1; the room change comes from the timer, not from
// alpha.
void ob_cena_intro_fim::on_step() { alpha = std::min(1.0, alpha + veil_per_frame); }

// Cutscene mode stays on from the captain's talk through the loading room into the camp.
void ob_cena_intro_fim::on_alarm(int n) {
    if (n != timer_leave) return;
    if (HeroBody* hero = the_hero()) sc_camera_alvo(*hero, 0, 0);
    global.hero_pos_x = arrival_x;
    global.hero_pos_y = arrival_y;
    // The counter is shared by the talks, so it goes back to 1 for the camp talk to open on its
    // first row.
    global.t_cont = 1;
    change_room_through(camp_loading_room, camp);
}

void ob_cena_intro_fim::on_draw() { fill_view(platform::make_color_rgb(0, 0, 0), alpha); }

void ob_cena_intro_3::on_create() {
    if (HeroBody* hero = the_hero()) face(*hero, 1);
    world().for_each<ob_npc_03>([](ob_npc_03& captain) { face(captain, -1); });
    set_timer(timer_dialogue_step, first_line_after);
}

// With cena[0] at 1 the scene removes itself as the room starts, so the talk and its reward are
// not given again.
void ob_cena_intro_3::on_room_start() {
    if (global.cena[0] == 1) world().destroy(*this);
}

void ob_cena_intro_3::on_alarm(int n) {
    if (n != timer_dialogue_step) return;
    // Steps 1 to 8 find a row, speak and leave. Step 9 finds none and falls through to the ending;
    // other values do nothing.
    if (std::optional<PrologueLine> row = line_at(camp_talk_lines(), global.t_cont)) {
        say(*this, *row);
        return;
    }
    if (global.t_cont != camp_talk_end_step) return;
    remove_dialogue_balloon();
    global.npc_03_cena = 2;
    // The counter and pause are reset before the reward window opens, so nothing of the talk is
    // left in force behind it.
    global.t_cont = 1;
    global.pausa = 0;
    const std::array<RewardEntry, 3> rewards{reward<ob_item_rec_exp>(reward_xp, "sp_item_rec_exp_icon"),
                                             reward<ob_item_rec_cristal>(reward_crystals, "sp_item_rec_cristal_icon"),
                                             reward<ob_item_rec_gold>(reward_gold, "sp_item_rec_gold_icon")};
    open_reward_window(*this, rewards);
}

}  // namespace game
