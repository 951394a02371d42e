// The enemy table and the stat formula: every kind's row gives the stats, marks and distances its kind is known
// by, the formula holds at other levels, and a damaged table is refused by file and row.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "enemies/enemy_stats.hpp"
#include "enemies/enemy_table.hpp"
#include <nlohmann/json.hpp>
#include "tests/support/test_world.hpp"
#include "world/named_kind.hpp"

namespace {

using game::EnemyKindRow;
using game::enemy_table;

// The values are those after a row's overrides, not the bare results of the formula. There is no
// field for skill_chance, which is compared with tec.
struct KindStats {
    const char* kind;
    const char* name;
    // The expected numbers hang together, which helps when adding a row: xp is lv squared (18
    // gives 324), mov is a sixth of tec and vel_atk three quarters of it, both rounded. For the
    // Bode, tec 21 gives 3.5, so mov 4, and 15.75, so vel_atk 16.
    double lv, hp_max, atk, def, tec, mov, vel_atk, xp;
    int ini_id;
    const char* item_missao;
    bool ini_alvo;
};

// Halves round away from zero, the game's one rule; overrides (the 2 HP fliers) as set after the formula.
const KindStats table_a[] = {
    {"ob_ini_00", "Vudadur", 2, 121, 11, 7, 19, 3, 14, 4, 2, "ob_item_missao_11", true},
    {"ob_ini_01", "Bode", 5, 177, 19, 16, 21, 4, 16, 25, 3, "ob_item_missao_12", false},
    {"ob_ini_02", "Vudadur roxo", 3, 182, 13, 11, 17, 3, 13, 9, 5, "ob_item_missao_14", true},
    {"ob_ini_03", "Big Pig", 8, 318, 26, 25, 17, 3, 13, 64, 4, "ob_item_missao_13", true},
    {"ob_ini_04", "Morcego", 1, 2, 7, 0, 18, 3, 14, 1, 6, "ob_item_missao_15", true},
    {"ob_ini_05", "Gobim", 12, 345, 41, 23, 31, 5, 23, 144, 8, "ob_item_missao_17", true},
    {"ob_ini_06", "Vudadur Forte", 18, 581, 56, 34, 40, 7, 30, 324, 9, "ob_item_missao_18", true},
    {"ob_ini_07", "Inkiki", 12, 302, 41, 21, 38, 6, 29, 144, 7, "ob_item_missao_16", true},
    {"ob_comeia", "Comeia", 10, 196, 25, 52, 16, 3, 12, 100, 13, "ob_item_missao_22", true},
    {"ob_ini_08", "Abelha", 10, 2, 36, 0, 42, 7, 32, 100, 11, "ob_item_missao_20", false},
    {"ob_ini_10", "Vespão", 12, 2, 42, 0, 47, 8, 35, 144, 12, "ob_item_missao_21", false},
    {"ob_ini_09", "Planta venenosa", 8, 231, 27, 20, 29, 5, 22, 64, 10, "ob_item_missao_19", true},
    {"ob_ini_11", "Piranha", 12, 2, 42, 0, 47, 8, 35, 144, 14, "ob_item_missao_23", false},
    {"ob_ini_12", "Peixe elétrico", 14, 379, 48, 22, 41, 7, 31, 196, 15, "ob_item_missao_24", true},
};

TEST(EnemyTable, EveryKindHasItsStatsAndMarks) {
    // The loop looks up only the kinds listed here, so without this count an extra row in the
    // game's table would go unnoticed. A new enemy needs a row in both.
    EXPECT_EQ(enemy_table().kinds.size(), std::size(table_a));
    for (const KindStats& want : table_a) {
        SCOPED_TRACE(want.kind);
        const EnemyKindRow* row = enemy_table().row(want.kind);
        ASSERT_NE(row, nullptr);
        // The row holds a level and weights, and the stats are worked out from them. Only hp_max
        // and def are then replaced where the row gives its own, as for the Morcego with 2 HP and
        // no defence.
        game::EnemyStats s = game::enemy_stats(row->lv, row->weights);
        if (row->hp_max) s.hp_max = *row->hp_max;
        if (row->def) s.def = *row->def;
        EXPECT_EQ(row->name, want.name);
        EXPECT_EQ(row->lv, want.lv);
        EXPECT_EQ(s.hp_max, want.hp_max);
        EXPECT_EQ(s.atk, want.atk);
        EXPECT_EQ(s.def, want.def);
        EXPECT_EQ(s.tec, want.tec);
        EXPECT_EQ(s.skill_chance, want.tec);
        EXPECT_EQ(s.mov, want.mov);
        EXPECT_EQ(s.vel_atk, want.vel_atk);
        EXPECT_EQ(s.xp, want.xp);
        EXPECT_EQ(row->ini_id, want.ini_id);
        EXPECT_EQ(row->item_missao.name, want.item_missao);
        EXPECT_EQ(row->ini_alvo, want.ini_alvo);
    }
}

TEST(EnemyTable, PrologueVudadurAndStrongVudadurKeepTheirOwnValues) {
    const EnemyKindRow* v = enemy_table().row("ob_ini_00");
    ASSERT_NE(v, nullptr);
    // Comparing with a filled optional also fails when the row has no such value, so there is no
    // need to test for presence first. The 41 stands beside the usual 121 HP, and the false below
    // beside the usual true.
    EXPECT_EQ(v->prologue_hp_max, std::optional<double>(41));
    EXPECT_EQ(v->prologue_ini_alvo, std::optional<bool>(false));
    const EnemyKindRow* strong = enemy_table().row("ob_ini_06");
    ASSERT_NE(strong, nullptr);
    // The waiting value stands beside the 56 that the formula gives this kind at level 18.
    EXPECT_EQ(strong->atk_when_waiting, std::optional<double>(84));
    EXPECT_EQ(strong->notice, std::optional<double>(350));
    EXPECT_EQ(strong->notice_after_chase, std::optional<double>(700));
}

TEST(EnemyStats, FormulaAtOtherLevels) {
    struct Case {
        double lv;
        game::StatWeights w;
        game::EnemyStats want;
    };
    // With the first weights each level adds 18 HP and 2.5 atk: from level 1 to 10, 103 + 9 * 18 =
    // 265 and 8 + 9 * 2.5 = 30.5, rounded to 31. The last case changes the weights, so it covers
    // more than the level.
    const Case cases[] = {
        // hp_max, atk, def, tec, mov, vel_atk, skill_chance, xp
        {1, {1, 1, 9, 2}, {103, 8, 6, 18, 3, 14, 18, 1}},
        {10, {1, 1, 9, 2}, {265, 31, 15, 27, 5, 20, 27, 100}},  // atk 30.5 and mov 4.5 round up
        {30, {1, 1, 9, 2}, {625, 81, 35, 47, 8, 35, 47, 900}},
        {8, {1, 4, 12, 2}, {231, 27, 20, 29, 5, 22, 29, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        const game::EnemyStats s = game::enemy_stats(c.lv, c.w);
        // Exact comparison of doubles works here because the stats come out rounded to whole
        // numbers.
        EXPECT_EQ(s.hp_max, c.want.hp_max);
        EXPECT_EQ(s.atk, c.want.atk);
        EXPECT_EQ(s.def, c.want.def);
        EXPECT_EQ(s.tec, c.want.tec);
        EXPECT_EQ(s.mov, c.want.mov);
        EXPECT_EQ(s.vel_atk, c.want.vel_atk);
        EXPECT_EQ(s.skill_chance, c.want.skill_chance);
        EXPECT_EQ(s.xp, c.want.xp);
    }
}

TEST(EnemyTable, EveryNameIsAKindOfTheGame) {
    // The world is made only for its registry of kinds, against which the table's names are
    // checked; no room is started.
    test_support::TestWorld tw;
    const platform::KindRegistry& kinds = tw.world->kinds();
    // An unknown name is reported together with the row it stands in, and the check does not stop
    // the test, so one run lists every bad name.
    auto known = [&](const std::string& name, const std::string& where) {
        EXPECT_TRUE(game::known_kind_name(kinds, name)) << name << " in " << where;
    };
    for (const EnemyKindRow& row : enemy_table().kinds) {
        known(row.kind, "kind");
        known(row.item_missao.name, row.kind);
        // A row's drops are four lists, and an empty one simply adds no names to check.
        for (const auto& slot : row.drops)
            for (const game::NamedKind& k : slot) known(k.name, row.kind);
    }
    for (const auto& set : enemy_table().equipment_sets)
        for (const game::NamedKind& k : set) known(k.name, "equipment set");
    // Sets are asked for by region number, which starts at 1, not by their place in the table.
    EXPECT_EQ(enemy_table().equipment(1).size(), 6u);
    EXPECT_EQ(enemy_table().equipment(2).size(), 5u);
}

TEST(EnemyTable, DamagedTablesAreRefusedByRow) {
    // The smallest set list that a row can refer to. It has region 1 only, which is why
    // equipment_set 3 is refused below.
    const std::string sets = R"("equipment_sets": [{"region": 1, "pieces": ["ob_item_arma_06"]}])";
    const std::string good_row =
        R"({"kind": "ob_ini_00", "name": "Vudadur", "lv": 2, "inputs": [1, 1, 9, 2], "ini_id": 2,
            "item_missao": "ob_item_missao_11", "notice": 700, "suspends": "never", "drops": [[], [], [], []], "equipment_set": 1})";
    struct Case {
        const char* what;
        std::string text;
        const char* said;  // empty: it reads
    };
    auto with = [&](const std::string& rows) { return "{" + sets + R"(, "kinds": [)" + rows + "]}"; };
    // Makes a table of one row with a single piece of text exchanged. The piece must occur in
    // good_row exactly as written, spaces included; otherwise find returns npos and replace throws
    // std::out_of_range.
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string row = good_row;
        row.replace(row.find(from), from.size(), to);
        return with(row);
    };
    // Each damaged case changes one thing in a row that reads, so the message can only come from
    // that change. The extreme numbers are valid JSON: 1e308 still fits a double and
    // 18446744073709551615 an unsigned 64-bit integer, so it is the table's own limits that must
    // refuse them.
    const Case cases[] = {
        {"a good row", with(good_row), ""},
        {"not JSON", "{", "not well-formed"},
        {"no kinds", "{" + sets + "}", "kinds is missing"},
        {"a misspelt key", changed(R"("lv": 2)", R"("lvl": 2)"), "row 1: 'lvl' is not a key"},
        {"three weights", changed("[1, 1, 9, 2]", "[1, 1, 9]"), "row 1: inputs is not four numbers"},
        {"an unknown sleep", changed(R"("never")", R"("sometimes")"), "suspends 'sometimes'"},
        {"three drop slots", changed("[[], [], [], []]", "[[], [], []]"), "drops is not four lists"},
        {"a set the table lacks", changed(R"("equipment_set": 1)", R"("equipment_set": 3)"), "equipment_set 3"},
        {"a kind twice", with(good_row + "," + good_row), "row 2: kind ob_ini_00 has a row already"},
        {"a negative reach", changed(R"("lv": 2)", R"("lv": 2, "attack_reach": -5)"),
         "row 1: attack_reach is not a number from 0 to 1000000"},
        {"a notice past any room", changed(R"("notice": 700)", R"("notice": 1e308)"), "row 1: notice is not a number"},
        {"a weight past any stat", changed("[1, 1, 9, 2]", "[1, 1e308, 9, 2]"), "row 1: inputs is not a number"},
        {"a level past int", changed(R"("lv": 2)", R"("lv": 18446744073709551615)"), "row 1: lv is not a whole number"},
        {"an inclusive contact without its gap", changed(R"("lv": 2)", R"("lv": 2, "contact_inclusive": true)"),
         "row 1: contact_inclusive goes with contact_gap"},
        {"a later notice without the first", changed(R"("notice": 700)", R"("notice_after_chase": 700)"),
         "row 1: notice_after_chase goes with notice"},
        {"no way to meet the hero", changed(R"("notice": 700, )", ""),
         "row 1: has none of notice, attack_reach and contact_gap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto t = game::parse_enemy_table(c.text, "enemies.json", error);
        if (*c.said == 0) {
            EXPECT_TRUE(t.has_value()) << error;
        } else {
            EXPECT_FALSE(t.has_value());
            EXPECT_NE(error.find(c.said), std::string::npos) << error;
            // rfind with position 0 matches only at the start, so the message must begin with the
            // file's name and not merely contain it.
            EXPECT_EQ(error.rfind("enemies.json", 0), 0u) << error;
        }
    }
}

// The shipped table with one row's contact gap taken away: the strong Vudadur's inclusive contact and the bee,
// which meets the hero only by contact, are refused by their rows.
TEST(EnemyTable, ARowLosingItsContactGapIsRefused) {
    std::ifstream in(GAME_DATA_DIR "/enemies/enemies.json");
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves the text empty, and parse then throws, so the test fails
    // instead of passing on no data.
    const nlohmann::json shipped = nlohmann::json::parse(text.str());
    const struct {
        const char* kind;
        const char* said;
    } cases[] = {{"ob_ini_06", "contact_inclusive goes with contact_gap"},
                 {"ob_ini_08", "has none of notice, attack_reach and contact_gap"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case damages its own copy, so the gap taken from the first kind is back in place
        // for the second.
        nlohmann::json damaged = shipped;
        std::size_t row = 0;
        // The rows are an array and not keyed by kind, so the index has to be searched for. It is
        // needed again for the row number in the message.
        for (std::size_t i = 0; i < damaged["kinds"].size(); ++i)
            if (damaged["kinds"][i]["kind"] == c.kind) row = i;
        // erase returns how many keys it removed, so this also makes sure that the shipped row had
        // a contact gap to lose.
        ASSERT_TRUE(damaged["kinds"][row].erase("contact_gap"));
        std::string error;
        EXPECT_FALSE(game::parse_enemy_table(damaged.dump(), "enemies.json", error));
        // Messages count rows from 1, so index 0 is reported as row 1.
        EXPECT_NE(error.find("kinds row " + std::to_string(row + 1) + ": " + c.said), std::string::npos) << error;
    }
}

}  // namespace
