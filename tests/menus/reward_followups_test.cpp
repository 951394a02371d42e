// What each kind of opener's window does when it closes, after the icons have gone and the layer is back: one
// case per row of the follow-up table, and an opener outside it that gets none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/icon_creators.hpp"
#include "menus/reward_followups.hpp"
#include "shops/bag_store/chest_opening.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/menus/reward_fixture.hpp"

namespace {

using game::global;
using reward_test::RewardFixture;

const std::string claw = "ob_item_mate_37_icon";

struct Followups : RewardFixture {
    double talk_marker() { return w.sprites().get("sp_npc_icon_falar"); }
};

// The gift of a first meeting closes its talk.
void talk_under_way() {
    game::sc_cutscene_start_from_layer(0);
    global.t_cont = 4;
}
void talk_ended() {
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(global.t_cont, 1);
}

TEST_F(Followups, EachOpenerKindGoesOnItsOwnWay) {
    struct Case {
        const char* opener;
        std::function<void()> before;
        std::function<void()> check;
    };
    platform::Instance* npc_icon = make("ob_npc_01_icon");
    const Case cases[] = {
        {"ob_npc_01", [] {},
         [&] {
             EXPECT_EQ(npc_icon->number_field("sp_default"), talk_marker());
             platform::Instance* t = first("ob_janela_tutorial_vidio");
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->number_field("tutorial_id"), 1);
             EXPECT_EQ(t->x, reward_test::view_x + w.view().w);
         }},
        {"ob_npc_02", talk_under_way, talk_ended},
        {"ob_npc_00", talk_under_way, talk_ended},
        {"ob_presente_animacao_morte", [&] { make("ob_hero_morte_transition"); },
         [&] {
             platform::Instance* t = first("ob_hero_morte_transition");
             EXPECT_EQ(t->alarm[0], 4);
             w.destroy(*t);  // its return to camp would leave this room
         }},
        {"ob_menubag_loja_cristal", [] { global.menu_layer = 3; },
         [&] {
             EXPECT_EQ(global.menu_layer, 1);
             EXPECT_EQ(count("ob_save"), 1);
         }},
        {"ob_menubag_loja_oferta_compra",
         [&] {
             global.loja_shop_oferta_select = 4;
             game::item_create_icon(0, 0, inventory_test::key(claw), 1, 1, 0, *make("reward_test_standin"), 0);
         },
         [&] {
             EXPECT_EQ(global.loja_shop_oferta[4].bought, 1);
             EXPECT_EQ(global.menu_layer, 1);
             frames(1);
             EXPECT_EQ(count(claw), 0) << "the tile's own picture of the item goes";
         }},
        {"ob_bau_lendario_ani", [&] { make("ob_bau_normal_ani"); }, [&] { EXPECT_EQ(count("ob_bau_ani_parent"), 0); }},
        {"ob_menubag_special_pack", [] { global.loja_specialpack_id = 9; },
         [&] {
             EXPECT_EQ(global.loja_specialpack_compra, 1);
             auto* c = w.first<game::ob_menubag_bau_open_control>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->_id, 1) << "legendary";
             EXPECT_EQ(c->bau_open_quant, 2);
             EXPECT_EQ(count("ob_save"), 1);
         }},
        {"ob_menubag_special_pack", [] { global.loja_specialpack_id = 13; },
         [&] {
             auto* c = w.first<game::ob_menubag_bau_open_control>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->_id, 0) << "special";
         }},
        {"ob_menubag_special_pack", [] { global.loja_specialpack_id = 11; },
         [&] {
             EXPECT_EQ(count("ob_menubag_bau_open_control"), 0);
             EXPECT_EQ(count("ob_save"), 0);
         }},
        // The smith's and the board's own parts are the shops' (tests/shops): here only the count.
        {"ob_menu_loja_equip_ani", [] { global.craft_missao_complete = 3; },
         [] { EXPECT_EQ(global.craft_missao_complete, 4); }},
        {"ob_menu_loja_equip_ani", [] { global.craft_missao_complete = 4; },
         [] { EXPECT_EQ(global.craft_missao_complete, 5); }},
        {"ob_janela_item_desc", [] {}, [&] { EXPECT_EQ(first("ob_janela_item_desc")->alarm[1], 1); }},
        {"reward_test_standin", [] { global.menu_layer = 2; }, [] { EXPECT_EQ(global.menu_layer, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        c.before();
        open_and_close({item(claw, 1, "mate")}, c.opener);
        EXPECT_FALSE(w.exists<game::ob_janela_recompensa>());
        c.check();
        w.destroy_all(kind("ob_save"));
        w.destroy_all(kind("ob_menubag_bau_open_control"));
        // A craft animation made as an opener would hand over a piece of its own at its end.
        w.destroy_all(kind("ob_menu_loja_equip_ani"));
        w.destroy_all(kind("ob_menu_craft_item_ani"));
        frames(1);
    }
    game::reward_followup_hooks() = {};
}

}  // namespace
