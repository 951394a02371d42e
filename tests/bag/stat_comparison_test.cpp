// The stat preview of a piece: the after-value against the value now, by the rules of putting in, replacing and
// taking off, and the current value matching the live stats.
#include "bag/stat_comparison.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/hero_stats.hpp"

namespace {

using game::global;
using game::Globals;
using game::ItemModifier;
using game::StatPreview;

// Starts each test from default globals with a fixed set of attributes, and puts the defaults back
// afterwards so that nothing leaks into other tests in the same process.
struct StatComparison : ::testing::Test {
    StatComparison() {
        global = Globals{};
        global.hero_vit = 3;
        global.hero_res = 2;
        global.hero_von = 1;
        global.hero_for = 6;
        global.hero_lv = 1;
        global.skill_dano = 0;
        // Must follow the assignments above, since the live stats are derived from them.
        game::recompute_hero_stats();
    }
    ~StatComparison() override { global = Globals{}; }
};

struct PreviewCase {
    const char* what;
    const char* stat;
    double valor;
    const char* tipo;
    std::vector<ItemModifier> mods;
    // True previews taking the piece off. False previews putting it in, which first removes the
    // share of whatever the slot holds: a worn weapon of 12 opened this way gives 19 - 12 + 12 =
    // 19.
    bool equipped;
    // what is worn: equipment totals (hp, atk, def, tec) and the helmet's and weapon's shares
    double equ_atk, equ_def, arma_atk, elmo_def;
    // Both are rounded to whole numbers: an attack of 6.75 shows as 7, and with a weapon of 12 the
    // sum 18.75 shows as 19.
    double current, after;
};

// Replacing removes the slot's whole share: defence 2.67 + 8 is 11 now, and 2.67 + 2 gives 5
// after. Taking off removes just the piece's own values: 2.67 + 10 is 13 now, and without its
// modifier of 2 it is 11. Percentages round one by one: 10% of 7 is 0.7, so each adds 1 and two
// give 9, where a single 20% would add 1.4 and give 8.
TEST_F(StatComparison, AfterValueByCase) {
    // Attack part at these attributes: 6 + 1/4 + 0.5 = 6.75; defence part: 2 + 1/6 + 0.5 = 2.67.
    const std::vector<PreviewCase> cases = {
        {"a weapon of 12 into an empty slot", "for", 12, "arma", {}, false, 0, 0, 0, 0, 7, 19},
        {"that weapon worn and opened from the items tab", "for", 12, "arma", {}, true, 12, 0, 12, 0, 19, 7},
        {"that weapon worn, opened where it counts as not worn", "for", 12, "arma", {}, false, 12, 0, 12, 0, 19, 19},
        {"a piece equal to the slot's share", "for", 10, "arma", {}, false, 10, 0, 10, 0, 17, 17},
        {"a weaker piece replacing a stronger one", "for", 4, "arma", {}, false, 10, 0, 10, 0, 17, 11},
        {"its flat modifiers of the stat count on the main line", "for", 12, "arma", {{"atk", 3}}, false,
         0, 0, 0, 0, 7, 22},
        {"two modifiers of a stat are both counted", "def", 0, "arma", {{"def", 2}, {"def", 3}}, false,
         0, 0, 0, 0, 3, 8},
        {"a helmet's defence modifier against a worn defence helmet's whole share", "def", 0, "elmo",
         {{"def", 2}}, false, 0, 8, 0, 8, 11, 5},
        {"taking off removes the piece's modifiers of the stat too", "def", 0, "elmo", {{"def", 2}}, true,
         0, 10, 0, 10, 13, 11},
        {"each percent modifier rounds alone: two atk% 10 of 7 add 2", "for", 0, "arma",
         {{"atk%", 10}, {"atk%", 10}}, false, 0, 0, 0, 0, 7, 9},
        {"a kind outside the table counts in no sum", "for", 0, "arma", {{"rec", 50}}, false, 0, 0, 0, 0, 7, 7},
        {"a kind of piece outside the six has no share", "for", 5, "use", {}, false, 10, 0, 10, 0, 17, 22},
        {"an unknown stat key previews nothing", "luck", 5, "arma", {}, false, 0, 0, 0, 0, 0, 0},
    };
    // The totals are set without recomputing the hero's stats, so the expected current values hold
    // only if the preview works from the totals and not from the stored live stats. Each row sets
    // all four, which keeps a row from inheriting worn values.
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.what);
        global.equ_atk = c.equ_atk;
        global.equ_def = c.equ_def;
        global.equ_arma_atk = c.arma_atk;
        global.equ_elmo_def = c.elmo_def;
        const StatPreview p = game::stat_preview(c.stat, c.valor, c.tipo, c.mods, c.equipped);
        EXPECT_EQ(p.current, c.current);
        EXPECT_EQ(p.after, c.after);
    }
}

// Equal values give an empty string, without even the space that follows an arrow.
TEST_F(StatComparison, MarkFollowsTheDirection) {
    EXPECT_EQ(game::preview_mark({7, 19}), "\u25B2 ");
    EXPECT_EQ(game::preview_mark({19, 7}), "\u25BC ");
    EXPECT_EQ(game::preview_mark({7, 7}), "");
}

// The preview's current value is the live stat (without the combo bonus) at every level and attribute mix,
// halves included, so a piece equal to nothing shows no change.
TEST_F(StatComparison, CurrentEqualsTheLiveStats) {
    // The trailing underscore is there because "for" is a keyword.
    struct Mix {
        double vit, res, von, for_, lv, equ_hp, equ_atk, equ_def, equ_tec;
    };
    const Mix mixes[] = {
        {3, 2, 1, 6, 1, 0, 0, 0, 0},     {5, 7, 3, 2, 3, 7, 5, 2, 1},  {1, 1, 2, 1, 7, 0, 12, 0, 0},
        {10, 4, 6, 9, 12, 20, 3, 9, 4}, {2, 9, 5, 4, 5, 1, 1, 1, 1},
    };
    // Every mix sets all nine values, so none carries over from the mix before. The recomputation
    // has to come before the comparisons, which read the live stats it produces.
    for (const Mix& m : mixes) {
        global.hero_vit = m.vit;
        global.hero_res = m.res;
        global.hero_von = m.von;
        global.hero_for = m.for_;
        global.hero_lv = m.lv;
        global.equ_hp = m.equ_hp;
        global.equ_atk = m.equ_atk;
        global.equ_def = m.equ_def;
        global.equ_tec = m.equ_tec;
        game::recompute_hero_stats();
        SCOPED_TRACE("level " + std::to_string(m.lv));
        // No value, kind or modifiers are passed, as only the current side is compared here. The
        // key "vit" stands for maximum HP and "for" for attack.
        EXPECT_EQ(game::stat_preview("vit", 0, "", {}, false).current, global.hero_hp_max);
        EXPECT_EQ(game::stat_preview("for", 0, "", {}, false).current, global.hero_atk);
        EXPECT_EQ(game::stat_preview("def", 0, "", {}, false).current, global.hero_def);
        EXPECT_EQ(game::stat_preview("tec", 0, "", {}, false).current, global.hero_tec);
    }
}

// A flat kind and its percent kind share one stat. Kinds without a stat to compare give an empty
// key, and the match is case-sensitive, so "HP" gives one as well.
TEST(StatComparisonKeys, ModifierKindsCompareOnTheirStat) {
    const std::pair<const char*, const char*> rows[] = {
        {"hp", "vit"}, {"hp%", "vit"}, {"atk", "for"}, {"atk%", "for"}, {"def", "def"}, {"def%", "def"},
        {"tec", "tec"}, {"tec%", "tec"}, {"cure", ""}, {"crit", ""}, {"red", ""}, {"spup", ""}, {"rec", ""},
        {"HP", ""},
    };
    for (const auto& [kind, stat] : rows) EXPECT_EQ(game::modifier_stat_key(kind), stat) << kind;
    EXPECT_EQ(game::main_attribute_stat_key("atk"), "for");
    EXPECT_EQ(game::main_attribute_stat_key("hp"), "vit");
    EXPECT_EQ(game::main_attribute_stat_key(""), "");
}

}  // namespace
