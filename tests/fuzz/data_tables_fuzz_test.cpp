// Every table under data/ read from damaged copies of the shipped file: each copy is taken whole or refused
// with the file named, never a crash or a hang, and a number no table can use is never taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/asset_manifest.hpp"
#include "assets/release_table.hpp"
#include "assets/staged_load_table.hpp"
#include "core/data_table.hpp"
#include "core/effect_row_table.hpp"
#include "enemies/enemy_table.hpp"
#include "enemies/gate_battle_table.hpp"
#include "enemies/wave_table.hpp"
#include "hero/skill_table.hpp"
#include "items/item_data.hpp"
#include "menus/exploration_map.hpp"
#include "shops/stock_list_table.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"
#include "world/portal_table.hpp"
#include "world/world_facts.hpp"

namespace {

namespace fs = std::filesystem;

using Reader = bool (*)(const std::string& text, const std::string& path, std::string& error);

template <auto Parse>
bool parsed(const std::string& text, const std::string& path, std::string& error) {
    return Parse(text, path, error).has_value();
}

bool stock_lists(const std::string& text, const std::string& path, std::string& error) {
    const std::optional<game::data::Json> j = game::data::parse_json(text, path, error);
    return j && game::read_stock_list_table(*j, path, error).has_value();
}

bool manifest(const std::string& text, const std::string& path, std::string& error) {
    if (game::parse_asset_manifest(text, error)) return true;
    error = path + ": " + error;  // the manifest's reader is handed no name; its loader adds it
    return false;
}

struct Table {
    const char* file;
    Reader read;
    bool reads_every_number = true;
};
const Table tables[] = {
    {"effects/effects.json", parsed<game::parse_effect_row_table>},
    {"enemies/enemies.json", parsed<game::parse_enemy_table>},
    {"gates/gates.json", parsed<game::parse_gate_table>},
    {"gates/waves.json", parsed<game::parse_wave_table>},
    {"assets/staged_loads.json", parsed<game::parse_staged_load_table>},
    {"assets/release_steps.json", parsed<game::parse_release_table>},
    {"world/portals.json", parsed<game::parse_portal_table>},
    // The game reads only its regions and spots; the exits, placements and chests are the room author's.
    {"world/world.json", parsed<game::parse_world_facts>, false},
    {"skills/skills.json", parsed<game::parse_skill_table>},
    {"menus/exploration_map.json", parsed<game::parse_map_area_table>},
    {"shops/stock_lists.json", stock_lists},
    // The pictures' looks are the asset generator's; the game reads none of them.
    {"assets/manifest.json", manifest, false},
};

const char* const item_files[] = {"consumables.json", "materials.json", "recipes.json", "equipment.json",
                                  "names.json",       "missions.json",  "drops.json",   "craft_orders.json"};

// What every damaged copy must come to: taken, or refused naming the file (its path begins with `named`); and a
// number far outside what any table holds is refused wherever it stands.
void expect_taken_or_refused(bool taken, const std::string& error, const std::string& named, const fuzz::Damaged& d) {
    if (!taken) {
        EXPECT_EQ(error.rfind(named, 0), 0u) << "the refusal does not name the file: " << error;
    }
    if (d.wild_number_put) {
        EXPECT_FALSE(taken) << "a number no table can use was taken: " << d.around();
    }
}

std::string test_name(const ::testing::TestParamInfo<Table>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct DataTableFuzz : ::testing::TestWithParam<Table> {};

TEST_P(DataTableFuzz, DamagedCopiesAreTakenWholeOrRefusedNamingTheFile) {
    test_support::TestWorld tw;  // the item and stock tables check names against the registered kinds
    const Table& t = GetParam();
    const std::string path = std::string(GAME_DATA_DIR) + "/" + t.file;
    const std::string original = fuzz::file_text(path);
    ASSERT_FALSE(original.empty());
    std::string error;
    ASSERT_TRUE(t.read(original, path, error)) << error;
    const auto row = std::find_if(std::begin(tables), std::end(tables), [&](const Table& o) { return o.file == t.file; });
    fuzz::run(original, 3301 + static_cast<std::uint64_t>(row - std::begin(tables)), 150, [&](const fuzz::Damaged& d) {
        std::string why;
        fuzz::Damaged seen = d;
        seen.wild_number_put = d.wild_number_put && t.reads_every_number;
        expect_taken_or_refused(t.read(d.bytes, path, why), why, path, seen);
    });
}

INSTANTIATE_TEST_SUITE_P(Tables, DataTableFuzz, ::testing::ValuesIn(tables), test_name);

struct ItemFileFuzz : ::testing::TestWithParam<const char*> {};

TEST_P(ItemFileFuzz, DamagedCopiesAreRefusedNamingTheFile) {
    test_support::TestWorld tw;
    const fs::path dir = test_support::unique_temp_dir("item_fuzz");
    fs::remove_all(dir);
    fs::create_directories(dir / "items");
    for (const char* f : item_files) fs::copy_file(fs::path(GAME_DATA_DIR) / "items" / f, dir / "items" / f);
    const fs::path file = dir / "items" / GetParam();
    const std::string original = fuzz::file_text(file);
    fuzz::run(original, 3320 + original.size(), 100, [&](const fuzz::Damaged& d) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
        game::ItemData data;
        std::string error;
        // A damaged file may show its fault in a later one that names what it lost.
        expect_taken_or_refused(game::read_item_data(dir.string(), data, error), error, (dir / "items/").string(), d);
    });
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemFileFuzz, ::testing::ValuesIn(item_files),
                         [](const ::testing::TestParamInfo<const char*>& file) {
                             std::string name = file.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
