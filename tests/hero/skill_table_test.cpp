// The skill table read from data/skills/skills.json: the shipped file holds the game's eight skills, a damaged
// one is refused with its file and row, and every skill's name and description is translated in every table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data_table.hpp"
#include "core/translation.hpp"
#include "hero/skill_table.hpp"
#include "hero/skills.hpp"
#include "platform/io/csv.hpp"

namespace {

using nlohmann::json;

// The path is relative to GAME_DATA_DIR. It is also the name given to parse_skill_table, so each
// expected refusal begins with it.
const std::string skills_file = "skills/skills.json";

// Every call reads the file again, so damage done to one returned copy can't reach the next case.
// If the read fails, the EXPECT records the error and a null json comes back; the calling test
// then goes on instead of stopping here.
json shipped() {
    std::string error;
    std::optional<json> j = game::data::read_json_file(std::string(GAME_DATA_DIR) + "/" + skills_file, error);
    EXPECT_TRUE(j) << error;
    return j ? *j : json();
}

// Five of the ids are spelled out row by row; the rest are covered by the count of distinct
// routines at the end. The texts are compared exactly because the translation tables use them as
// keys, so changing a word here means changing those tables too.
TEST(SkillTable, HoldsTheGamesSkills) {
    struct Row {
        int id;
        game::SkillKind kind;
        double base;
        game::Script routine;
        const char* name;
        const char* description;
    };
    const Row rows[] = {
        {1, game::SkillKind::active, 12, game::sc_hero_skill_1, "Impulso cortante",
         "Ataca os inimigos com um rápido corte."},
        {4, game::SkillKind::ultra, 48, game::sc_hero_skill_4_ultra, "Tempestade cortante!",
         "Usa toda sua energia para concentrar uma poderosa sequência de ataques."},
        {6, game::SkillKind::ultra, 100, game::sc_hero_skill_6_ultra, "Onda cortante",
         "Uma poderosa energia acumulada que corta tudo pela frente!"},
        {7, game::SkillKind::active, 5, game::sc_hero_skill_7, "Bloquear",
         "Uma postura de defesa para se proteger contra ataques frontais."},
        {8, game::SkillKind::active, 24, game::sc_hero_skill_8, "Investida Zevozo",
         "Concentra energia em sua lamina gerando um calor cortante que causa grandes danos."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const game::SkillDefinition* d = game::skill_definition(r.id);
        // An ASSERT, because the lines below read through the pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->kind, r.kind);
        EXPECT_EQ(d->base, r.base);
        EXPECT_EQ(d->routine, r.routine);
        EXPECT_EQ(d->name, r.name);
        EXPECT_EQ(d->description, r.description);
    }
    // A set drops repeats, so its size reaches skill_count only if no two skills share a routine.
    // With eight skills and one routine used twice it would hold 7.
    std::set<game::Script> routines;
    for (const game::SkillDefinition& d : game::skill_definitions()) routines.insert(d.routine);
    EXPECT_EQ(routines.size(), static_cast<std::size_t>(game::skill_count)) << "each skill runs its own routine";
}

TEST(SkillTable, DamagedTableIsRefusedWithItsFileAndRow) {
    // An edit made to a fresh copy of the shipped table, and the exact message it must cause,
    // without the leading file name.
    struct Damage {
        std::function<void(json&)> damage;
        std::string said;
    };
    // The json index counts from 0 and the message's row from 1, so an edit to ["skills"][2] is
    // reported as row 3. The added ninth row is a copy of the first and carries its id, yet the
    // expected complaint is about the row being past the last skill, not about the id.
    const Damage cases[] = {
        {[](json& j) { j["skills"][2]["routine"] = "sc_hero_skill_9"; },
         "skills row 3: routine 'sc_hero_skill_9' is not one of the known names"},
        {[](json& j) { j["skills"][4]["routine"] = "sc_hero_skill_2"; },
         "skills row 5: routine sc_hero_skill_2 is skill 2's already"},
        {[](json& j) { j["skills"][0]["kind"] = "passive"; }, "skills row 1: kind 'passive' is not one of the known names"},
        {[](json& j) { j["skills"][6]["base"] = 0; }, "skills row 7: base is not a whole number from 1"},
        {[](json& j) { j["skills"][1]["id"] = 3; }, "skills row 2: id is not 2, the next one"},
        {[](json& j) { j["skills"][7].erase("description"); }, "skills row 8: has no description"},
        {[](json& j) { j["skills"][3]["nome"] = "Tempestade"; }, "skills row 4: 'nome' is not a key of this table"},
        {[](json& j) { j["skills"].erase(7); }, "skills holds 7 skills, not 8"},
        {[](json& j) { j["skills"].push_back(j["skills"][0]); }, "skills row 9: is past skill 8"},
        {[](json& j) { j.erase("skills"); }, "skills is missing or has no rows"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.said);
        json j = shipped();
        c.damage(j);
        std::string error;
        EXPECT_FALSE(game::parse_skill_table(j.dump(), skills_file, error));
        // The whole string is compared, so one damaged place must give one message with nothing
        // before or after it.
        EXPECT_EQ(error, skills_file + ": " + c.said);
    }
    // The undamaged table goes the same way through dump and parse. Without this check, a parser
    // that refused everything for some other reason would be harder to tell from one that found
    // the damage.
    std::string error;
    EXPECT_TRUE(game::parse_skill_table(shipped().dump(), skills_file, error)) << error;
}

// Portuguese is the source language: every other table translates each skill's texts.
TEST(SkillTable, EveryNameAndDescriptionIsInEveryTranslationTable) {
    const std::filesystem::path locale = std::filesystem::path(GAME_DATA_DIR) / "locale";
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        const std::string file(game::language_info(linguage).table_file);
        // A language without a table file has nothing to look up; the source language needs none.
        if (file.empty()) continue;
        SCOPED_TRACE(file);
        const platform::CsvResult csv = platform::read_csv_file((locale / file).string());
        ASSERT_TRUE(csv.ok) << csv.error;
        // Column 0 is the source text and column 1 its translation. A key whose translation is
        // empty is left out, so it fails below just like a key that is absent.
        std::set<std::string> keys;
        for (const platform::CsvRow& row : csv.rows)
            if (row.size() >= 2 && !row[1].empty()) keys.insert(row[0]);
        // EXPECT rather than ASSERT lets one run list all the texts a table lacks.
        for (const game::SkillDefinition& d : game::skill_definitions()) {
            EXPECT_TRUE(keys.count(d.name)) << d.name;
            EXPECT_TRUE(keys.count(d.description)) << d.description;
        }
    }
}

}  // namespace
