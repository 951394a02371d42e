// The boss bars and the special-bar break: the trailing HP layer of each bar, the gauge's full picture, what a
// hidden play screen and a boss below 0 HP show, and the break's slow motion, voice and camera.
#include <gtest/gtest.h>

#include <memory>

#include "bosses/boss_01.hpp"
#include "bosses/boss_bars.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "tests/bosses/boss_room.hpp"
#include "tests/support/draw_log.hpp"

namespace {

using game::global;
using test_support::DrawLog;
using test_support::Drawn;

// Each bar has its own share per frame: a tenth of the gap for the first boss and a hundredth for
// the second. From 0 towards 100 that gives 10 and 1 after one frame.
TEST(BossBars, TheTrailingLayerClosesItsShareOfTheGapOnlyWhileTheBarIsDrawn) {
    struct Case {
        const char* what;
        // A function pointer carries the type through the table, so one loop can create both kinds
        // of bar.
        platform::KindId (*kind)();
        double first_frame;
    };
    const Case cases[] = {{"the first boss's bar", &platform::kind<game::ob_bos_01_barra>, 10},
                          {"the second boss's bar", &platform::kind<game::ob_bos_02_barra>, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero_test::HeroRoom r;
        global.menu_tela = 1;
        // Creating by kind id returns a general instance. The cast holds because both kinds in the
        // table derive from boss_bar.
        auto& bar = static_cast<game::boss_bar&>(*r.world().create(c.kind(), 0, 0, "HUD"));
        bar.hp_max = bar.hp = 100;  // no boss: the bar keeps what it last copied
        r.frame();
        EXPECT_NEAR(bar.draw_hp, c.first_frame, 1e-9);
        global.menu_tela = 0;  // a window over the play screen
        r.frames(30);
        EXPECT_NEAR(bar.draw_hp, c.first_frame, 1e-9) << "hidden, it stands still";
        global.menu_tela = 1;
        r.frame();
        EXPECT_GT(bar.draw_hp, c.first_frame);
    }
}

TEST(BossBars, TheFirstBossesBarFollowsItsHpAndGauge) {
    boss_test::BossRoom r;
    global.menu_tela = 1;
    auto* bar = r.world().first<game::ob_bos_01_barra>();
    ASSERT_NE(bar, nullptr);
    // The maximum is already there before the first frame, while the trailing layer starts empty
    // and reaches 697 * 0.1 = 69.7 after it.
    EXPECT_EQ(bar->hp_max, 697);
    r.frame();
    EXPECT_EQ(bar->hp, 697);
    EXPECT_NEAR(bar->draw_hp, 69.7, 1e-9);
    r.strike(100);
    // strike already steps the frame in which the blow lands. This further frame lets the bar copy
    // the boss's new HP and gauge, whichever of the two steps first.
    r.frame();
    EXPECT_EQ(bar->hp, 697 - 14);
    EXPECT_EQ(bar->sp, 2.5);
    r.world().destroy(*r.boss());
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<game::ob_bos_01_barra>()), 0) << "the bar goes with its boss";
}

struct DrawnBar {
    DrawLog* log = nullptr;
    std::unique_ptr<hero_test::HeroRoom> room;
    game::boss_bar* bar = nullptr;
    DrawnBar() {
        // The pointer to the log is taken before ownership moves into the room, so log stays
        // usable exactly as long as room lives.
        auto screen = std::make_unique<DrawLog>();
        log = screen.get();
        room = std::make_unique<hero_test::HeroRoom>(
            std::vector<hero_test::Block>{{0, hero_test::floor_y, hero_test::room_w, 224}}, std::move(screen));
        // Drawn parts are recognised by their texture, so each sprite needs one before anything is
        // drawn.
        test_support::give_every_sprite_a_texture(room->tw.sprites);
        global.menu_tela = 1;
        bar = room->world().create<game::ob_bos_01_barra>(0, 0, "HUD");
        // There is no boss to copy from, so the tests set the bar's values themselves.
        bar->hp_max = 100;
    }
    // The drawn parts of the bar's HP strip and gauge pictures.
    std::vector<Drawn> drawn(const char* sprite) {
        const platform::TextureId tex = test_support::logged_texture(room->tw.sprites.find(sprite));
        std::vector<Drawn> out;
        for (const Drawn& d : log->draws)
            if (d.what == Drawn::What::frame && d.texture == tex) out.push_back(d);
        return out;
    }
};

TEST(BossBars, TheGaugeShowsFullFromNinetyNinePointFive) {
    struct Case {
        double sp;
        const char* picture;
    };
    // The picture follows the real gauge and the width follows the trailing one. At 99.5 the full
    // picture shows on the first frame, though it is drawn at only 99.5 * 0.1 / 100 = 0.0995 of
    // its width.
    for (const Case c : {Case{99.4, "sp_bos_01_barra_sp"}, Case{99.5, "sp_bos_01_barra_sp_max"},
                         Case{100, "sp_bos_01_barra_sp_max"}}) {
        SCOPED_TRACE(c.sp);
        DrawnBar b;
        b.bar->sp = c.sp;
        b.room->frame();
        const auto gauge = b.drawn(c.picture);
        ASSERT_EQ(gauge.size(), 1u);
        EXPECT_NEAR(gauge[0].xscale, c.sp * 0.1 / 100, 1e-9) << "its width trails";
    }
}

TEST(BossBars, ABossBelowZeroHpShowsAnEmptyBarNeverAMirroredOne) {
    DrawnBar b;
    b.bar->hp = -40;
    b.bar->draw_hp = 30;
    // Forty frames are enough to expose a layer that trails below zero. Easing a tenth of the way
    // from 30 towards -40 would turn negative on the sixth frame.
    for (int i = 0; i < 40; ++i) {
        b.room->frame();
        for (const Drawn& d : b.drawn("sp_bos_01_barra_hp")) EXPECT_GE(d.xscale, 0);
    }
    const auto strips = b.drawn("sp_bos_01_barra_hp");
    ASSERT_EQ(strips.size(), 2u);
    // The trailing strip is drawn first and the current HP over it, so index 1 is the current one.
    EXPECT_EQ(strips[1].xscale, 0) << "the current HP";
    EXPECT_EQ(game::bar_scale(-1, 697), 0);
    EXPECT_EQ(game::bar_scale(697, 697), 1);
}

TEST(SpecialBreak, TwentyFramesOfSlowMotionWithTheVoiceHalfwayThenTheCameraGoesBackToTheHero) {
    boss_test::BossRoom r;
    game::ob_bos_01& boss = *r.boss();
    // The test needs just a valid sound handle whose playing state can be asked, so an existing
    // data file is enough.
    global.sfx_gate_voice_2 = r.tw.audio->stream_create(GAME_DATA_DIR "/assets/manifest.json");
    auto* e = game::create_special_break(boss, boss, global.sfx_gate_voice_2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->depth, 0.2);
    EXPECT_NEAR(e->y, boss.y - 50, 1e-9);
    EXPECT_EQ(r.world().game_speed(), 16);
    EXPECT_EQ(global.camera_alvo.instance, e->id());
    // Nine silent frames and then the voice on the tenth pin it to the middle of the twenty.
    r.frames(9);
    EXPECT_FALSE(r.tw.audio->is_playing(global.sfx_gate_voice_2));
    r.frame();
    EXPECT_TRUE(r.tw.audio->is_playing(global.sfx_gate_voice_2));
    boss.x += 300;
    r.frame();
    EXPECT_NEAR(e->x, boss.x, 1e-9) << "it follows its target";
    // These nine complete the count: 9 + 1 + 1 + 9 = 20, after which the effect must have removed
    // itself and restored speed and camera.
    r.frames(9);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_efeito_quebra_barra_especial_bos>()), 0);
    EXPECT_EQ(r.world().game_speed(), global.frame_rate);
    EXPECT_EQ(global.camera_alvo.kind, global.hero);
}

}  // namespace
