// The whole death in the real game: a fatal pit fall in the second region, the game-over screen, the way back to
// that region's camp through its loading room, the get-up and play again. Nothing of the death may be left in
// the camp, and play gets its input layer back there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "core/rounding.hpp"
#include "hero/death.hpp"
#include "hero/hero.hpp"
#include "hero/pit_fall.hpp"
#include "menus/game_over.hpp"
#include "platform/runtime/room.hpp"
#include "tests/support/test_world.hpp"

using game::HeroState;

namespace {

using game::global;
using platform::kind;

struct GameRun {
    test_support::ScopedWorkingDirectory workdir{"death_respawn"};
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    std::unique_ptr<game::Game> game;

    explicit GameRun(const char* room) {
        game::GameOptions o;
        o.seed = 5;
        o.first_room = room;
        game = std::make_unique<game::Game>(platform::Backends{renderer.get(), audio.get(), &clock, nullptr}, o);
    }
    platform::World& w() { return game->world(); }
    template <class T>
    int count() {
        return w().count(kind<T>());
    }
    // Steps until `done` holds, at most `limit` frames; false when it never did.
    template <class Done>
    bool until(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game->step();
        }
        return done();
    }
    void click(double x, double y) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::touch_down;
        e.x = x;
        e.y = y;
        w().input().push(e);
        game->step();
        e.type = platform::InputEvent::Type::touch_up;
        w().input().push(e);
    }
};

TEST(DeathRespawn, AFatalPitFallInTheSecondRegionGetsUpInItsCampWithPlayBack) {
    GameRun run("ro_stage_2_11");
    ASSERT_TRUE(run.game->start()) << run.game->start_error();
    platform::World& w = run.w();
    ASSERT_TRUE(run.until([&] { return w.room() == "ro_stage_2_11" && global.menu_tela == 1 && game::the_hero(); },
                          1200));
    global.cena[0] = 1;
    global.hero_hp = game::round_nearest(global.hero_hp_max * 0.3);
    global.hero_xp = 10;  // below the first level's threshold: a level gained would refill the HP
    game::HeroBody* hero = game::the_hero();
    w.create<game::ob_hero_morte_absmo_control>(hero->x, hero->y, "HUD");
    EXPECT_EQ(global.menu_layer, 1) << "the fall takes the input layer";
    run.game->step();
    ASSERT_EQ(run.count<game::ob_hero_morte>(), 1);
    EXPECT_EQ(run.count<game::ob_hero_morte_absmo_control>(), 0);
    EXPECT_EQ(global.hero_xp, 9);

    ASSERT_TRUE(run.until([&] { return run.count<game::ob_gameover_botao_continue>() == 1; }, 400));
    EXPECT_EQ(global.pausa, 1);
    const platform::Instance* cont = w.first<game::ob_gameover_botao_continue>();
    run.click(cont->x - w.view().x + 50, cont->y - w.view().y + 20);
    ASSERT_TRUE(run.until([&] { return w.room() == "ro_load_stage_2_lobby"; }, 120));
    EXPECT_EQ(run.count<game::ob_hero_morte>(), 0) << "the death body stayed in its room";
    EXPECT_EQ(global.pausa, 0);

    ASSERT_TRUE(run.until([&] { return w.room() == "ro_stage_2_lobby" && global.load == 0; }, 2000));
    run.game->step();
    EXPECT_EQ(run.count<game::ob_hero_morte>(), 0);
    EXPECT_EQ(run.count<game::ob_hero>(), 0);
    const auto* get_up = w.first<game::ob_hero_morte_levantando>();
    ASSERT_NE(get_up, nullptr);
    EXPECT_EQ(get_up->x, 3112);
    EXPECT_EQ(get_up->y, 830);
    EXPECT_EQ(global.cutscene, 1);

    ASSERT_TRUE(run.until([&] { return run.count<game::ob_hero>() == 1; }, 400));
    EXPECT_EQ(run.count<game::ob_hero_morte_levantando>(), 0);
    EXPECT_EQ(global.hero, kind<game::ob_hero>());
    const auto* back = w.first<game::ob_hero>();
    // The second camp is wide enough for its respawn point: he stands where he got up, on its ground.
    EXPECT_EQ(back->x, 3112);
    EXPECT_EQ(back->y, 830);
    EXPECT_EQ(back->state, HeroState::move);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.menu_layer, 0) << "the camp of the second region does not reset it itself";
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(global.hero_xp, 9);
}

// A hero put back in a camp after a death stands on its floor: on the top edge of a ground piece under him,
// neither in it nor above it.
TEST(DeathRespawn, EachCampsRespawnPointStandsOnItsFloor) {
    for (double region : {1.0, 2.0}) {
        const std::optional<game::RespawnRow> row = game::respawn_row(region);
        ASSERT_TRUE(row) << region;
        SCOPED_TRACE(std::string(row->camp));
        const std::optional<platform::RoomData> camp = game::load_room(GAME_DATA_DIR, std::string(row->camp));
        ASSERT_TRUE(camp);
        bool on_a_top = false, inside = false;
        for (const platform::LayerData& layer : camp->layers)
            for (const platform::PlacedInstance& p : layer.instances) {
                if (p.kind != "ob_chao" || row->x < p.x || row->x >= p.x + p.width) continue;
                on_a_top = on_a_top || p.y == row->y;
                inside = inside || (p.y < row->y && row->y <= p.y + p.height);
            }
        EXPECT_TRUE(on_a_top) << "no floor's top at " << row->y;
        EXPECT_FALSE(inside) << "the point lies inside a floor";
    }
}

}  // namespace
