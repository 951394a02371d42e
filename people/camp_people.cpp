/*
 * Plays the talks of the camp people step by step, from the talk_ data of the person concerned.
 * The dialogue timer drives them and global.t_cont says which step is due. While the person's
 * scene variable reads first_meeting_due, the scripted steps run and end in a gift, which marks
 * the meeting as held. After that a talk is one random line followed by a shop or the skill menu.
 */
#include "people/camp_people.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "core/camera.hpp"
#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "enemies/training_dummies.hpp"
#include "items/catalogue.hpp"
#include "items/reward_windows.hpp"
#include "menus/reward_followups.hpp"
#include "menus/menu_transition.hpp"
#include "people/people_kinds.hpp"
#include "people/talk_lines.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

constexpr double dummy_offset_x = 100, dummy_offset_y = -100;
constexpr double person_offset_x = 0, person_offset_y = -90;

}  // namespace

void camp_person::on_create() {
    ob_npc_parent::on_create();
    make_icon(talk_.icon);
}

void camp_person::on_alarm(int n) {
    // Only the dialogue timer is handled here; the rest, the two shop timers set by open_follow_up
    // among them, are passed to the base.
    if (n != timer_dialogue_step) {
        ob_npc_parent::on_alarm(n);
        return;
    }
    if (global.*talk_.cena == first_meeting_due)
        first_meeting_step();
    else
        later_talk_step();
}

void camp_person::first_meeting_step() {
    const std::span<const TalkStep> steps = talk_.first_meeting;
    const TalkStep* step = step_of(steps, global.t_cont);
    if (!step) {
        // The gift comes one count after the last step: with five steps, count 6 gives it, and any
        // other count without a step ends the talk.
        if (global.t_cont == double(steps.size() + 1))
            give_gift();
        else
            end_talk_past_its_lines();
        return;
    }
    switch (step->kind) {
        // A spoken line returns at once, leaving the count and the timer alone. The two looks
        // leave the switch by break instead, since no balloon is up to carry the talk on.
        case StepKind::line: say(step->speaker, step->frame, step->line); return;
        case StepKind::look_at_dummy:
            remove_dialogue_balloon();
            sc_camera_alvo(platform::kind<ob_boneco_treino>(), dummy_offset_x, dummy_offset_y);
            break;
        case StepKind::look_at_person:
            remove_dialogue_balloon();
            sc_camera_alvo(*this, person_offset_x, person_offset_y);
            break;
    }
    // A look advances the talk by itself: the next step runs after look_away_frames, which gives
    // the camera its time on the target.
    global.t_cont += 1;
    set_timer(timer_dialogue_step, look_away_frames);
}

void camp_person::later_talk_step() {
    constexpr double line_step = 1, follow_up_step = 2;
    if (global.t_cont == line_step) {
        const RandomLine l = random_line(world().random(), talk_.later_lines, talk_.later_frames);
        say(Speaker::person, l.frame, l.line);
    } else if (global.t_cont == follow_up_step) {
        open_follow_up();
    } else {
        end_talk_past_its_lines();
    }
}

void camp_person::say(Speaker who, int frame, std::string_view line) {
    say_line(*this, who, talk_.name, fx::sprite(talk_.portrait), frame, line);
}

// The state turns as the window opens: a save made while it is open already counts the meeting as held.
void camp_person::give_gift() {
    remove_dialogue_balloon();
    std::vector<RewardEntry> entries;
    for (const GiftEntry& g : talk_.gift) {
        const platform::KindId item = item_key_named(g.item);
        // A key missing from the catalogue is reported, and its entry still joins the list. The
        // length is passed to the format because a string_view need not end in a null character.
        if (item == platform::no_kind)
            std::fprintf(stderr, "gift item %.*s is not in the catalogue\n", int(g.item.size()), g.item.data());
        entries.push_back({item, g.quant, std::string(g.tipo)});
    }
    global.*talk_.cena = met;
    janela_create_recompensa(*this, entries);
}

void camp_person::open_follow_up() {
    // The shops open through a timer one frame later. The skill menu opens directly, so the
    // balloon is removed here first, and the talk itself ends when that menu closes.
    switch (talk_.after) {
        case AfterLine::potion_shop: set_timer(timer_potion_shop, 1); break;
        case AfterLine::smith_shop: set_timer(timer_smith_shop, 1); break;
        case AfterLine::skill_menu:
            remove_dialogue_balloon();
            menu_open(MenuName::menuskill);
            break;
    }
}

void register_camp_people_kinds(platform::KindRegistry& reg) {
    // The talking base registers itself once it lands; until then its class stands alone.
    if (reg.find("ob_npc_parent") == platform::no_kind) reg.add<ob_npc_parent, ob_interativo_parent>("ob_npc_parent");
    reg.add<ob_npc_00, ob_npc_parent>("ob_npc_00").sprite("sp_npc_00");
    reg.add<ob_npc_01, ob_npc_parent>("ob_npc_01").sprite("sp_npc_01");
    reg.add<ob_npc_02, ob_npc_parent>("ob_npc_02").sprite("sp_npc_02");
    // The giver's kind decides what follows its reward window: ob_npc_01 leads to the tutorial
    // video, while the other two end the talk.
    set_reward_followup<ob_npc_01>(RewardFollowup::tutorial_video);
    set_reward_followup<ob_npc_00>(RewardFollowup::npc_talk_end);
    set_reward_followup<ob_npc_02>(RewardFollowup::npc_talk_end);
}

}  // namespace game
