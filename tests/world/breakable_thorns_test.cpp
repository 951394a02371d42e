// Thorn bushes: the hero who touches one is sent a hurt box worth a fifth of his full HP, an enemy thrown into
// one dies as in a pit, only the hero's special cut breaks one, and the secret bush opens its thorn passage
// for good.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "hero/special_effects.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "world/breakable_thorns.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::global;

constexpr double bush_x = 1500;

platform::PlacedInstance bush(const char* kind) {
    return platform::PlacedInstance{kind, bush_x, floor_y - 160, 192, 160, {}, {}};
}
platform::PlacedInstance passage() {
    return platform::PlacedInstance{"ob_cenario_espinho_passage_s1", bush_x, floor_y - 160, 192, 160, {}, {}};
}

TEST(ThornBushes, TheHeroWhoTouchesABushIsSentAHurtBoxOfAFifthOfHisHp) {
    EnemyRoom r("ro_enemy_test", {bush("ob_stage_1_arbusto_quebra")});
    global.hero_hp_max = 233;
    r.spawn_hero(bush_x + 90);
    r.frame();
    const auto* box = r.world().first<game::ob_hit_mask_ini>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->dano, 47) << "20 % of 233, to the nearest";
    EXPECT_EQ(box->dano_time, 26);
    EXPECT_EQ(box->hit_forca_x, 5);
    EXPECT_EQ(box->hit_forca_y, 0);
    EXPECT_EQ(box->tipo_dano, game::HeroState::levando_dano);
}

TEST(ThornBushes, AnEnemyThatTouchesABushDiesAsInAPit) {
    EnemyRoom r("ro_enemy_test", {bush("ob_stage_1_arbusto_quebra")});
    auto& probe = r.probe(bush_x + 90);
    const double hp = probe.hp;
    r.frame();
    EXPECT_EQ(probe.morte_abismo, 1);
    EXPECT_LE(probe.hp, hp - 99999);
}

TEST(ThornBushes, OnlyTheSpecialCutBreaksABush) {
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special cut" : "plain slash");
        EnemyRoom r("ro_enemy_test", {bush("ob_stage_1_arbusto_quebra")});
        const platform::InstanceId id = r.world().first<game::ob_stage_1_arbusto_quebra>()->id();
        if (special) {
            auto* cut = r.world().create<game::ob_hero_especial_corte>(bush_x + 90, floor_y, "Instances");
            ASSERT_NE(cut, nullptr);
            cut->image_yscale = 1;
        } else {
            // A slash over the bush's middle (it reaches up from where it is made).
            enemy_test::Striker::request = [] {
                game::hit_mask_create(bush_x + 50, floor_y - 10, platform::kind<game::ob_hit_mask_hero>(),
                                      game::hit_shape(game::HitShape::slash), 1, 0, 0, 10, 10, 0, 0);
                enemy_test::Striker::request = nullptr;
            };
        }
        r.frames(3);
        EXPECT_EQ(r.world().exists(id), !special);
    }
}

TEST(ThornBushes, CuttingTheSecretBushOpensItsPassageForGood) {
    global.map_event[game::thorn_passage_event] = 0;
    EnemyRoom r("ro_enemy_test", {bush("ob_stage_1_arbusto_quebra_secret"), passage()});
    ASSERT_EQ(r.world().count(platform::kind<game::ob_cenario_espinho_passage_s1>()), 1);
    auto* cut = r.world().create<game::ob_hero_especial_corte>(bush_x + 90, floor_y, "Instances");
    cut->image_yscale = 1;
    r.frames(3);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_stage_1_arbusto_quebra_secret>()), 0);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cenario_espinho_passage_s1>()), 0);
    EXPECT_EQ(global.map_event[game::thorn_passage_event], 1);
    // The bush comes before its passage piece, which takes it away at its creation on every later visit.
    r.world().goto_room("ro_enemy_test");
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<game::ob_stage_1_arbusto_quebra_secret>()), 0);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cenario_espinho_passage_s1>()), 0);
}

}  // namespace
