// A wave gate's sequence by frame: the approach, the crystal rising, the arena closing, the waves, the end of
// the waves in slow motion, the lead-in, the meter and the break; then the battle's end and the reward.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "enemies/crystal_break.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/spawner.hpp"
#include "enemies/tap_meter.hpp"
#include "items/pickups.hpp"
#include "save/save_overlay.hpp"
#include "tests/enemies/wave_room.hpp"

namespace {

using game::global;
using game::ob_cristal_base;
using game::ob_cristal_gate_quicktime;
using wave_test::placed;
using wave_test::WaveRoom;

platform::PlacedInstance gate_one() {
    return placed("ob_cristal_base", 1250, 592,
                  {{"Cristal_id", 1.0}, {"batle_limit_x", 940.0}, {"batle_limit_x2", 1800.0}});
}

platform::SoundId stream(WaveRoom& room, const char* file) {
    return room.audio().stream_create((platform::working_directory().root() / file).string());
}

// Steps until the test holds, at most `limit` frames; the frames taken, or -1.
template <class Test>
int frames_until(WaveRoom& room, int limit, Test test) {
    for (int f = 1; f <= limit; ++f) {
        room.frame();
        if (test()) return f;
    }
    return -1;
}

TEST(GateSequence, FromTheApproachToTheBreakByFrame) {
    for (const bool music_playing : {true, false}) {
        SCOPED_TRACE(music_playing ? "stage music playing" : "stage music silent");
        WaveRoom room("ro_stage_1_3", 4096, 1024, 800, {gate_one()});
        platform::World& w = room.world();
        global.map_stage = 1;
        game::ob_hero& hero = room.spawn_hero(900);
        room.spawn_companion(860);
        const platform::SoundId stage_music = stream(room, "bgm_stage_1.ogg");
        global.bgm_stage_1 = stage_music;
        if (music_playing) room.audio().play(global.bgm, stage_music, true);
        auto* base = w.first<ob_cristal_base>();
        ASSERT_NE(base, nullptr);
        room.frames(5);
        ASSERT_EQ(global.gate_batle, 0) << "the hero is far";
        ASSERT_EQ(global.cutscene, 0);

        // The approach: within 100 px the scene starts, 5 frames later the battle.
        global.gate_batle_limitx = 100;  // an earlier battle's arena
        global.gate_batle_limitx2 = 200;
        hero.x = 1230;
        room.frame();
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(frames_until(room, 10, [] { return global.gate_batle == 1; }), 5);
        // Nothing is held before the arena closes.
        EXPECT_EQ(global.gate_batle_limitx, 0);
        EXPECT_EQ(global.gate_batle_limitx2, 4096);
        auto* crystal = w.first<ob_cristal_gate_quicktime>();
        ASSERT_NE(crystal, nullptr);
        EXPECT_EQ(crystal->cristal_id, 1);
        EXPECT_EQ(crystal->x, 1250 + 85);
        EXPECT_EQ(crystal->y, 592 - 60);
        EXPECT_EQ(room.audio().sound_exists(stage_music), !music_playing) << "the stage music is swapped when playing";
        EXPECT_EQ(global.bgm_stage_1 != stage_music, music_playing);
        for (platform::SoundId s : {global.sfx_quicktime_botao, global.sfx_quicktime_botao_tap,
                                    global.sfx_voice_narrador, global.sfx_cria_ini})
            EXPECT_TRUE(room.audio().sound_exists(s));

        // The crystal rises for 100 frames behind its veil, then its shield; the arena closes on the 120th frame
        // of the battle, counting the frame it started on.
        EXPECT_EQ(frames_until(room, 130, [&] { return crystal->escudo == 1; }), 100);
        EXPECT_EQ(crystal->image_alpha, 1);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(frames_until(room, 30, [] { return global.cutscene == 0; }), 19);
        EXPECT_EQ(global.gate_batle_limitx, 940);
        EXPECT_EQ(global.gate_batle_limitx2, 1800);
        EXPECT_TRUE(room.audio().is_playing(global.bgm_stage_1));
        EXPECT_EQ(frames_until(room, 5, [&] { return w.exists<game::ob_cria_ini>(); }), 1);

        // The waves, each killed as it comes, to the end marker.
        const int to_end = frames_until(room, 1200, [&] {
            room.kill_wave_enemies();
            return w.exists<game::ob_cristal_cena_fim>();
        });
        ASSERT_GT(to_end, 0);
        EXPECT_EQ(base->ini_wave, 4);
        EXPECT_EQ(crystal->escudo, 0);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(w.game_speed(), 16);
        EXPECT_FALSE(w.exists<game::ob_riza>()) << "the companion's stand-in runs instead";
        EXPECT_TRUE(w.exists<game::ob_riza_cena>());
        EXPECT_TRUE(w.exists<game::ob_cristal_gate_effect_shild>());

        // The stand-in reaches the crystal: the companion absorbs and the lead-in runs 20 frames at 8 a second.
        const int to_lead_in = frames_until(room, 100, [&] { return w.exists<game::ob_cena_cristal_quicktime>(); });
        ASSERT_GT(to_lead_in, 0);
        EXPECT_LE(to_lead_in, 80);
        EXPECT_FALSE(w.exists<game::ob_riza_cena>());
        ASSERT_TRUE(w.exists<game::ob_riza>());
        EXPECT_EQ(w.first<game::ob_riza>()->state, game::RizaState::absorvendo);
        EXPECT_EQ(w.game_speed(), 8);
        EXPECT_EQ(frames_until(room, 30, [&] { return w.exists<game::ob_botao_quicktime>(); }), 20);
        // The meter's first 10 frames run at 8 a second under the companion's burst.
        EXPECT_EQ(w.game_speed(), 8);
        EXPECT_EQ(frames_until(room, 20, [&] { return w.game_speed() == 60; }), 10);

        // Full, it breaks the crystal: the pictures and effect streams go back and the base lies broken.
        const platform::SoundId tap_sound = global.sfx_quicktime_botao_tap;
        for (int i = 0; i < 60 && w.exists<game::ob_botao_quicktime>(); ++i) {
            platform::InputEvent e;
            e.type = i % 2 == 0 ? platform::InputEvent::Type::key_down : platform::InputEvent::Type::key_up;
            e.key = platform::Key::c;
            w.input().push(e);
            room.frame();
        }
        ASSERT_FALSE(w.exists<game::ob_botao_quicktime>());
        room.frame();
        EXPECT_FALSE(room.audio().sound_exists(tap_sound));
        EXPECT_EQ(global.sfx_quicktime_botao_tap, platform::no_sound);
        EXPECT_EQ(global.sfx_cria_ini, platform::no_sound);
        EXPECT_EQ(base->sprite_index, w.sprites().find("sp_cristal_base_quebrado"));
        EXPECT_EQ(global.gate_batle, 1) << "the battle ends after the absorption";
        EXPECT_EQ(global.cristal_gate[1], 0);
    }
}

TEST(GateSequence, TheBattleEndRecordsTheGateGivesTheGateMusicBackAndSaves) {
    struct Case {
        const char* room;
        int gate;
        double region;
        const char* music;
        bool ambience;
    };
    const Case cases[] = {
        {"ro_stage_1_3", 1, 1, "bgm_stage_1.ogg", true},
        {"ro_stage_1_11", 3, 1, "bgm_stage_1_2.ogg", false},
        {"ro_stage_2_23", 10, 2, "bgm_stage_2.ogg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        WaveRoom room(c.room, 4096, 1024, 800, {placed("ob_cristal_base", 1250, 592, {{"Cristal_id", double(c.gate)}})});
        platform::World& w = room.world();
        room.spawn_hero(600);
        global.map_stage = c.region;
        global.gate_batle = 1;
        global.cutscene = 1;
        global.bgm_stage_1_amb = stream(room, "bgm_stage_1_amb.ogg");
        const platform::SoundId gate_music = stream(room, "bgm_stage_1_gate.ogg");
        global.bgm_stage_1 = gate_music;
        room.audio().play(global.bgm, gate_music, true);
        auto* end = w.create<game::ob_gate_batalha_fim>(1300, 500, "Instances");
        const platform::InstanceId id = end->id();
        EXPECT_EQ(frames_until(room, 120, [] { return global.gate_batle == 0; }), 100);
        EXPECT_FALSE(w.exists(id));
        EXPECT_EQ(global.cristal_gate[static_cast<std::size_t>(c.gate)], 1);
        EXPECT_EQ(global.cristal_gate_cont[static_cast<std::size_t>(c.region)], 1);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_TRUE(w.exists<game::ob_save>());
        // The gate's music stream is released, the stage music's opened but not started.
        EXPECT_FALSE(room.audio().sound_exists(gate_music));
        EXPECT_TRUE(room.audio().sound_exists(global.bgm_stage_1));
        EXPECT_NE(global.bgm_stage_1, gate_music);
        EXPECT_FALSE(room.audio().is_playing(global.bgm_stage_1));
        EXPECT_EQ(room.audio().is_playing(global.bgm_stage_1_amb), c.ambience);
    }
}

TEST(GateSequence, TheRewardComesWhenTheBreakArmsItAndABrokenGateStartsNothing) {
    WaveRoom room("ro_stage_1_3", 4096, 1024, 800, {gate_one()}, [] { global.cristal_gate[1] = 1; });
    platform::World& w = room.world();
    global.cristal_gate[1] = 1;  // the start-up pass after the room start cleared it; the save keeps it
    room.spawn_hero(1230);
    room.frames(10);
    EXPECT_EQ(global.gate_batle, 0);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_FALSE(w.exists<ob_cristal_gate_quicktime>());
    ASSERT_NE(game::wave_gate_hand_over().arm_reward, nullptr);
    game::wave_gate_hand_over().arm_reward(w, game::crystal_reward_delay);
    EXPECT_EQ(frames_until(room, 700, [&] { return w.exists<game::ob_cristal_colect>(); }), 640);
}

}  // namespace
