#pragma once
// What the recorded boss fights share: the continued game they start from (a save made in the camp with a
// strong hero), the fighter's hands on the keyboard or a gamepad, its way of closing in and swinging, and the
// replay that also reads the save the camp's arrival wrote at the end.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/hero_stats.hpp"
#include "platform/input/input.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"

namespace test_support {

// The hero the continued game hands the fight, strong enough to outlast the boss's blows.
struct StrongHero {
    double level, strength, vitality, resistance;
};
inline void give_strong_hero(const StrongHero& h) {
    using game::global;
    global.hero_lv = h.level;
    global.hero_for = h.strength;
    global.hero_vit = h.vitality;
    global.hero_res = h.resistance;
    game::recompute_hero_stats();
    global.hero_hp = global.hero_hp_max;
}

// The save.dat of a continued game in the first camp, with what give sets there (the story's marks, the hero).
inline std::optional<std::string> boss_fight_save(std::uint64_t seed, const std::string& folder,
                                                  const std::function<void()>& give) {
    return camp_visit_save(seed, folder, [&give](game::Game& g) {
        wait_for_camp_play(g);
        give();
    });
}

// The recording's start: that save continued, travelled into room as from the room before it.
inline game::InputScript boss_fight_start(std::uint64_t seed, const std::string& room, const std::string& save) {
    game::InputScript s = recording_from(seed, room, save);
    s.start.continue_saved_game = true;
    return s;
}

// The keyboard, or a gamepad: its d-pad walks and drops, the bottom face button jumps in play and confirms a
// line, the left one attacks.
struct FightControls {
    const char* name;
    const char* recording;  // under tests/data
    std::optional<int> pad;
};
inline void PrintTo(const FightControls& c, std::ostream* os) { *os << c.name; }
inline std::string boss_fight_path(const FightControls& c) {
    return std::string(GAME_TEST_DIR) + "/data/" + c.recording;
}

// What the fighter holds in one frame.
struct Held {
    bool left = false, right = false, down = false, jump = false, attack = false, read = false;
};

// Holds the keys or the pad's buttons like a player: one event per change.
class FightHands {
public:
    FightHands(platform::Input& in, const FightControls& c) : in_(in), keys_(in), pad_(c.pad) {
        if (!pad_) return;
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::pad_connect;
        e.pad = *pad_;
        in_.push(e);
    }
    void hold(const Held& h) {
        using platform::Key;
        using platform::PadButton;
        if (!pad_) {
            keys_.hold(Key::left, h.left);
            keys_.hold(Key::right, h.right);
            keys_.hold(Key::down, h.down);
            keys_.hold(Key::x, h.jump);
            keys_.hold(Key::c, h.attack || h.read);
            return;
        }
        std::array<bool, static_cast<std::size_t>(PadButton::count)> want{};
        want[static_cast<std::size_t>(PadButton::pad_left)] = h.left;
        want[static_cast<std::size_t>(PadButton::pad_right)] = h.right;
        want[static_cast<std::size_t>(PadButton::pad_down)] = h.down;
        want[static_cast<std::size_t>(PadButton::face1)] = h.jump || h.read;
        want[static_cast<std::size_t>(PadButton::face3)] = h.attack;
        for (std::size_t b = 0; b < want.size(); ++b) {
            if (held_[b] == want[b]) continue;
            held_[b] = want[b];
            platform::InputEvent e;
            e.type = want[b] ? platform::InputEvent::Type::pad_down : platform::InputEvent::Type::pad_up;
            e.pad = *pad_;
            e.button = static_cast<PadButton>(b);
            in_.push(e);
        }
    }

private:
    platform::Input& in_;
    ScriptedPlayer keys_;
    std::optional<int> pad_;
    std::array<bool, static_cast<std::size_t>(platform::PadButton::count)> held_{};
};

// A line on the balloon is read at once: a tap types it out, the next one goes on.
inline bool reads_line(platform::World& w, int frame) { return w.exists<game::ob_balao_fala>() && frame % 12 < 2; }

// Close in on the boss and swing; what it throws is simply taken, the hero can afford it.
inline void close_in_and_swing(const game::HeroBody& hero, double boss_x, int frame, Held& h) {
    const bool ahead = boss_x > hero.x;
    const double gap = std::abs(boss_x - hero.x);
    const bool facing = (hero.image_xscale > 0) == ahead;
    h.right = ahead && (gap > 90 || !facing);
    h.left = !ahead && (gap > 90 || !facing);
    h.attack = gap < 200 && frame % 16 < 3;
}

// The camp's arrival saves a little after play is handed back.
constexpr int frames_to_the_camp_save = 240;

// The fight replayed to its end state, with the save the camp's arrival wrote.
struct ReplayedFight {
    nlohmann::json end;
    std::optional<nlohmann::json> saved;
};
inline ReplayedFight replay_boss_fight(const StoredRecording& r, const std::string& folder, const EndState& end_state) {
    ReplayedFight out;
    out.end = replayed_end_state(r, folder, [&](platform::World& w) {
        out.saved = game::read_save_map(platform::working_directory(), game::save_file);
        return end_state(w);
    });
    return out;
}

// The replay reached the stored end, and its save holds each mark at its value and the hero's XP of that end.
inline void expect_saved_end(const ReplayedFight& f, const nlohmann::json& expect,
                             std::initializer_list<std::pair<const char*, double>> marks) {
    EXPECT_EQ(f.end, expect);
    ASSERT_TRUE(f.saved) << "the camp's arrival wrote no save";
    for (const auto& [key, value] : marks) EXPECT_EQ(f.saved->value(key, -1.0), value) << key;
    EXPECT_EQ(f.saved->value("hero_xp", -1.0), expect.value("hero_xp", 0.0));
}

}  // namespace test_support
