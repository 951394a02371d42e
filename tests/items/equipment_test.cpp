// Equipment: what a copy adds, the round trip of equipping and taking off every piece of the catalogue, the
// swap with identical copies, the upgrade, the rebuild and the modifier sums the description window reads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace {

using game::EquipmentContribution;
using game::global;
using game::Globals;
using game::ItemDefinition;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::key;
using inventory_test::repeated;

using Equipment = inventory_test::InventoryFixture;

// Every value the equipment operations write.
struct Totals {
    // Four stat totals first, then the four special ones; read_totals fills them in that order.
    std::array<double, 8> totals{};
    // Six values for each of the six slots: four stats, then level and experience.
    std::array<double, 36> slots{};
    std::array<platform::KindId, 6> keys{};
    // Compares all three arrays exactly, so one changed level, key or total makes two snapshots
    // differ.
    bool operator==(const Totals&) const = default;
};
// Follows the game's own slot and total tables through member pointers, so a snapshot covers what
// those tables list. The array sizes in Totals are fixed and the indexing is unchecked: a new slot
// or stat in the tables needs larger arrays here, or the writes run past the end.
Totals read_totals() {
    Totals t;
    std::size_t n = 0;
    for (double Globals::*total : game::equipment_stat_totals) t.totals[n++] = global.*total;
    for (const auto& s : game::equipment_special_totals) t.totals[n++] = global.*s.total;
    // The index starts over because the slot values go to a second array; it then runs on across
    // the slots, so slot i begins at 6 * i.
    n = 0;
    for (std::size_t i = 0; i < game::equipment_slots.size(); ++i) {
        const game::EquipmentSlot& slot = game::equipment_slots[i];
        for (double Globals::*stat : slot.stats) t.slots[n++] = global.*stat;
        t.slots[n++] = global.*slot.lv;
        t.slots[n++] = global.*slot.xp;
        t.keys[i] = global.*slot.key;
    }
    return t;
}

// Builds a definition outside the catalogue, so a case can hold combinations chosen for the rule
// alone. The type is the same for each, as the contribution is asked for directly and no slot is
// involved; modifiers a case leaves out stay at their defaults.
ItemDefinition piece(const char* main, double atri_cp, int rank, std::array<game::ItemModifier, 4> mods) {
    ItemDefinition d;
    d.type = "arma";
    d.atri_tipo = main;
    d.atri_cp = atri_cp;
    d.rank = rank;
    d.mods = mods;
    return d;
}

// The main attribute gives atri_cp * rank + 2 * level, and modifiers are added on top. First case:
// 2 * 3 + 2 * 4 = 14, plus the atk modifier of 2, is 16. Modifiers of one kind add up, as cure 7
// and 3 give 10, and with no main attribute the base is dropped, even with atri_cp 9 at rank 5.
TEST(EquipmentContributionRule, CountsTheMainAttributeAndEachModifierAboveZeroOnce) {
    struct Case {
        const char* what;
        ItemDefinition def;
        double lv;
        std::array<double, 4> stats;    // hp, atk, def, tec
        std::array<double, 4> specials;  // cure, crit, red, spup
    } cases[] = {
        {"rank 3, atri_cp 2, atk, crit 2 and atk 2 at level 4", piece("atk", 2, 3, {{{"crit", 2}, {"atk", 2}}}), 4,
         {0, 16, 0, 0}, {0, 2, 0, 0}},
        {"a defence modifier on a defence piece", piece("def", 3, 2, {{{"def", 4}}}), 1, {0, 0, 12, 0}, {}},
        {"hp grows by 2 a level like the others", piece("hp", 5, 1, {}), 3, {11, 0, 0, 0}, {}},
        {"negative, percent and unknown kinds count nowhere",
         piece("tec", 1, 1, {{{"hp", -3}, {"atk%", 10}, {"luck", 5}, {"spup", 4}}}), 0, {0, 0, 0, 1}, {0, 0, 0, 4}},
        {"no main attribute", piece("", 9, 5, {{{"cure", 7}, {"cure", 3}, {"red", 1}}}), 2, {}, {10, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EquipmentContribution got = game::equipment_contribution(c.def, c.lv);
        EXPECT_EQ(got.stats, c.stats);
        EXPECT_EQ(got.specials, c.specials);
    }
}

// Every piece of the catalogue, at its first level and its cap, equipped beside a worn piece of another kind and
// taken off again: every total and slot value returns to what it was, and a rebuild in between changes nothing.
TEST_F(Equipment, EquipThenUnequipRestoresEveryValueForEveryPiece) {
    const platform::KindId boots = key("ob_item_bota_09_icon5"), sword = key("ob_item_arma_10_icon5");
    // Compared with the catalogue's expected number at the end, so the test cannot pass by
    // skipping pieces whose type finds no slot.
    int pieces = 0;
    for (const ItemDefinition& def : game::item_catalogue()) {
        const game::EquipmentSlot* slot = game::equipment_slot_for_type(def.type);
        if (!slot) continue;
        ++pieces;
        // The cap is five levels a rank: a rank 3 piece is tried at 1 and at 15.
        for (double lv : {1.0, double(def.rank * 5)}) {
            SCOPED_TRACE(def.name + " at level " + std::to_string(lv));
            // Each round needs fresh globals: the last one left its worn neighbour, its bag and a
            // spent rebuild flag behind.
            global = Globals{};
            game::run_startup_pass(*tw.world, 1);
            // The neighbour must sit in another slot than the piece under test. In the same slot
            // the equip would be a swap, and the old piece would land in the bag. Its nonzero
            // totals also show that equipping adds to them and does not overwrite them.
            const bool weapon = def.type == "arma";
            (weapon ? global.equip_bota : global.equip_arma) = weapon ? boots : sword;
            (weapon ? global.equ_bota_lv : global.equ_arma_lv) = 7;
            // Only the key and level were set by hand; the rebuild works out the neighbour's stats
            // from them before the first snapshot.
            game::rebuild_equipment_totals();
            const Totals before = read_totals();

            fill_bag({{"ob_item_mate_02_icon", 3}, {def.name, 1, lv, 12}});
            global.item_select = def.key;
            // Bag positions count from 1, so the piece, the second entry, is at 2.
            global.item_select_slot = 2;
            game::sc_inv_equip_item();
            EXPECT_EQ(global.*slot->key, def.key);
            EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_02_icon", 3}}));
            const EquipmentContribution c = game::equipment_contribution(def, lv);
            for (std::size_t s = 0; s < 4; ++s) {
                EXPECT_EQ(global.*slot->stats[s], c.stats[s]);
                // The slot holds this piece's share alone, while the total also carries the
                // neighbour's.
                EXPECT_EQ(global.*game::equipment_stat_totals[s], before.totals[s] + c.stats[s]);
            }

            const Totals worn = read_totals();
            // The rebuild sets this flag and does nothing while it is set. Without the reset the
            // call would return early and the comparison would prove nothing.
            global.menubag_verificacao = 0;
            game::rebuild_equipment_totals();
            EXPECT_EQ(read_totals(), worn) << "the rebuild changed a value";

            ASSERT_TRUE(game::sc_inv_unequip_item(def.key));
            // The snapshot covers the slot's key, level and experience too, so taking off must
            // clear these as well as subtract the stats. The bag check then shows that level and
            // experience went back with the piece.
            EXPECT_EQ(read_totals(), before);
            EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_02_icon", 3}, {def.name, 1, lv, 12}}));
        }
    }
    EXPECT_EQ(pieces, 285);
}

TEST_F(Equipment, TheWorkedWeaponAddsItsBaseAndModifiers) {
    // Rank 4 of the cheapest weapon: atri_cp 2, atk, with crit 2, crit 2 and atk 2; at level 4 its base is 16.
    fill_bag({{"ob_item_arma_06_icon4", 1, 4, 0}});
    global.item_select = key("ob_item_arma_06_icon4");
    global.item_select_slot = 1;
    game::sc_inv_equip_item();
    // 2 * 4 + 2 * 4 = 16 from rank and level, plus the atk modifier of 2. The two crit modifiers
    // add up to 4 in the next line.
    EXPECT_EQ(global.equ_atk, 18);
    EXPECT_EQ(global.equ_crit, 4);
    EXPECT_EQ(global.equ_arma_atk, 18);
    EXPECT_EQ(global.equ_arma_hp + global.equ_arma_def + global.equ_arma_tec, 0);
    EXPECT_EQ(global.equ_arma_lv, 4);
    EXPECT_EQ(global.item_slot, 0);
    ASSERT_TRUE(game::sc_inv_unequip_item(global.item_select));
    EXPECT_EQ(global.equ_atk, 0);
    EXPECT_EQ(global.equ_crit, 0);
}

TEST_F(Equipment, ASwapTradesOnlyTheOpenedCopyWithTheWornOne) {
    const std::string sword = "ob_item_arma_06_icon";
    // Both swords share one key, so only item_select_slot tells the copies apart; level and
    // experience show which one moved.
    fill_bag({{sword, 1, 2, 5}, {"ob_item_mate_02_icon", 1}, {sword, 1, 5, 9}});
    global.item_select = key(sword);
    global.item_select_slot = 1;
    game::sc_inv_equip_item();  // nothing worn: the opened entry leaves the bag
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_02_icon", 1}, {sword, 1, 5, 9}}));
    EXPECT_EQ(global.equ_atk, 2 + 2 * 2);

    // The first equip removed entry 1 and the rest moved up, so the level 5 copy is now at 2, not
    // 3.
    global.item_select_slot = 2;
    game::sc_inv_equip_item();  // the worn level-2 copy takes the level-5 copy's place
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_02_icon", 1}, {sword, 1, 2, 5}}));
    EXPECT_EQ(global.equ_arma_lv, 5);
    EXPECT_EQ(global.equ_arma_xp, 9);
    // The worn copy's 6 must come off before the new 12 goes on; adding without subtracting would
    // give 18.
    EXPECT_EQ(global.equ_atk, 2 + 2 * 5);
    EXPECT_EQ(global.item_slot, 2);
    EXPECT_TRUE(windows.asked(game::InventoryRequest::close_description));

    ASSERT_TRUE(game::sc_inv_unequip_item(key(sword)));  // the worn copy comes back at the slot's level
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{"ob_item_mate_02_icon", 1}, {sword, 1, 2, 5}, {sword, 1, 5, 9}}));
    EXPECT_EQ(global.equ_atk, 0);
}

TEST_F(Equipment, AnUpgradeMovesTheTotalsByTheBaseAttributesStep) {
    struct Case {
        const char* what;
        std::string name, main;
        // Member pointers let each row name the total and the slot field that its main attribute
        // feeds.
        double Globals::*total;
        double Globals::*slot_stat;
        double step;
    } cases[] = {
        {"attack piece", "ob_item_arma_06_icon3", "atk", &Globals::equ_atk, &Globals::equ_arma_atk, 2},
        {"hit-point piece grows like the others", "ob_item_elmo_06_icon2", "hp", &Globals::equ_hp, &Globals::equ_elmo_hp, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = Globals{};
        game::run_startup_pass(*tw.world, 1);
        fill_bag({{c.name, 1, 4, 0}});
        global.item_select = key(c.name);
        global.item_select_slot = 1;
        game::sc_inv_equip_item();
        // Read after equipping, so the piece's modifiers are already in both values and only the
        // level step can show as a difference.
        const double total = global.*c.total, slot_stat = global.*c.slot_stat;
        const ItemDefinition* def = game::item_definition(key(c.name));
        ASSERT_NE(def, nullptr);
        ASSERT_EQ(def->atri_tipo, c.main);
        const game::EquipmentSlot* slot = game::equipment_slot_for_type(def->type);
        ASSERT_NE(slot, nullptr);
        // Takes the slot number, the new level and the new experience. The bag is empty after the
        // equip, so the call concerns the worn piece: going from level 4 to 5 adds 2.
        game::item_equip_refresh(slot->number, 5, 3);
        EXPECT_EQ(global.*c.total, total + c.step);
        EXPECT_EQ(global.*c.slot_stat, slot_stat + c.step);
        EXPECT_EQ(global.*slot->lv, 5);
        EXPECT_EQ(global.*slot->xp, 3);
        const Totals upgraded = read_totals();
        // The upgrade adds a step, while the rebuild works from key and level; equal snapshots
        // show that the two ways agree.
        global.menubag_verificacao = 0;
        game::rebuild_equipment_totals();
        EXPECT_EQ(read_totals(), upgraded);
    }
}

TEST_F(Equipment, UpgradingABagCopyLeavesTheTotalsAlone) {
    const std::string sword = "ob_item_arma_06_icon";
    fill_bag({{sword, 1, 4, 0}});
    global.item_select = key(sword);
    global.item_select_slot = 1;
    game::sc_inv_equip_item();
    const Totals worn = read_totals();
    // Puts a second copy of the worn sword at the selected position. The refresh then concerns
    // that copy, so the worn slot must keep its level 4 and the totals their values, although key
    // and slot number match.
    fill_bag({{sword, 1, 2, 0}});
    game::item_equip_refresh(1, 3, 0);
    EXPECT_EQ(read_totals(), worn);
}

TEST_F(Equipment, TakingOffIntoAFullBagIsRefusedAndChangesNothing) {
    const std::string sword = "ob_item_arma_06_icon";
    global.equip_arma = key(sword);
    global.equ_arma_lv = 3;
    game::rebuild_equipment_totals();
    fill_bag(repeated({"ob_item_arma_01_icon", 1}, game::bag_table_size));
    const Totals worn = read_totals();
    EXPECT_FALSE(game::sc_inv_unequip_item(key(sword)));
    EXPECT_EQ(read_totals(), worn);
    EXPECT_EQ(bag_entries(), repeated({"ob_item_arma_01_icon", 1}, game::bag_table_size));
    EXPECT_FALSE(game::sc_inv_unequip_item(key("ob_item_elmo_06_icon")));  // not worn
}

// There is no rebuild here, as it would replace the low totals with the right ones. At level 1 the
// piece takes off 10 atk, so 3 would become -7 and is held at 0; crit goes from 1 to 1 - 4 = -3.
TEST_F(Equipment, TakingOffClampsTheStatTotalsAtZero) {
    const std::string sword = "ob_item_arma_06_icon3";  // atk 8 + 2 lv, crit 2 and crit 2
    global.equip_arma = key(sword);
    global.equ_arma_lv = 1;
    global.equ_atk = 3;  // less than the piece adds, as a damaged save may hold
    global.equ_crit = 1;
    EXPECT_TRUE(game::sc_inv_unequip_item(key(sword)));
    EXPECT_EQ(global.equ_atk, 0);
    EXPECT_EQ(global.equ_crit, -3);  // only the four stat totals are clamped
}

TEST_F(Equipment, ModifierSumsReadTheSelectedDefinition) {
    global.item_select = key("ob_item_arma_08_icon5");  // spup 7, cure 14, cure 21, atk 46
    struct Case {
        const char* kind;
        double soma_mod, atri_mod_soma;
    } cases[] = {
        {"atk", 46, 46}, {"cure", 0, 35}, {"spup", 0, 7}, {"def", 0, 0}, {"atk%", 0, 0}, {"luck", 0, 0},
    };
    // Both functions read global.item_select, not an argument. The second adds up the cure
    // modifiers, 14 + 21 = 35, where the first gives 0 for cure and spup. The kind must match
    // whole: "atk%" finds nothing although the piece has atk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(game::sc_equip_soma_mod(c.kind), c.soma_mod);
        EXPECT_EQ(game::sc_equip_atri_mod_soma(c.kind), c.atri_mod_soma);
    }
}

TEST_F(Equipment, TheRebuildRunsOncePerRun) {
    global.equip_arma = key("ob_item_arma_06_icon");
    global.equ_arma_lv = 2;
    global.equ_cure = 7;  // stale values of an older run
    global.equ_tec = 5;
    game::rebuild_equipment_totals();
    // 2 * 1 + 2 * 2 for the rank 1 sword at level 2. Cure and tec, which it does not add, must
    // fall to 0, so the rebuild starts from zero and not from the old totals.
    EXPECT_EQ(global.equ_atk, 6);
    EXPECT_EQ(global.equ_arma_atk, 6);
    EXPECT_EQ(global.equ_cure, 0);
    EXPECT_EQ(global.equ_tec, 0);
    EXPECT_EQ(global.menubag_verificacao, 1);
    // A value no rebuild would produce here: it survives the second call, which shows that the
    // flag stopped it.
    global.equ_atk = 99;
    game::rebuild_equipment_totals();
    EXPECT_EQ(global.equ_atk, 99);
}

}  // namespace
