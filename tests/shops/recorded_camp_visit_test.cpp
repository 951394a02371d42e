// A recorded visit to the first camp's shops as a regression test: with the keyboard the hero talks to Dadu and
// buys a potion in his shop, talks to Rovor and buys an offered piece and crafts the first order (through the
// anvil animation and its reward window), then talks to the captain and takes a hunt from his board. He goes out into the
// area the camp's exit leads to, defeats the hunt's targets there and claims it from the bag's missions tab.
// The recording in tests/data/camp_visit.json replays headless to the end state stored beside it: the bag,
// gold, crystals, the hero's experience, the mission bag, the hunts' counters and the shops' bought, crafted
// and taken marks. It starts from a save with the gold, the first order's materials, a known stock in the
// smith's shop and on the board, the people already met (each talk is a line, then the shop) and a hero strong
// enough for the hunt.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedCampVisit.DISABLED_Record*'
// which drives the game with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "bag/item_buttons.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "enemies/enemy_body.hpp"
#include "items/catalogue.hpp"
#include "items/bag.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "people/camp_people.hpp"
#include "people/captain.hpp"
#include "save/save_data.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"
#include "world/warps.hpp"

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/camp_visit.json";
constexpr std::uint64_t seed = 37;
constexpr double gold_in_save = 5000, crystals_in_save = 1000;

// Five different pieces, one of each of five kinds, as the smith's own draw would offer them.
constexpr std::array<const char*, 5> offered_pieces{"ob_item_arma_02_icon", "ob_item_elmo_02_icon",
                                                    "ob_item_armadura_02_icon", "ob_item_bota_02_icon",
                                                    "ob_item_luva_02_icon"};
// The board's set before the first boss falls; the first is the visit's hunt, whose targets live just outside
// the camp. Its counter stands two short, so that the two of them there finish it.
const std::string hunt = "ob_item_missao_11";
constexpr double kills_left = 2;

KindId item(const std::string& name) { return g::item_key_named(name.c_str()); }

std::size_t hunt_entry() {
    const g::ItemDefinition* def = g::item_definition(item(hunt));
    return def ? static_cast<std::size_t>(def->item_id) : 0;
}

// Play begun in the camp with the gold, the first order's materials, the shops' stock the visit relies on, the
// people met, the hunt's counter a few kills short and a hero who wins his fights quickly.
void give_visit_start(g::Game& game) {
    test_support::wait_for_camp_play(game);
    inventory_test::fill_bag({{"ob_item_mate_25_icon", 1}, {"ob_item_mate_21_icon", 1}});
    global.gold = gold_in_save;
    global.cristal = crystals_in_save;
    for (std::size_t i = 1; i <= 5; ++i) {
        global.loja_equip_missao[i] = item("ob_item_missao_0" + std::to_string(i));
        global.loja_equip_oferta[i] = item(offered_pieces[i - 1]);
        global.loja_equip_mate[i] = item("ob_item_mate_25_icon");
        global.loja_missao[i] = item("ob_item_missao_1" + std::to_string(i));
        global.loja_equip_compra[i] = global.loja_equip_missao_compra[i] = global.loja_missao_compra[i] = 0;
    }
    global.craft_missao_complete = 0;
    global.loja_missao_complete = 0;
    global.loja_missao_renew = 0;
    global.npc_00_cena = global.npc_01_cena = g::met;
    global.npc_03_cena = 2;  // his everyday camp talk
    const std::size_t entry = hunt_entry();
    ASSERT_GT(entry, 0u);
    global.item_missao_hunt[entry] = global.item_missao_hunt_max[entry] - kills_left;
    global.hero_for = 40;
    global.hero_vit = 40;
    global.hero_res = 20;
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
    s["hero_lv"] = global.hero_lv;
    nlohmann::json missions = nlohmann::json::array();
    for (std::size_t i = 1; i <= g::mission_bag_size; ++i)
        if (const std::string name = w.kinds().name(global.item_missao[i]); name != "<none>" && name != "ob_null")
            missions.push_back(name);
    s["mission_bag"] = missions;
    s["hunt_counters"] = global.item_missao_hunt;
    s["loja_equip_compra"] = first_five(global.loja_equip_compra);
    s["loja_equip_missao_compra"] = first_five(global.loja_equip_missao_compra);
    s["craft_missao_complete"] = global.craft_missao_complete;
    s["loja_missao_compra"] = first_five(global.loja_missao_compra);
    s["loja_missao_complete"] = global.loja_missao_complete;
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

// What the player holds down while he fights, each frame anew.
struct HuntKeys {
    bool left = false, right = false, down = false, jump = false, attack = false;
};

class VisitPlayer : public test_support::PressingPlayer {
public:
    explicit VisitPlayer(World& w) : PressingPlayer(w, answer_frames) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }

private:
    static constexpr int answer_frames = 6;
    // Each stage runs once a frame while no key waits for its answer, and says when it is over.
    struct Stage {
        const char* name;
        bool (VisitPlayer::*run)();
    };
    static const std::array<Stage, 20> stages;

    bool act() override {
        if (stage_ >= stages.size()) return true;
        if ((this->*stages[stage_].run)()) {
            ++stage_;
            gold_before_ = global.gold;
            frames_in_stage_ = 0;
        } else {
            ++frames_in_stage_;
        }
        return false;
    }

    void walk(std::optional<Key> way) {
        if (walking_ == way) return;
        if (walking_) keys_.hold(*walking_, false);
        walking_ = way;
        if (way) keys_.hold(*way, true);
    }

    // Walks beside the person of that kind; true once standing there. A person far off the view is not active
    // yet, so the walk heads the way given until he comes into reach.
    bool walk_to(KindId person, Key far_way) {
        g::HeroBody* hero = g::the_hero();
        Instance* npc = w_.first(person);
        if (!hero || (!walking_ && !test_support::hero_in_play())) return false;
        if (npc && g::fx::box_gap(*hero, *npc) < global.npc_distancia / 2) {
            walk(std::nullopt);
            return hero->xvel == 0;
        }
        walk(npc ? (npc->x < hero->x ? Key::left : Key::right) : far_way);
        return false;
    }

    // The shop's cursor to the place, then confirm twice: the focus onto the item window's button, and the press.
    void buy_at(g::ob_menu_loja_parent& shop, int column, int row) {
        if (global.menu_layer == g::menu_layer::second) return press(Key::c);
        if (global.menu_layer != g::menu_layer::top) return;
        g::ob_item_icon_parent* target = shop.icon_at(column, row);
        g::ob_cursor* c = g::cursor_of(shop.id());
        if (!target || !c) return;
        if (const Key k = test_support::key_toward(w_, *c, *target); k != Key::c) return press(k);
        const auto* d = w_.first<g::ob_janela_item_desc>();
        if (d && d->item_select == target->id()) press(Key::c);
    }
    // Back to the grid from a button, on through a reward window: true once the grid takes the input again.
    bool back_on_grid() {
        if (w_.exists<g::ob_janela_recompensa_parent>()) return press(Key::c, 20), false;
        if (global.menu_layer == g::menu_layer::second) return press(Key::x, 20), false;
        return global.menu_layer == g::menu_layer::top;
    }
    template <class Shop>
    bool close() {
        if (test_support::hero_in_play() && !w_.exists<Shop>()) return true;
        if (back_on_grid() && shown_shop<Shop>(w_)) press(Key::x, 20);
        return false;
    }
    // Attack beside the person starts the talk; a press with his line up goes on to what he opens.
    template <class Shop>
    bool talk_to_open() {
        if (shown_shop<Shop>(w_)) return true;
        if (test_support::hero_in_play() && !w_.exists<Shop>())
            press(Key::c, 60);
        else if (w_.exists<g::ob_balao_fala_enter>())
            press(Key::c, 20);
        return false;
    }

    // ---- In the camp ----
    bool walk_to_potions() { return walk_to(platform::kind<g::ob_npc_00>(), Key::right); }
    bool open_potions() { return talk_to_open<g::ob_menu_loja_dadu>(); }
    bool buy_potion() {
        if (global.gold < gold_before_) return true;
        if (auto* potions = shown_shop<g::ob_menu_loja_dadu>(w_)) buy_at(*potions, 0, 0);
        return false;
    }
    bool close_potions() { return close<g::ob_menu_loja_dadu>(); }
    bool walk_to_smith() { return walk_to(platform::kind<g::ob_npc_01>(), Key::left); }
    bool open_smith() { return talk_to_open<Smith>(); }
    bool buy_piece() {
        if (global.loja_equip_compra[1] == 1) return back_on_grid();
        if (auto* smith = shown_shop<Smith>(w_)) buy_at(*smith, 0, Smith::offers);
        return false;
    }
    bool craft_order() {
        if (global.craft_missao_complete > 0) return back_on_grid();
        if (w_.exists<g::ob_janela_recompensa_parent>()) return press(Key::c, 20), false;
        if (auto* smith = shown_shop<Smith>(w_); smith && global.loja_equip_missao_compra[1] == 0)
            buy_at(*smith, 0, Smith::orders);
        return false;
    }
    bool close_smith() { return close<Smith>(); }
    bool walk_to_board() { return walk_to(platform::kind<g::ob_npc_03>(), Key::right); }
    bool open_board() { return talk_to_open<g::ob_menu_loja_missoes>(); }
    bool take_hunt() {
        if (global.loja_missao_compra[1] == 1) return true;
        if (auto* board = shown_shop<g::ob_menu_loja_missoes>(w_)) buy_at(*board, 0, 0);
        return false;
    }
    bool close_board() { return close<g::ob_menu_loja_missoes>(); }

    // ---- Out in the area ----
    // Out through the camp's exit, into the room it leads to.
    bool leave_camp() {
        if (area_.empty()) {
            const auto* exit = w_.first<g::ob_warp_load>();
            if (!exit) return false;
            area_ = exit->target_r;
        }
        if (w_.room() == area_ && test_support::hero_in_play()) return walk(std::nullopt), true;
        if (w_.room() != area_) walk(Key::right);
        return false;
    }

    bool hunt_complete() const {
        const std::size_t e = hunt_entry();
        return global.item_missao_hunt[e] >= global.item_missao_hunt_max[e];
    }
    // The nearest live target of the hunt among those the view has woken.
    g::enemy_body* nearest_target(const Instance& hero) {
        g::enemy_body* best = nullptr;
        w_.for_each<g::ob_inimigo_parent>([&](g::ob_inimigo_parent& i) {
            auto* e = dynamic_cast<g::enemy_body*>(&i);
            if (!e || e->hp <= 0 || e->item_missao != item(hunt)) return;
            if (!best || std::abs(e->x - hero.x) + std::abs(e->y - hero.y) <
                             std::abs(best->x - hero.x) + std::abs(best->y - hero.y))
                best = e;
        });
        return best;
    }
    // The area's second target walks the floor below, under the stack of one-way platforms by the area's far
    // end: the hunter closes in on a target on his own floor and swings, else drops through the platforms,
    // else walks back along the lower floor.
    HuntKeys hunt_keys(const Instance& hero) {
        HuntKeys k;
        const bool swing = frames_in_stage_ % 16 < 3;
        g::enemy_body* foe = nearest_target(hero);
        if (foe && std::abs(foe->y - hero.y) < 90) {
            const bool ahead = foe->x > hero.x;
            const double gap = std::abs(foe->x - hero.x);
            const bool facing = (hero.image_xscale > 0) == ahead;
            k.right = ahead && (gap > 50 || !facing);
            k.left = !ahead && (gap > 50 || !facing);
            k.attack = gap < 120 && swing;
            return k;
        }
        const Instance* ledge = next_platform_down(hero);
        if (!ledge) {
            k.left = true;
            return k;
        }
        Rect box;
        if (!w_.bbox(*ledge, box)) return k;
        const double centre = (box.x1 + box.x2) / 2;
        if (std::abs(centre - hero.x) > 24) {
            (centre > hero.x ? k.right : k.left) = true;
        } else {
            k.down = true;
            k.jump = swing;
        }
        return k;
    }
    // The one-way platform the hero stands on or the highest one below him; none once he is under them all.
    const Instance* next_platform_down(const Instance& hero) {
        const Instance* found = nullptr;
        w_.for_each<g::ob_chao_medio>([&](g::ob_chao_medio& p) {
            if (p.y >= hero.y - 1 && (!found || p.y < found->y)) found = &p;
        });
        return found;
    }
    bool hunt_targets() {
        g::HeroBody* hero = g::the_hero();
        HuntKeys k;
        const bool playing = hero && w_.room() == area_ && global.cutscene == 0 &&
                             global.menu_layer == g::menu_layer::play;
        if (playing && !hunt_complete()) k = hunt_keys(*hero);
        keys_.hold(Key::left, k.left);
        keys_.hold(Key::right, k.right);
        keys_.hold(Key::down, k.down);
        keys_.hold(Key::x, k.jump);
        keys_.hold(Key::c, k.attack);
        return hunt_complete() && test_support::hero_in_play() && hero->xvel == 0;
    }

    // ---- The claim, from the bag's missions tab ----
    bool open_bag() {
        if (w_.exists<g::ob_menubag>()) return true;
        if (test_support::hero_in_play()) press(Key::enter);
        return false;
    }
    bool items_tab() {
        if (test_support::ready<g::ob_menubag_aba_itens>(w_, g::menu_layer::top)) return true;
        if (test_support::ready<g::ob_menubag>(w_, g::menu_layer::top) && !w_.exists<g::ob_menubag_aba_itens>())
            press(Key::q);
        return false;
    }
    bool missions_tab() {
        auto* tab = test_support::ready<g::ob_menubag_aba_itens>(w_, g::menu_layer::top);
        if (!tab) return false;
        if (tab->aba_missoes == 1) return test_support::icon_where(test_support::icon_of(hunt)) != nullptr;
        const g::TabCell at = tab->cell();
        if (at.y != g::items_tab_subtab_row) return press(Key::down), false;
        press(at.x < 3 ? Key::right : Key::c);
        return false;
    }
    // Through the hunt's icon to its "Receber" button, then the reward window is dismissed once it lets go.
    bool claim() {
        if (w_.exists<g::ob_janela_recompensa_parent>()) return press(Key::c, 20), false;
        if (!g::sc_inv_missao_check(item(hunt))) return true;
        if (auto* tab = w_.first<g::ob_menubag_aba_itens>())
            use_item<g::ob_janela_item_botao_missao>(g::menu_layer::top, *tab, test_support::icon_of(hunt));
        return false;
    }
    bool close_bag() {
        if (test_support::hero_in_play() && !w_.exists<g::ob_menubag>()) return true;
        if (test_support::ready<g::ob_janela_item_desc>(w_, g::menu_layer::item_window)) return press(Key::x, 20), false;
        if (test_support::ready<g::ob_menubag_aba_itens>(w_, g::menu_layer::top)) press(Key::x, 60);
        return false;
    }

    using Smith = g::ob_menu_loja_equip_control;

    std::optional<Key> walking_;
    std::size_t stage_ = 0;
    int frames_in_stage_ = 0;
    double gold_before_ = gold_in_save;
    std::string area_;
};

const std::array<VisitPlayer::Stage, 20> VisitPlayer::stages{{
    {"walk to Dadu", &VisitPlayer::walk_to_potions},
    {"talk to Dadu", &VisitPlayer::open_potions},
    {"buy potion", &VisitPlayer::buy_potion},
    {"close potions", &VisitPlayer::close_potions},
    {"walk to Rovor", &VisitPlayer::walk_to_smith},
    {"talk to Rovor", &VisitPlayer::open_smith},
    {"buy piece", &VisitPlayer::buy_piece},
    {"craft order", &VisitPlayer::craft_order},
    {"close smith", &VisitPlayer::close_smith},
    {"walk to the captain", &VisitPlayer::walk_to_board},
    {"talk to the captain", &VisitPlayer::open_board},
    {"take hunt", &VisitPlayer::take_hunt},
    {"close board", &VisitPlayer::close_board},
    {"leave camp", &VisitPlayer::leave_camp},
    {"hunt", &VisitPlayer::hunt_targets},
    {"open bag", &VisitPlayer::open_bag},
    {"items tab", &VisitPlayer::items_tab},
    {"missions tab", &VisitPlayer::missions_tab},
    {"claim", &VisitPlayer::claim},
    {"close bag", &VisitPlayer::close_bag},
}};

TEST(RecordedCampVisit, DISABLED_RecordCampVisit) {
    test_support::record_camp_visit<VisitPlayer>(
        {"recorded_camp_visit", recording_path, seed, give_visit_start, 30000, visit_end_state});
}

TEST(RecordedCampVisit, ReplaysTwiceToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the visit done: a potion bought, the first offer bought and no
    // other, the first order crafted with its materials gone, the hunt claimed out in the area (its book in the
    // bag, its counter back at 0, the board's count at one, its slot still taken) and play given back.
    const nlohmann::json bag = expect.value("bag", nlohmann::json::array());
    bool potion = false, materials = false, book = false;
    for (const nlohmann::json& e : bag) {
        const std::string name = e.value("item", "");
        potion = potion || name.rfind("ob_item_use_", 0) == 0;
        materials = materials || name == "ob_item_mate_21_icon";
        book = book || name == "ob_item_mate_67_icon" || name == "ob_item_mate_68_icon" ||
               name == "ob_item_mate_69_icon";
    }
    EXPECT_TRUE(potion);
    EXPECT_FALSE(materials) << "the craft takes the order's materials";
    EXPECT_TRUE(book) << "the claim pays the hunt's skill book";
    EXPECT_EQ(expect.at("loja_equip_compra"), nlohmann::json::array({1, 0, 0, 0, 0}));
    EXPECT_EQ(expect.at("loja_equip_missao_compra")[0], 1);
    EXPECT_EQ(expect.value("craft_missao_complete", 0.0), 1);
    EXPECT_EQ(expect.at("loja_missao_compra")[0], 1);
    EXPECT_EQ(expect.value("loja_missao_complete", 0.0), 1);
    EXPECT_EQ(expect.at("mission_bag"), nlohmann::json::array());
    EXPECT_EQ(expect.at("hunt_counters").at(hunt_entry()), 0);
    EXPECT_EQ(expect.value("room", ""), "ro_stage_1");
    EXPECT_GE(expect.value("crystals", 0.0), crystals_in_save + 40) << "the hunt pays 40 crystals";
    EXPECT_GT(expect.value("hero_xp", 0.0), 0);
    EXPECT_EQ(expect.value("menu_layer", 1.0), 0);
    EXPECT_EQ(expect.value("cutscene", 1.0), 0);

    const nlohmann::json first =
        test_support::replayed_end_state(*stored, "recorded_camp_visit_replay_1", visit_end_state);
    const nlohmann::json second =
        test_support::replayed_end_state(*stored, "recorded_camp_visit_replay_2", visit_end_state);
    EXPECT_EQ(first, expect);
    EXPECT_EQ(second, first);
}

}  // namespace
