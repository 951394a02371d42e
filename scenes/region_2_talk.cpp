/*
 * Plays one row of a scene's talk table at a time, chosen by the shared counter global.t_cont, and
 * hands its line to the dialogue balloon. Rows without a line act and, where needed, call
 * next_talk_step to go on.
 */
#include "scenes/region_2_talk.hpp"

#include <array>
#include <string>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"

namespace game::region_2 {
namespace {

struct SpeakerLook {
    const char* label;
    const char* portrait;
    bool label_translated;
};

// In Region2Voice's order. The newcomer has no name yet, in any language.
constexpr std::array<SpeakerLook, 6> speakers{{
    {"", "", false},
    {"?????", "sp_bos_01_face", false},
    {"Capitão", "sp_npc_03_foto_2", true},
    {"Radiru", "sp_npc_02_foto", true},
    {"Rovor", "sp_npc_01_foto", true},
    {"Riza", "sp_riza_foto", true},
}};

}  // namespace

void run_talk_step(platform::Instance& scene, std::span<const TalkStep> steps) {
    const double t = global.t_cont;
    // Valid values are whole numbers from 1 to the table's size: 1 picks steps[0], while 0, 2.5 or
    // size + 1 return. An empty table returns for each of them.
    if (t < 1 || t > static_cast<double>(steps.size()) || t != static_cast<double>(static_cast<long>(t))) return;
    const TalkStep& step = steps[static_cast<std::size_t>(t) - 1];
    if (step.who == Region2Voice::none) {
        remove_dialogue_balloon();
        if (step.act) step.act(scene);
        return;
    }
    // The action runs before the balloon appears, so a pose is changed by the time the line shows.
    // A row with a speaker needs a non-null line.
    if (step.act) step.act(scene);
    const SpeakerLook& look = speakers[static_cast<std::size_t>(step.who)];
    const std::string name = look.label_translated ? text(look.label) : std::string(look.label);
    const std::string line = step.untranslated ? std::string(step.line) : text(step.line);
    sc_balao_fala(scene, name, fx::sprite(look.portrait), step.frame, line);
}

void hold_play() {
    if (global.cutscene == 0) sc_cutscene_start();
}

void next_talk_step(platform::Instance& scene, int frames) {
    global.t_cont += 1;
    scene.set_timer(timer_dialogue_step, frames);
}

}  // namespace game::region_2
