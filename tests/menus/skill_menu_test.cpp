// The skill menu in a booted headless game: opening, buying and its refusals, the slot choice, equipping and
// swapping, levelling with books (whose price must not depend on the order of presses), the gamepad's cursor
// in each mode, and the store shortcut's way to the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "items/bag.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/menu_transition.hpp"
#include "menus/quick_toast.hpp"
#include "menus/skill_menu.hpp"
#include "menus/store_shortcut.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
using platform::PadButton;

// The offset is non-zero and differs per axis, so an expected position that leaves out the view or
// mixes up x and y does not match.
constexpr double view_x = 200, view_y = 64;
constexpr int build_and_select = 6;  // contents on the 4th frame, skill 1 selected 2 frames later
constexpr int panel_buttons = 5;     // the panel's buttons come 5 frames after it

// Shared ground for the tests: a booted world with the skill menu built on demand, lookups for its
// parts, and helpers that send input and then run as many frames as the answer takes. gtest makes
// a new fixture for each test, so only a test that loops over cases has to destroy its own
// instances between passes.
class SkillMenu : public testing::Test {
public:
    void SetUp() override {
        tw.memory_rooms["ro_skill_menu_test"] = test_support::TestWorld::empty_room("ro_skill_menu_test");
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_skill_menu_test"));
        // The connect event is only queued here. The frame after it lets the game read it before a
        // test sends presses from pad 0.
        w().input().push({.type = InputEvent::Type::pad_connect, .pad = 0});
        frame();
        w().view().x = view_x;
        w().view().y = view_y;
        global.mostrar_botoes = game::layout_gamepad;
    }

    platform::World& w() { return *tw.world; }
    void frame() { tw.frames(1); }

    // Creates the menu directly, so no opening transition runs; the shortcut's test goes through
    // menu_open instead. It runs 6 + 5 = 11 frames, after which the panel for skill 1 and its
    // buttons can be looked up. The world owns the instance returned.
    game::ob_menu_loja_skill* open() {
        auto* m = w().create<game::ob_menu_loja_skill>(view_x, view_y, "MENU");
        tw.frames(build_and_select + panel_buttons);
        return m;
    }
    game::ob_menu_loja_skill* menu() { return w().first<game::ob_menu_loja_skill>(); }
    game::ob_menuskill_skill_info* panel() { return w().first<game::ob_menuskill_skill_info>(); }
    // Null when no tile has this skill. With tiles of two menus alive the last one visited wins,
    // which is why looping tests destroy the old tiles before they open again.
    game::ob_menuskill_skill* tile(int skill) {
        game::ob_menuskill_skill* found = nullptr;
        w().for_each<game::ob_menuskill_skill>([&](game::ob_menuskill_skill& t) {
            if (t.skill_id == skill) found = &t;
        });
        return found;
    }
    template <class T>
    T* first() {
        return w().first<T>();
    }
    // Slots count from 0 while the globals count from 1: slot(1) is the one stored in
    // hero_skill_2. Null if the slot does not exist.
    game::ob_menuskill_botao_skill_select* slot(int n) {
        game::ob_menuskill_botao_skill_select* found = nullptr;
        w().for_each<game::ob_menuskill_botao_skill_select>([&](game::ob_menuskill_botao_skill_select& s) {
            if (s.skill_slot == n) found = &s;
        });
        return found;
    }

    // A touch on the instance, pressed and released within one frame, then the 4 frames to its action.
    void tap(const platform::Instance& target, int then = 4) {
        // Touches are given relative to the view, instances in room coordinates: a target at x 341
        // is touched at 341 + 20 - 200 = 161. The 20 moves the point inward from the target's
        // position, so a target must answer to a touch there.
        InputEvent e{.type = InputEvent::Type::touch_down, .point = 0, .x = target.x + 20 - view_x,
                     .y = target.y + 20 - view_y};
        w().input().push(e);
        // The same event is sent again with only its type changed, so the release has the point
        // and place of the press.
        e.type = InputEvent::Type::touch_up;
        w().input().push(e);
        frame();
        tw.frames(then);
    }
    // The press gets a frame of its own before the release is queued. With then = 0 the release
    // stays in the queue until the caller's next frame, so the state can be checked straight after
    // the press.
    void pad(PadButton b, int then = 0) {
        w().input().push({.type = InputEvent::Type::pad_down, .pad = 0, .button = b});
        frame();
        w().input().push({.type = InputEvent::Type::pad_up, .pad = 0, .button = b});
        tw.frames(then);
    }
    // Waits for the tile's action and then for the panel's buttons, so a button can be looked up
    // at once. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void select(int skill) {
        ASSERT_NE(tile(skill), nullptr);
        tap(*tile(skill), 4 + panel_buttons);
        ASSERT_NE(panel(), nullptr);
        ASSERT_EQ(panel()->skill_id, skill);
    }
    // Writes the level straight into the globals, with neither price nor animation. The skill
    // number is the index itself, with no shift by one. Tests call it before open(), so that the
    // menu is built from these levels.
    void learn(int skill, double lv = 1) { global.skill[static_cast<std::size_t>(skill)].lv = lv; }
    std::string toast() {
        const auto* t = first<game::ob_janela_aviso_rapido>();
        return t ? t->texto : "";
    }
    // Buys the selected skill and lets the new-skill animation become closable.
    void buy() {
        ASSERT_NE(first<game::ob_menuskill_botao_compra>(), nullptr);
        tap(*first<game::ob_menuskill_botao_compra>());
        // The animation ignores the closing press until this many frames have gone by, so
        // close_animation() may follow directly.
        tw.frames(game::ob_menuskill_newskill_ani::may_close_frames);
    }
    // The animation's first frames, where nothing else may answer a press.
    void expect_presses_ignored() {
        ASSERT_NE(panel(), nullptr);
        // Taken before the presses, since the second check is that the selection has not changed.
        const int selected = panel()->skill_id;
        tap(*first<game::ob_menu_loja_skill_fechar>());
        EXPECT_FALSE(w().exists<game::ob_menu_load_close>());
        // The tile pressed must not be the one already selected, or an ignored press would look
        // the same as an obeyed one. The caller has skill 1 selected.
        tap(*tile(7), 5);
        EXPECT_EQ(panel()->skill_id, selected);
    }
    // The caller must have run may_close_frames first. What follows depends on the skill: an
    // active one goes on to the slot choice, an ultra returns to the grid.
    void close_animation() {
        pad(PadButton::face1, 2);
        ASSERT_FALSE(w().exists<game::ob_menuskill_newskill_ani>());
    }

    test_support::TestWorld tw;
};

TEST_F(SkillMenu, OpensWithSkillOneSelectedAndItsBuyButton) {
    game::ob_menu_loja_skill* m = open();
    EXPECT_EQ(m->texto, 1);
    // menu_div is the mode the gamepad works in: 1 the grid, 2 the action buttons, 3 the slot
    // choice, 4 the level-up window.
    EXPECT_EQ(m->menu_div, 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(global.menu_tela, 0);
    EXPECT_EQ(w().count(platform::kind<game::ob_menuskill_skill>()), 8);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->skill_id, 1);
    EXPECT_EQ(panel()->x, view_x + 641);
    const auto* cursor = first<game::ob_menuskill_cursor>();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->x, tile(1)->x + 7);
    EXPECT_EQ(cursor->y, tile(1)->y + 5);
    const auto* buy = first<game::ob_menuskill_botao_compra>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->price, 950);
    EXPECT_EQ(buy->x, view_x + 663);
    // With nothing learned only the heads of the branches and the guard are for sale.
    for (int id : {1, 2, 3, 7}) EXPECT_EQ(tile(id)->pode_comprar, 1) << id;
    // These wait for other skills: learning skill 1, for example, turns tile 8 to 1 in the slot
    // test.
    for (int id : {4, 5, 6, 8}) EXPECT_EQ(tile(id)->pode_comprar, 0) << id;
}

TEST_F(SkillMenu, ALockedSkillHasNoActionButton) {
    open();
    // select() asserts that the panel appears for a locked skill too; only its buttons are held
    // back.
    select(8);
    EXPECT_FALSE(w().exists<game::ob_menuskill_botoes_parent>());
    EXPECT_FALSE(w().exists<game::ob_menuskill_botao_lvup>());
}

// The cases stand on both sides of the price of 950: 949 is one short and stays whole, 950 leaves
// exactly 0, and 2000 leaves 1050.
TEST_F(SkillMenu, BuyingNeedsThePriceInCrystals) {
    const struct {
        double cristal;
        bool bought;
        double left;
    } cases[] = {{949, false, 949}, {950, true, 0}, {2000, true, 1050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cristal);
        global.cristal = c.cristal;
        open();
        tap(*first<game::ob_menuskill_botao_compra>());
        EXPECT_EQ(global.cristal, c.left);
        EXPECT_EQ(w().exists<game::ob_menuskill_newskill_ani>(), c.bought);
        EXPECT_EQ(toast(), c.bought ? "" : "Fragmentos insuficiente.");
        EXPECT_EQ(global.menu_layer, c.bought ? game::menu_layer::animation : game::menu_layer::top);
        // Paying does not teach an active skill: that waits for a slot.
        EXPECT_EQ(global.skill[1].lv, 0);
        // Without this the next open() would add a second set, and the lookups could return parts
        // of the old menu. The layer is set back to play by hand, so every case starts alike.
        w().destroy_all(platform::kind<game::ob_menu_loja_skill>());
        w().destroy_all(platform::kind<game::ob_menuskill_skill>());
        w().destroy_all(platform::kind<game::ob_menuskill_newskill_ani>());
        w().destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        global.menu_layer = game::menu_layer::play;
        frame();
    }
}

TEST_F(SkillMenu, ABoughtActiveSkillIsLearnedInTheSlotChosen) {
    global.cristal = 950;
    // Held as a plain Instance because only its image_index is read. It stands before the menu
    // opens, so the later check shows that choosing a slot updates a button already on the HUD.
    platform::Instance* hud_2 = w().create(game::kind_named("ob_botao_comando_skill_2"), view_x, view_y, "HUD");
    ASSERT_NE(hud_2, nullptr);
    open();
    // A bare tap and not buy(), which would run through the very frames in which presses must be
    // ignored.
    tap(*first<game::ob_menuskill_botao_compra>());
    ASSERT_TRUE(w().exists<game::ob_menuskill_newskill_ani>());
    expect_presses_ignored();
    tw.frames(game::ob_menuskill_newskill_ani::may_close_frames);
    close_animation();
    // Closing the animation does not free the menu: the layer stays until a slot is chosen, as the
    // skill is paid for but not yet learned.
    EXPECT_EQ(global.menu_layer, game::menu_layer::animation);
    for (int n = 0; n < 3; ++n) {
        // All three slots are offered, and each carries the number of the skill waiting to be
        // placed.
        EXPECT_EQ(slot(n)->slot_select, 1);
        EXPECT_EQ(slot(n)->skill_id, 1);
    }
    EXPECT_EQ(menu()->menu_div, 3);
    const game::ob_cursor* c = game::cursor_of(menu()->id());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, view_x + 139);
    EXPECT_EQ(c->y, view_y + 448);
    frame();
    EXPECT_TRUE(w().exists<game::ob_menuskill_botao_select_fundo>());
    EXPECT_EQ(global.skill[1].lv, 0);

    tap(*slot(1), 5);
    EXPECT_EQ(global.skill[1].lv, 1);
    EXPECT_EQ(global.hero_skill_1, 0);
    EXPECT_EQ(global.hero_skill_2, 1);
    EXPECT_EQ(hud_2->image_index, 1);  // the HUD's button shows the skill now in its slot
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(menu()->menu_div, 1);
    EXPECT_FALSE(w().exists<game::ob_menuskill_botao_select_fundo>());
    // The grid has a cursor of its own, ob_menuskill_cursor. The shared ob_cursor belongs to the
    // other modes and must be gone once the menu is back in mode 1.
    EXPECT_EQ(game::cursor_of(menu()->id()), nullptr);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(slot(n)->slot_select, 0);
    // The panel now offers equip and level-up; skill 8 opens.
    EXPECT_TRUE(w().exists<game::ob_menuskill_botao_equip>());
    EXPECT_TRUE(w().exists<game::ob_menuskill_botao_lvup>());
    EXPECT_EQ(tile(8)->pode_comprar, 1);
}

TEST_F(SkillMenu, ABoughtUltraIsEquippedAtOnceReplacingTheOldOne) {
    learn(3);
    learn(6);
    global.hero_skill_ultra = 6;
    // Skill 5 costs 3500, so 100 must be left over.
    global.cristal = 3600;
    open();
    select(5);
    buy();
    // Unlike an active skill, an ultra has one place to go. When the animation has closed it is
    // already learned and equipped, and the menu is back on the top layer.
    close_animation();
    EXPECT_EQ(global.cristal, 100);
    EXPECT_EQ(global.skill[5].lv, 1);
    EXPECT_EQ(global.hero_skill_ultra, 5);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(menu()->menu_div, 1);
    frame();
    EXPECT_TRUE(w().exists<game::ob_menuskill_botao_equip>());
    EXPECT_TRUE(w().exists<game::ob_menuskill_cursor>());
}

TEST_F(SkillMenu, EquipMovesASkillBetweenSlots) {
    // s1 to s3 are the slots before, a1 to a3 after, and chosen counts from 0. In the last case
    // skill 7 held no slot, so it replaces 8 in the third and empties nothing; in the first, skill
    // 1 moves and its old slot becomes 0.
    const struct {
        int skill;
        double s1, s2, s3;
        int chosen;
        double a1, a2, a3;
    } cases[] = {
        {1, 1, 3, 0, 1, 0, 1, 0},  // skill 3 leaves the slots; slot 1 is left empty
        {1, 1, 3, 0, 0, 1, 3, 0},  // the slot it already holds: nothing changes
        {7, 1, 3, 8, 2, 1, 3, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        for (int id : {1, 3, 7, 8}) learn(id);
        global.hero_skill_1 = c.s1;
        global.hero_skill_2 = c.s2;
        global.hero_skill_3 = c.s3;
        open();
        // Opening already selects skill 1, so only another skill needs a tap.
        if (c.skill != 1) select(c.skill);
        ASSERT_NE(first<game::ob_menuskill_botao_equip>(), nullptr);
        tap(*first<game::ob_menuskill_botao_equip>(), 5);
        EXPECT_EQ(menu()->menu_div, 3);
        tap(*slot(c.chosen), 5);
        EXPECT_EQ(global.hero_skill_1, c.a1);
        EXPECT_EQ(global.hero_skill_2, c.a2);
        EXPECT_EQ(global.hero_skill_3, c.a3);
        EXPECT_EQ(global.menu_layer, game::menu_layer::top);
        w().destroy_all(platform::kind<game::ob_menu_loja_skill>());
        w().destroy_all(platform::kind<game::ob_menuskill_skill>());
        // slot() keeps the last match, so slot buttons left from this pass could be tapped in the
        // next one.
        w().destroy_all(platform::kind<game::ob_menuskill_botao_skill_select>());
        frame();
    }
}

TEST_F(SkillMenu, EquippingAnUltraNeedsNoSlotChoice) {
    learn(4);
    learn(8);
    learn(1);
    // Another ultra holds the place beforehand, so the 4 found afterwards must come from the equip
    // button.
    global.hero_skill_ultra = 6;
    open();
    select(4);
    tap(*first<game::ob_menuskill_botao_equip>(), 5);
    EXPECT_EQ(global.hero_skill_ultra, 4);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(slot(0)->slot_select, 0);
}

// Adds the level-up window to the fixture. Ranks run from 1 to 3 and index the books table at rank
// - 1. The count in the bag (books_of) and the count on a book's button are separate: a press
// lowers the button's, while the bag changes only once an applied level-up has finished.
class SkillMenuLevelUp : public SkillMenu {
public:
    // Skill 7 (base 5) learned at level 1, with books of every rank in the bag.
    void open_level_up() {
        learn(7);
        for (const auto& b : game::skill_menu::books)
            ASSERT_TRUE(game::sc_inv_add_item(game::kind_named(b.item), 3, 1, 0));
        // The level and the books are set before the menu opens. Skill 7 has to be learned
        // already, as the level-up button is offered for learned skills.
        open();
        select(7);
        tap(*first<game::ob_menuskill_botao_lvup>(), 5);
        ASSERT_TRUE(w().exists<game::ob_menuloja_skill_levelup_control>());
        ASSERT_NE(apply(), nullptr);
    }
    game::ob_menuskill_botao_up* book(int rank) {
        game::ob_menuskill_botao_up* found = nullptr;
        w().for_each<game::ob_menuskill_botao_up>([&](game::ob_menuskill_botao_up& b) {
            if (b.rank == rank) found = &b;
        });
        return found;
    }
    game::ob_menuskill_botao_lv_apply* apply() { return first<game::ob_menuskill_botao_lv_apply>(); }
    double books_of(int rank) {
        return game::sc_inv_item_quant_check(
            game::kind_named(game::skill_menu::books[static_cast<std::size_t>(rank - 1)].item));
    }
};

// Ranks 1, 2 and 3 give 6, 12 and 18 experience. The costs fit books taken from the highest rank
// down, each at twice its experience times its place: 3 and 1 cost 36 + 24 = 60, and 3, 2, 1 cost
// 36 + 48 + 36 = 120. Priced in order of pressing, 1 then 3 would give 12 + 72 = 84 instead of 60.
TEST_F(SkillMenuLevelUp, TheSameBooksCostTheSameInAnyOrder) {
    const struct {
        std::vector<int> presses;
        double xp, cost;
    } cases[] = {
        {{1, 1, 1}, 18, 72}, {{3}, 18, 36}, {{3, 1}, 24, 60}, {{1, 3}, 24, 60}, {{2, 3, 1}, 36, 120},
        {{1, 3, 2}, 36, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.presses));
        open_level_up();
        for (int rank : c.presses) tap(*book(rank));
        EXPECT_EQ(apply()->exp_quant(), c.xp);
        EXPECT_EQ(apply()->cristal(), c.cost);
        // Closing before applying spends nothing.
        tap(*first<game::ob_menuskill_botao_lv_close>());
        EXPECT_FALSE(w().exists<game::ob_menuloja_skill_levelup_control>());
        for (int rank = 1; rank <= 3; ++rank) EXPECT_EQ(books_of(rank), 3);
        EXPECT_EQ(global.skill[7].xp, 0);
        w().destroy_all(platform::kind<game::ob_menu_loja_skill>());
        w().destroy_all(platform::kind<game::ob_menuskill_skill>());
        w().destroy_all(platform::kind<game::ob_menuskill_botao_skill_select>());
        // Nothing was spent, so three of each rank are still in the bag. Left there, they would
        // add up with those of the next open_level_up(), and the count of 3 would fail.
        for (const auto& b : game::skill_menu::books) game::sc_inv_remove_item(game::kind_named(b.item), 3);
        frame();
    }
}

TEST_F(SkillMenuLevelUp, ApplyingSpendsTheCrystalsThenTheBooksAndRaisesTheLevel) {
    open_level_up();
    tap(*book(3));
    tap(*book(3));
    // The second book of the same rank costs double the first.
    EXPECT_EQ(apply()->cristal(), 36 + 72);
    global.cristal = 107;  // one short: the apply button does not answer
    tap(*apply());
    EXPECT_FALSE(w().exists<game::ob_menuskill_skill_up_ani>());
    global.cristal = 108;
    // The crystals are taken at the press, before the animation has run, so the balance is already
    // 0 while the books are still in the bag.
    tap(*apply());
    ASSERT_TRUE(w().exists<game::ob_menuskill_skill_up_ani>());
    EXPECT_EQ(global.cristal, 0);
    EXPECT_EQ(books_of(3), 3);  // the books go at the end of the animation
    tw.frames(game::ob_menuskill_skill_up_ani::done_frames);
    EXPECT_FALSE(w().exists<game::ob_menuskill_skill_up_ani>());
    EXPECT_EQ(books_of(3), 1);
    EXPECT_EQ(books_of(1), 3);
    EXPECT_FALSE(w().exists<game::ob_menuloja_skill_levelup_control>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    // 36 experience at level 1 of base 5: 12 to level 2, 18 to level 3, 6 left; one level a frame.
    tw.frames(3);
    EXPECT_EQ(global.skill[7].lv, 3);
    EXPECT_EQ(global.skill[7].xp, 6);
    // The menu goes to the action buttons and not to the grid, and the level-up button is there
    // again for another round.
    EXPECT_EQ(menu()->menu_div, 2);
    EXPECT_TRUE(w().exists<game::ob_menuskill_botao_lvup>());
}

TEST_F(SkillMenuLevelUp, ABookRankWithNoneLeftDoesNotAnswer) {
    open_level_up();
    // One press more than the three books in the bag. The fourth must neither take the button's
    // count below 0 nor add to the books used; per_rank[0] is rank 1.
    for (int n = 0; n < 4; ++n) tap(*book(1));
    EXPECT_EQ(book(1)->item_quant, 0);
    EXPECT_EQ(apply()->used.per_rank[0], 3);
}

// The gamepad's cursor: the tile selected and the cell after each press, mode by mode.
TEST_F(SkillMenu, TheGridSelectsTheTileUnderTheCursor) {
    open();
    // Each step starts where the last one ended, so the order matters. The top row reads 1, 3, 2,
    // 7. Down from column 3 lands in column 2 of the next row, and in the last row columns 1 and 2
    // both give skill 4, so the cell can change while the tile stays the same.
    const struct {
        PadButton press;
        int skill;
        double x, y;
    } steps[] = {
        {PadButton::pad_right, 3, 1, 0}, {PadButton::pad_right, 2, 2, 0}, {PadButton::pad_right, 7, 3, 0},
        {PadButton::pad_right, 7, 3, 0},  // against the edge: the same tile again
        {PadButton::pad_down, 6, 2, 1},   {PadButton::pad_down, 4, 2, 2}, {PadButton::pad_left, 4, 1, 2},
        {PadButton::pad_up, 5, 1, 1},     {PadButton::pad_left, 8, 0, 1}, {PadButton::pad_up, 1, 0, 0},
    };
    for (const auto& s : steps) {
        pad(s.press, 5);
        SCOPED_TRACE(s.skill);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->skill_id, s.skill);
        EXPECT_EQ(menu()->cursor_posx, s.x);
        EXPECT_EQ(menu()->cursor_posy, s.y);
    }
}

TEST_F(SkillMenu, ConfirmAndCancelWalkTheModes) {
    // A learned skill offers both "Equipar" and "Melhorar", the two buttons the cursor moves
    // between here.
    learn(1);
    global.hero_skill_1 = 1;
    open();
    pad(PadButton::face1, 2);  // to the action buttons, the cursor on "Equipar"
    EXPECT_EQ(menu()->menu_div, 2);
    // Only one cursor shows at a time: the tile cursor is hidden, not destroyed, while the shared
    // one stands on a button.
    EXPECT_FALSE(first<game::ob_menuskill_cursor>()->visible);
    const game::ob_cursor* c = game::cursor_of(menu()->id());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, view_x + 854);
    pad(PadButton::pad_left, 1);
    EXPECT_EQ(game::cursor_of(menu()->id())->x, view_x + 714);
    pad(PadButton::face1, 5);  // "Melhorar": the level-up window, the cursor on the first book
    EXPECT_EQ(menu()->menu_div, 4);
    ASSERT_NE(game::cursor_of(menu()->id()), nullptr);
    EXPECT_EQ(game::cursor_of(menu()->id())->x, view_x + 693);
    // The three books lie in a row at y 400 with two buttons below them at y 470. The last step
    // must end on the left button, at 702, because the confirm after the loop presses whatever the
    // cursor is on.
    const struct {
        PadButton press;
        double x, y;
    } steps[] = {{PadButton::pad_right, 781, 400}, {PadButton::pad_right, 861, 400}, {PadButton::pad_down, 834, 470},
                 {PadButton::pad_left, 702, 470}};
    for (const auto& s : steps) {
        pad(s.press, 1);
        const game::ob_cursor* now = game::cursor_of(menu()->id());
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->x, view_x + s.x);
        EXPECT_EQ(now->y, view_y + s.y);
    }
    pad(PadButton::face1, 8);  // "Fechar": back to the action buttons on "Melhorar"
    EXPECT_FALSE(w().exists<game::ob_menuloja_skill_levelup_control>());
    EXPECT_EQ(menu()->menu_div, 2);
    ASSERT_NE(game::cursor_of(menu()->id()), nullptr);
    EXPECT_EQ(game::cursor_of(menu()->id())->x, view_x + 714);
    // Cancel goes back one mode, from the action buttons to the grid, and leaves the menu open.
    pad(PadButton::face2, 1);  // cancel: the grid again
    EXPECT_EQ(menu()->menu_div, 1);
    EXPECT_EQ(game::cursor_of(menu()->id()), nullptr);
    EXPECT_TRUE(first<game::ob_menuskill_cursor>()->visible);
}

// The shortcut stands under the tiles: down from the last row takes the cursor onto it, in place of the tile
// cursor, and its confirm closes the menu through its own transition, whose black the bag's opening takes over.
// No frame in between shows play running or its HUD, nor a view without the black over it.
TEST_F(SkillMenu, TheStoreShortcutUnderTheTilesSwitchesToTheBagBehindOneBlack) {
    global.cutscene = 1;  // the trainer's talk that opens the menu
    // Opened the way the game does it, transition included, so it takes far more frames than
    // open(). The asserts after the wait check that the menu is ready.
    game::menu_open(game::MenuName::menuskill);
    tw.frames(40);
    ASSERT_NE(menu(), nullptr);
    ASSERT_EQ(menu()->texto, 1);
    auto* shortcut = first<game::ob_botao_loja_atalho>();
    ASSERT_NE(shortcut, nullptr);
    // Two presses reach the last row, on skill 4's tile, and the third steps off the grid onto the
    // shortcut.
    for (int row = 0; row < 3; ++row) pad(PadButton::pad_down, 5);
    const game::ob_cursor* c = game::cursor_of(menu()->id());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(game::cursor_marks(*c, *shortcut));
    EXPECT_FALSE(first<game::ob_menuskill_cursor>()->visible);
    pad(PadButton::pad_right, 5);
    EXPECT_TRUE(game::cursor_marks(*c, *shortcut)) << "nothing beside it";
    pad(PadButton::pad_up, 5);
    EXPECT_EQ(game::cursor_of(menu()->id()), nullptr);
    EXPECT_TRUE(first<game::ob_menuskill_cursor>()->visible);
    EXPECT_EQ(panel()->skill_id, 4) << "back on the last row's tile";
    // The press up left the shortcut, so the cursor has to return to it before the confirm.
    pad(PadButton::pad_down, 5);

    // No extra frames here: the layer is checked on the frame of the press, and the loop below
    // then sees each frame from that one on.
    pad(PadButton::face1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::hand_over);
    game::ob_menubag* bag = nullptr;
    // Runs until the bag is ready. The limit of 200 frames turns a bag that never comes into a
    // failed assert after the loop and not an endless test.
    for (int f = 0; f < 200 && !(bag && bag->texto == 1); ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(global.pausa, 1);
        EXPECT_EQ(global.menu_tela, 0);
        EXPECT_NE(global.menu_layer, game::menu_layer::play);
        const auto* closing = first<game::ob_menu_load_close>();
        const auto* opening = first<game::ob_menu_load_open>();
        if (!w().exists<game::ob_menubag>()) {
            // Until the bag exists, something must cover the view on each frame: the menu while it
            // is not closing, the closing transition, or the opening one once its scale is full.
            // An opening transition still growing does not count by itself.
            const bool menu_stands = menu() && menu()->fechar == 0;
            EXPECT_TRUE(menu_stands || closing || (opening && opening->scala >= game::ob_menu_load_open::scala_full))
                << "the view shows through";
        }
        frame();
        // Looked up again after each frame, so the loop's condition never reads a pointer from an
        // earlier one.
        bag = first<game::ob_menubag>();
    }
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(w().exists<game::ob_menu_load_close>());
    EXPECT_EQ(global.cutscene, 0) << "the trainer's talk ended with his menu";
    const auto* store = first<game::ob_menubag_aba_loja>();
    ASSERT_NE(store, nullptr);
    // The shortcut must lead to the store's refill page, not merely to an open bag.
    EXPECT_EQ(store->page(), game::StorePage::refill);
}

}  // namespace
