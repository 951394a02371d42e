// Crafting through the craft button: the refusals in their order, then the sequence of the animation (fee,
// materials one frame in, four sparkle bursts, the experience and the piece in the reward window, the
// achievement of the order's rank) and the count that a closed reward window raises.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/helpers_math.hpp"
#include "menus/reward_window.hpp"
#include "platform/services/achievements.hpp"
#include "shops/craft_animation.hpp"
#include "shops/craft_button_rules.hpp"
#include "tests/shops/shop_fixture.hpp"

namespace {

using game::global;
using inventory_test::Entry;
using inventory_test::key;
using inventory_test::repeated;

const std::string order = "ob_item_missao_01", ore = "ob_item_mate_25_icon", coal = "ob_item_mate_21_icon",
                  product = "ob_item_arma_01_icon", filler = "ob_item_arma_06_icon";
constexpr double fee = 200;

// A test fills the bag, calls show_order for the button and hands it to press. The world owns the
// order, so shown must not be used after the icons are destroyed until show_order sets it again.
struct Crafting : shop_test::ShopFixture {
    game::ob_item_craft_order* shown = nullptr;

    // The order beside the shop with one ore and one coal needed, and its button priced with its fee.
    game::ob_botao_item_fabricar* show_order() {
        if (!first(icon_test::any_shop)) open_shop_window(icon_test::any_shop);
        shown = dynamic_cast<game::ob_item_craft_order*>(icon(order));
        EXPECT_NE(shown, nullptr);
        shown->item_mate_1 = key(ore);
        shown->item_mate_2 = key(coal);
        shown->item_mate_1_quant_max = 1;
        shown->item_mate_2_quant_max = 1;
        shown->item_rec[1] = game::RewardEntry{key(product), 1, "arma"};
        // The counts are read from the bag here, so the bag must be filled before show_order is
        // called.
        recount();
        game::open_item_description(*shown);
        // The button comes with the description, so it is looked up after the build delay and one
        // frame more. If it never came, null goes back to the caller.
        frames(game::ob_janela_item_desc::build_delay_frames + 1);
        auto* b = w.first<game::ob_botao_item_fabricar>();
        if (b) b->preco = fee;  // the order's fee, which the order rows bring
        return b;
    }
    // The order is complete when both counts reach 1, the amount show_order asks for; one ore
    // without coal gives 0.
    void recount() {
        shown->item_mate_1_quant = game::sc_inv_item_quant_check(shown->item_mate_1);
        shown->item_mate_2_quant = game::sc_inv_item_quant_check(shown->item_mate_2);
        shown->missao_completa = shown->item_mate_1_quant >= 1 && shown->item_mate_2_quant >= 1 ? 1 : 0;
    }
    // Runs the press and then the frames the button waits before it acts, so the outcome can be
    // checked on return. A null button ends this helper but not the calling test.
    void press(game::ob_botao_item_fabricar* b) {
        ASSERT_NE(b, nullptr) << "no craft button";
        b->on_left_pressed();
        frames(game::shop_action_button::act_delay);
    }
    const std::vector<std::string>& achievements() {
        return dynamic_cast<platform::LocalAchievements&>(w.achievements()).set_ids();
    }
};

struct RefusalCase {
    const char* what;
    double gold;
    std::vector<Entry> bag;
    std::string toast;  // "" when the craft starts
};

// Fills the table to its last entry with the materials at the end: two materials follow
// bag_table_size - 2 fillers. The list must not be longer than the table.
std::vector<Entry> full_bag_with(std::vector<Entry> mates) {
    std::vector<Entry> bag = repeated({filler, 1}, game::bag_table_size - mates.size());
    bag.insert(bag.end(), mates.begin(), mates.end());
    return bag;
}

TEST_F(Crafting, RefusalsComeInOrderAndTakeNothing) {
    // A craft takes one of each material. With 2 and 2 both entries keep one, no entry frees and
    // the full bag refuses; with 1 and 2 the ore's entry empties and the piece fits. The second
    // case has the same full bag but 199 gold, and its message shows that gold is looked at first.
    const RefusalCase cases[] = {
        {"one gold short", fee - 1, {{ore, 1}, {coal, 1}}, "Gold insuficiente."},
        {"gold before the bag", fee - 1, full_bag_with({{ore, 2}, {coal, 2}}), "Gold insuficiente."},
        {"a full bag whose materials all stay in their entries", fee, full_bag_with({{ore, 2}, {coal, 2}}),
         "Mochila cheia."},
        {"a full bag where the ore's entry empties has room for the piece", fee, full_bag_with({{ore, 1}, {coal, 2}}),
         ""},
        {"a missing material", fee, {{ore, 1}}, "Material insuficiente."},
        {"enough of both", fee, {{ore, 1}, {coal, 1}}, ""},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        global.gold = c.gold;
        inventory_test::fill_bag(c.bag);
        game::ob_botao_item_fabricar* b = show_order();
        ASSERT_NE(b, nullptr);
        // Lets any earlier notice run out, so that toasts() below holds what this press caused.
        frames(game::ob_janela_aviso_rapido::lifetime_frames);
        press(b);
        EXPECT_EQ(w.exists<game::ob_menu_loja_equip_ani>(), c.toast.empty());
        EXPECT_EQ(toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(global.gold, c.toast.empty() ? c.gold - fee : c.gold);
        // The bag is compared after refusals alone, since a started craft takes its materials a
        // frame into the animation, which the sequence test follows.
        if (!c.toast.empty()) {
            EXPECT_EQ(inventory_test::bag_entries(), c.bag) << "nothing taken";
        }
        // A craft left running would make the next case's press do nothing, so its objects go and
        // the layer is given back. The icons go too, so that show_order begins with a fresh order.
        w.destroy_all(platform::kind<game::ob_menu_loja_equip_ani>());
        w.destroy_all(platform::kind<game::ob_menu_craft_item_ani>());
        global.menu_layer = game::menu_layer::top;
        w.destroy_all(platform::kind<game::ob_item_icon_parent>());
        frames(1);
    }
}

TEST_F(Crafting, ACraftedOrderOrARunningCraftIgnoresThePress) {
    global.gold = 1000;
    inventory_test::fill_bag({{ore, 1}, {coal, 1}});
    game::ob_botao_item_fabricar* crafted = show_order();
    shown->comprado = 1;  // crafted while its button still stands
    press(crafted);
    EXPECT_FALSE(w.exists<game::ob_menu_loja_equip_ani>());
    EXPECT_EQ(global.gold, 1000);
    EXPECT_TRUE(toasts().empty());
    // The order marked as crafted has to go, or its flag could stop the second press instead of
    // the running craft.
    w.destroy_all(platform::kind<game::ob_item_icon_parent>());
    game::ob_botao_item_fabricar* b = show_order();
    ASSERT_NE(b, nullptr);
    // Stands for a craft in progress. The layer is set to top afterwards, so that a busy layer
    // cannot be what stops the press.
    w.create<game::ob_menu_loja_equip_ani>(0, 0, "MENU_2");
    global.menu_layer = game::menu_layer::top;
    press(b);
    EXPECT_EQ(w.count(platform::kind<game::ob_menu_loja_equip_ani>()), 1);
    EXPECT_EQ(global.gold, 1000);
}

// The ids of the sparkles whose depth is not yet the bursts'.
std::set<platform::InstanceId> calm_sparkles(platform::World& w) {
    // Taken before each frame so that the loop can spot a change of depth; counting sparkles
    // already at -31 would count a burst again on each frame it lasts.
    std::set<platform::InstanceId> out;
    w.for_each(w.kinds().find("ob_efeito_brilho"), [&](platform::Instance& s) {
        if (s.depth != -31) out.insert(s.id());
    });
    return out;
}

TEST_F(Crafting, TheSequenceTakesPaysSparklesAndRewards) {
    global.game_versao = "PC";
    global.gold = 500;
    global.hero_xp = 0;
    // 4 % of 1013 is 40.52, so the 41 expected below tells rounding from cutting off, which would
    // give 40.
    global.hero_xp_max = 1013;
    inventory_test::fill_bag({{ore, 1}, {coal, 3}});
    press(show_order());
    auto* ani = w.first<game::ob_menu_loja_equip_ani>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(global.gold, 300);
    EXPECT_EQ(global.menu_layer, game::menu_layer::animation);
    EXPECT_TRUE(w.exists<game::ob_menu_craft_item_ani>());
    EXPECT_EQ(ani->rank, 1);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{ore, 1}, {coal, 3}})) << "not in its first frame";

    frames(1);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{coal, 2}})) << "the materials go one frame in";
    frames(1);
    EXPECT_EQ(shown->item_mate_1_quant, 0) << "the order counts the bag again";
    EXPECT_EQ(shown->item_mate_2_quant, 2);

    // Starts at 2 for the two frames run above. 19 / 0.12 is about 158.3, so a total of 157 to 160
    // passes; the limit of 1000 ends the loop if the animation never does.
    int bursts = 0, frames_run = 2;
    while (w.exists<game::ob_menu_loja_equip_ani>() && frames_run < 1000) {
        const std::set<platform::InstanceId> calm = calm_sparkles(w);
        frames(1);
        ++frames_run;
        // Several sparkles may change depth in the same frame, and the flag makes them one burst.
        bool burst = false;
        w.for_each(w.kinds().find("ob_efeito_brilho"), [&](platform::Instance& s) {
            burst = burst || (calm.count(s.id()) && s.depth == -31);
        });
        bursts += burst ? 1 : 0;
    }
    EXPECT_EQ(bursts, 4);
    // 19 picture frames at 0.12 a frame.
    EXPECT_NEAR(frames_run, 19 / game::ob_menu_loja_equip_ani::frames_per_frame, 2);
    EXPECT_FALSE(w.exists<game::ob_menu_craft_item_ani>());
    ASSERT_TRUE(w.exists<game::ob_janela_recompensa>());
    EXPECT_EQ(achievements(), std::vector<std::string>{"gear_rank1"}) << "the order's rank, whatever the piece's";

    frames(3);
    EXPECT_EQ(global.hero_xp, 41) << "4 % of 1013, rounded";
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{coal, 2}, {product, 1}}));

    // Read while the reward window is still open, since closing it raises the count.
    const double crafts = global.craft_missao_complete;
    frames(61);
    confirm();
    frames(1);
    EXPECT_FALSE(w.exists<game::ob_janela_recompensa>());
    EXPECT_EQ(global.craft_missao_complete, crafts + 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top) << "back to the shop";
}

TEST(CraftingAchievements, ByTheOrdersRankOnThePCBuildOnly) {
    // Ranks 1 to 5 have to match exactly: 2.5 is not rounded to a neighbour, and 0 and 6 fall
    // outside.
    const std::pair<double, const char*> ranks[] = {{1, "gear_rank1"}, {2, "gear_rank2"}, {3, "gear_rank3"},
                                                    {4, "gear_rank4"}, {5, "gear_rank5"}, {0, ""},
                                                    {6, ""},           {2.5, ""}};
    for (const auto& [rank, id] : ranks) EXPECT_EQ(game::crafting_achievement(rank), id) << rank;
}

TEST_F(Crafting, TheAndroidBuildPostsNoSteamAchievement) {
    global.game_versao = "Android";
    global.gold = 500;
    inventory_test::fill_bag({{ore, 1}, {coal, 1}});
    press(show_order());
    // Longer than the animation's 158 or so frames. The reward window shows that the craft ran
    // through, so the empty list does not come from stopping early.
    frames(200);
    EXPECT_TRUE(w.exists<game::ob_janela_recompensa>());
    EXPECT_TRUE(achievements().empty());
}

}  // namespace
