// A recorded visit to the first camp's shops as a regression test: with the keyboard the hero walks to the potion
// seller and buys a potion, to the smith and buys an offered piece and crafts the first order (through the
// anvil animation and its reward window), then to the captain's board and takes a hunt. The recording in
// tests/data/camp_visit.json replays headless to the end state stored beside it: the bag, gold, crystals, the
// hero's experience, the mission bag and the shops' bought and crafted marks. It starts from a save with the
// gold, the first order's materials and a known stock in the smith's shop and on the board.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedCampVisit.DISABLED_Record*'
// which drives the shops with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bag/item_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "items/catalogue.hpp"
#include "items/bag.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "save/save_data.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"

using game::HeroState;

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/camp_visit.json";
constexpr std::uint64_t seed = 37;
constexpr double gold_in_save = 5000;

KindId item(const std::string& name) { return g::item_key_named(name.c_str()); }

// Play begun in the camp with the gold, the first order's materials and the shops' stock the visit relies on.
void give_visit_start(g::Game& game) {
    test_support::wait_for_camp_play(game);
    inventory_test::fill_bag({{"ob_item_mate_25_icon", 1}, {"ob_item_mate_21_icon", 1}});
    global.gold = gold_in_save;
    global.cristal = 1000;
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_missao[i] = item("ob_item_missao_0" + std::to_string(i));
        global.loja_equip_oferta[i] = item("ob_item_arma_02_icon");
        global.loja_equip_mate[i] = item("ob_item_mate_25_icon");
        global.loja_missao[i] = item("ob_item_missao_2" + std::to_string(i - 1));
        global.loja_equip_compra[i] = global.loja_equip_missao_compra[i] = global.loja_missao_compra[i] = 0;
    }
    global.craft_missao_complete = 0;
    global.loja_missao_complete = 0;
    global.loja_missao_renew = 0;
}

template <class Array>
nlohmann::json first_five(const Array& a) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 1; i <= 5; ++i) out.push_back(a[i]);
    return out;
}

nlohmann::json visit_end_state(World& w) {
    nlohmann::json s;
    s["room"] = w.room();
    s["bag"] = test_support::entries_json(inventory_test::bag_entries());
    s["gold"] = global.gold;
    s["crystals"] = global.cristal;
    s["hero_xp"] = global.hero_xp;
    nlohmann::json missions = nlohmann::json::array();
    for (std::size_t i = 1; i <= g::mission_bag_size; ++i)
        if (const std::string name = w.kinds().name(global.item_missao[i]); name != "<none>" && name != "ob_null")
            missions.push_back(name);
    s["mission_bag"] = missions;
    s["loja_equip_compra"] = first_five(global.loja_equip_compra);
    s["loja_equip_missao_compra"] = first_five(global.loja_equip_missao_compra);
    s["craft_missao_complete"] = global.craft_missao_complete;
    s["loja_missao_compra"] = first_five(global.loja_missao_compra);
    s["menu_layer"] = global.menu_layer;
    s["cutscene"] = global.cutscene;
    return s;
}

// ---- The scripted player ----

// The shop of that kind once it shows its contents and takes input.
template <class Shop>
Shop* shown_shop(World& w) {
    Shop* s = w.first<Shop>();
    return s && s->texto == 1 && s->fechar == 0 ? s : nullptr;
}

Key key_toward(const g::ob_cursor& c, const Instance& target) {
    if (c.y < target.y) return Key::down;
    if (c.y > target.y) return Key::up;
    return c.x < target.x ? Key::right : Key::left;
}

// One press at a time: a key is held for a frame, let go, and the menus get a few frames to answer.
class VisitPlayer {
public:
    explicit VisitPlayer(World& w) : w_(w), keys_(w.input()) {}

    bool step() {
        if (held_) {
            keys_.hold(*held_, false);
            held_.reset();
            return false;
        }
        if (wait_ > 0) {
            --wait_;
            return false;
        }
        return act();
    }
    std::string stage() const { return stages[stage_]; }

private:
    static constexpr int answer_frames = 6;
    static constexpr const char* stages[] = {"walk to potions", "open potions", "buy potion",  "close potions",
                                             "walk to smith",   "open smith",   "buy piece",   "craft order",
                                             "close smith",     "walk to board", "open board", "take hunt",
                                             "close board",     "done"};

    void press(Key k, int answer = answer_frames) {
        keys_.hold(k, true);
        held_ = k;
        wait_ = answer;
    }
    void next() {
        ++stage_;
        gold_before_ = global.gold;
    }

    // Walks beside the stand-in of that name; true once standing there. A stand-in far off the view is not
    // active yet, so the walk heads the way given until it comes into reach.
    bool walk_to(const char* stand_in, Key far_way) {
        g::HeroBody* hero = g::the_hero();
        Instance* npc = w_.first(w_.kinds().find(stand_in));
        if (!hero || (!walking_ && !test_support::hero_in_play())) return false;
        if (npc && g::fx::box_gap(*hero, *npc) < global.npc_distancia / 2) {
            if (walking_) keys_.hold(*walking_, false), walking_.reset();
            return hero->xvel == 0;
        }
        const Key way = npc ? (npc->x < hero->x ? Key::left : Key::right) : far_way;
        if (walking_ != way) {
            if (walking_) keys_.hold(*walking_, false);
            walking_ = way;
            keys_.hold(way, true);
        }
        return false;
    }

    // The shop's cursor to the place, then confirm twice: the focus onto the item window's button, and the press.
    void buy_at(g::ob_menu_loja_parent& shop, int column, int row) {
        if (global.menu_layer == g::menu_layer::second) return press(Key::c);
        if (global.menu_layer != g::menu_layer::top) return;
        g::ob_item_icon_parent* target = shop.icon_at(column, row);
        g::ob_cursor* c = g::cursor_of(shop.id());
        if (!target || !c) return;
        if (c->x != target->x || c->y != target->y) return press(key_toward(*c, *target));
        const auto* d = w_.first<g::ob_janela_item_desc>();
        if (d && d->item_select == target->id()) press(Key::c);
    }
    // Back to the shop's grid from its button, through a reward window, then out of the shop.
    template <class Shop>
    bool close() {
        if (test_support::hero_in_play() && !w_.exists<Shop>()) return true;
        if (auto* reward = w_.first<g::ob_janela_recompensa>(); reward) return press(Key::c, 20), false;
        if (global.menu_layer == g::menu_layer::second || shown_shop<Shop>(w_)) press(Key::x, 20);
        return false;
    }
    template <class Shop>
    bool open() {
        if (shown_shop<Shop>(w_)) return true;
        if (test_support::hero_in_play() && !w_.exists<Shop>()) press(Key::c, 60);
        return false;
    }
    bool back_on_grid() const { return global.menu_layer == g::menu_layer::top; }

    bool act() {
        const std::string s = stage();
        auto* potions = shown_shop<g::ob_menu_loja_dadu>(w_);
        auto* smith = shown_shop<g::ob_menu_loja_equip_control>(w_);
        auto* board = shown_shop<g::ob_menu_loja_missoes>(w_);
        using Smith = g::ob_menu_loja_equip_control;
        if (s == "walk to potions") {
            if (walk_to("ob_potion_seller_stand_in", Key::right)) next();
        } else if (s == "open potions") {
            if (open<g::ob_menu_loja_dadu>()) next();
        } else if (s == "buy potion") {
            if (global.gold < gold_before_) return next(), false;
            if (potions) buy_at(*potions, 0, 0);
        } else if (s == "close potions") {
            if (close<g::ob_menu_loja_dadu>()) next();
        } else if (s == "walk to smith") {
            if (walk_to("ob_smith_stand_in", Key::left)) next();
        } else if (s == "open smith") {
            if (open<Smith>()) next();
        } else if (s == "buy piece") {
            if (global.loja_equip_compra[1] == 1) {
                if (back_on_grid()) return next(), false;
                if (global.menu_layer == g::menu_layer::second) press(Key::x, 20);
                return false;
            }
            if (smith) buy_at(*smith, 0, Smith::offers);
        } else if (s == "craft order") {
            if (global.craft_missao_complete > 0) {
                if (back_on_grid() && !w_.exists<g::ob_janela_recompensa>()) return next(), false;
                if (global.menu_layer == g::menu_layer::second) press(Key::x, 20);
                return false;
            }
            if (auto* reward = w_.first<g::ob_janela_recompensa>(); reward) return press(Key::c, 20), false;
            if (smith && global.loja_equip_missao_compra[1] == 0) buy_at(*smith, 0, Smith::orders);
        } else if (s == "close smith") {
            if (close<Smith>()) next();
        } else if (s == "walk to board") {
            if (walk_to("ob_captain_stand_in", Key::right)) next();
        } else if (s == "open board") {
            if (open<g::ob_menu_loja_missoes>()) next();
        } else if (s == "take hunt") {
            if (global.loja_missao_compra[1] == 1) return next(), false;
            if (board) buy_at(*board, 0, 0);
        } else if (s == "close board") {
            if (close<g::ob_menu_loja_missoes>()) next();
        } else {
            return true;
        }
        return false;
    }

    World& w_;
    test_support::ScriptedPlayer keys_;
    std::optional<Key> held_, walking_;
    int wait_ = 0;
    std::size_t stage_ = 0;
    double gold_before_ = gold_in_save;
};

TEST(RecordedCampVisit, DISABLED_RecordCampVisit) {
    const std::optional<std::string> save =
        test_support::camp_visit_save(seed, "recorded_camp_visit_save", give_visit_start);
    ASSERT_TRUE(save);
    test_support::ScopedWorkingDirectory workdir("recorded_camp_visit_record");
    const g::InputScript begun = test_support::recording_from(seed, {}, save);
    const auto run = test_support::start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    World& w = run->game->world();
    ASSERT_EQ(w.room(), "ro_stage_1_lobby") << "play did not begin in the camp";
    test_support::InputRecorder rec(w, begun);
    VisitPlayer player(w);
    bool done = false;
    for (; rec.frame < 30000 && !done; ++rec.frame) {
        done = player.step();
        run->game->step();
    }
    for (int settle = 0; settle < 60; ++settle, ++rec.frame) run->game->step();
    rec.script.frames = rec.frame;
    const nlohmann::json end = visit_end_state(w);
    ASSERT_TRUE(done) << "the scripted player stopped at: " << player.stage() << " hero at "
                      << (g::the_hero() ? g::the_hero()->x : -1) << "\n" << end.dump();
    test_support::write_recording(recording_path, rec.script, end);
}

TEST(RecordedCampVisit, ReplaysToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the visit done: a potion bought, the first offer bought, the first
    // order crafted with its materials gone, the first hunt in the mission bag and play given back.
    const nlohmann::json bag = expect.value("bag", nlohmann::json::array());
    bool potion = false, materials = false;
    for (const nlohmann::json& e : bag) {
        const std::string name = e.value("item", "");
        potion = potion || name.rfind("ob_item_use_", 0) == 0;
        materials = materials || name == "ob_item_mate_21_icon";
    }
    EXPECT_TRUE(potion);
    EXPECT_FALSE(materials) << "the craft takes the order's materials";
    EXPECT_EQ(expect.at("loja_equip_compra")[0], 1);
    EXPECT_EQ(expect.at("loja_equip_missao_compra")[0], 1);
    EXPECT_EQ(expect.value("craft_missao_complete", 0.0), 1);
    EXPECT_EQ(expect.at("loja_missao_compra")[0], 1);
    EXPECT_EQ(expect.at("mission_bag"), nlohmann::json::array({"ob_item_missao_20"}));
    EXPECT_LT(expect.value("gold", gold_in_save), gold_in_save);
    EXPECT_GT(expect.value("hero_xp", 0.0), 0);
    EXPECT_EQ(expect.value("menu_layer", 1.0), 0);
    EXPECT_EQ(expect.value("cutscene", 1.0), 0);

    EXPECT_EQ(test_support::replayed_end_state(*stored, "recorded_camp_visit_replay", visit_end_state), expect);
}

}  // namespace
