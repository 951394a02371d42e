// The consumables' use scripts: what each adds, what it refuses, that it takes one unit out of the bag, and
// the table through which a saved shortcut names its script.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "hero/status_effects.hpp"
#include "items/use_script_bodies.hpp"
#include "items/use_scripts.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using icon_test::IconFixture;
using icon_test::use_as;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;

using UseScripts = IconFixture;

// The heal cases run five different scripts with this one item, so the unit taken out is the one
// use_as names, not one tied to the script.
const std::string potion = "ob_item_use_01_icon";

struct HealCase {
    const char* what;
    game::Script script;
    double hp_max, cure;
    // The percentage of hp_max plus `cure` percent of that amount, the bonus rounded to a whole
    // number. With 320 and cure 15, 25 % gives 80 and a bonus of 12, so 92; 15 % gives 48 and a
    // bonus of 7.2, which counts as 7, so 55.
    double healed;  // shown and added
};

TEST_F(UseScripts, HealsAPercentOfTheMaximumPlusTheCureBonusOnItWithoutCap) {
    const HealCase cases[] = {
        {"25 % of 320 with cure 15", game::sc_item_use_01, 320, 15, 80 + 12},
        {"15 % of 320 with cure 15, bonus rounded", game::sc_item_use_05, 320, 15, 48 + 7},
        {"30 % of 320 without cure", game::sc_item_use_03, 320, 0, 96},
        {"20 %", game::sc_item_use_06, 100, 0, 20},
        {"the other 20 %", game::sc_item_use_07, 90, 50, 18 + 9},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The flash of the case before has to go, or first() below could return it and its old
        // number would be compared.
        w.destroy_all(w.kinds().find("ob_effect_item_use_parent"));
        frames(1);
        fill_bag({{potion, 3}});
        global.hero_hp_max = c.hp_max;
        global.hero_hp = c.hp_max;  // already full: the item is used all the same
        global.equ_cure = c.cure;
        use_as(w, c.script, potion);
        // Going past the maximum is expected: the first case starts at 320 of 320 and ends at 412.
        EXPECT_EQ(global.hero_hp, c.hp_max + c.healed);
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{potion, 2}}));
        // All five heals show the same flash kind. The cast gives null when there is no flash as
        // well as when it has another type, so the assertion covers both before cura_tela is read.
        auto* flash = dynamic_cast<game::ob_effect_item_use_parent*>(first("ob_effect_item_use_01"));
        ASSERT_NE(flash, nullptr);
        // The flash holds text. The cast to int matters, because std::to_string of a double would
        // give "92.000000" instead of "92".
        EXPECT_EQ(flash->cura_tela, std::to_string(static_cast<int>(c.healed)));
    }
}

struct GaugeCase {
    const char* what;
    double ultra, sp_before;
    double sp_after, quant_after;
    // Zero for a refusal: an item that is not used plays no flash either.
    int flashes;
};

TEST_F(UseScripts, TheGaugeItemAddsTwentyOnlyWithAnUltraSkill) {
    const std::string blue = "ob_item_use_02_icon";
    const GaugeCase cases[] = {
        {"refused without an ultra skill: item and gauge kept", 0, 50, 50, 2, 0},
        {"twenty more, no cap and no spup bonus", 3, 95, 115, 1, 1},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(c.what);
        w.destroy_all(w.kinds().find("ob_effect_item_use_parent"));
        frames(1);
        fill_bag({{blue, 2}});
        global.hero_skill_ultra = c.ultra;
        global.hero_sp = c.sp_before;
        // Set in both cases so that a bonus would show: 95 must become exactly 115, and anything
        // above that means equ_spup was counted.
        global.equ_spup = 50;
        use_as(w, game::sc_item_use_02, blue);
        EXPECT_EQ(global.hero_sp, c.sp_after);
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{blue, c.quant_after}}));
        EXPECT_EQ(count("ob_effect_item_use_02"), c.flashes);
    }
}

struct StatusCase {
    const char* what;
    game::Script script;
    std::string status_before;
    bool poisoned_before;  // a poison effect already runs
    std::string status_after;
    // A negative number means that the count is not checked for this case.
    int poison_effects_after;
};

TEST_F(UseScripts, TheAntidoteAndThePoisonAreUsedUpWhateverTheStatus) {
    const std::string antidote = "ob_item_use_04_icon", pumpkin = "ob_item_use_09_icon";
    const StatusCase cases[] = {
        {"the antidote cures", game::sc_item_use_04, "veneno", true, "nenhum", -1},
        {"the antidote on a healthy hero", game::sc_item_use_04, "nenhum", false, "nenhum", 0},
        {"the pumpkin poisons", game::sc_item_use_09, "nenhum", false, "veneno", 1},
        {"poisoned already: one poison, not renewed", game::sc_item_use_09, "veneno", true, "veneno", 1},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the poison effects are cleared between cases. The antidote's flashes stay, which
        // the count after the loop relies on.
        w.destroy_all(w.kinds().find("ob_effect_status_veneno"));
        frames(1);
        const std::string& item = c.script == game::sc_item_use_04 ? antidote : pumpkin;
        fill_bag({{item, 1}});
        global.status_negativo = c.status_before;
        platform::Instance* running = nullptr;
        if (c.poisoned_before) {
            // The argument is the poison's level; it is read back as lv at the end of the case.
            game::sc_envenenar(2);
            running = first("ob_effect_status_veneno");
            ASSERT_NE(running, nullptr);
            // 300 serves as a mark: if the pumpkin renewed the poison or put a new one in its
            // place, the check on this instance's time would no longer find it.
            static_cast<game::ob_effect_status_veneno*>(running)->time = 300;
        }
        use_as(w, c.script, item);
        EXPECT_EQ(global.status_negativo, c.status_after);
        EXPECT_EQ(bag_entries(), std::vector<Entry>{}) << "one unit taken out";
        if (c.poison_effects_after >= 0) {
            EXPECT_EQ(count("ob_effect_status_veneno"), c.poison_effects_after);
        }
        // The pointer is followed only where the poison should still run. After a cure the effect
        // may be gone, and reading through it would touch a dead instance.
        if (running && c.status_after == "veneno") {
            EXPECT_EQ(static_cast<game::ob_effect_status_veneno*>(running)->time, 300);
            EXPECT_EQ(static_cast<game::ob_effect_status_veneno*>(running)->lv, 2);
        }
    }
    // Two of the four cases use the antidote, one on a poisoned hero and one on a healthy one.
    EXPECT_EQ(count("ob_effect_item_use_04"), 2) << "the antidote's flash plays either way";
}

// The shortcut keeps its script by name in the save: every script of the table comes back as itself, and any
// other name (there is no script 08) as the empty script.
TEST(UseScriptNames, EveryScriptRoundTripsAndOtherNamesAreEmpty) {
    // Thirteen item scripts and the empty one, which has a name of its own and must survive the
    // trip like the others.
    const char* const names[] = {"sc_item_use_01", "sc_item_use_02", "sc_item_use_03", "sc_item_use_04",
                                 "sc_item_use_05", "sc_item_use_06", "sc_item_use_07", "sc_item_use_09",
                                 "sc_item_use_10", "sc_item_use_11", "sc_item_use_12", "sc_item_use_13",
                                 "sc_item_use_14", "sc_null"};
    for (const char* name : names) {
        const game::Script s = game::use_script_named(name);
        // The lookup hands back a script that can be called, even for "sc_null": the empty script
        // is a real function, not a null pointer.
        EXPECT_NE(s, nullptr) << name;
        EXPECT_EQ(game::use_script_name(s), name);
    }
    // The match is exact, in case and in digits. sc_envenenar is a real script, but it is no
    // item's use script, so a save cannot reach it by name.
    for (const char* name : {"sc_item_use_08", "", "SC_ITEM_USE_01", "sc_item_use_1", "sc_envenenar"})
        EXPECT_EQ(game::use_script_named(name), &game::sc_null) << name;
    // A shortcut without a script is written as "sc_null", which the lookup above turns into the
    // empty script: null goes out, but never comes back in.
    EXPECT_EQ(game::use_script_name(nullptr), "sc_null");
}

}  // namespace
