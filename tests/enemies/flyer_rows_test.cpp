// The piranha, the bee and the wasp take their distances and their fall from their rows of the enemy table: a
// changed row changes what they do, measured against the same scene with the shipped table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "enemies/bee.hpp"
#include "enemies/enemy_table.hpp"
#include "enemies/piranha.hpp"
#include "tests/enemies/flyer_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using flyer_test::FlyerRoom;
using game::EnemyState;
using game::ob_ini_08;
using game::ob_ini_10;
using game::ob_ini_11;

// The shipped enemy table with one value of one kind's row changed, the game's table while it lives.
class ChangedEnemyRow {
public:
    ChangedEnemyRow(const std::string& kind, const std::string& key, const nlohmann::json& value)
        : dir_(test_support::unique_temp_dir("changed_enemy_row")) {
        std::ifstream in(fs::path(GAME_DATA_DIR) / "enemies/enemies.json");
        nlohmann::json table = nlohmann::json::parse(in);
        for (auto& row : table["kinds"])
            if (row["kind"] == kind) row[key] = value;
        fs::create_directories(dir_ / "enemies");
        std::ofstream(dir_ / "enemies/enemies.json") << table.dump();
        loaded_ = game::load_enemy_table(dir_.string(), error_);
    }
    ~ChangedEnemyRow() {
        std::string error;
        game::load_enemy_table(GAME_DATA_DIR, error);
        fs::remove_all(dir_);
    }
    ChangedEnemyRow(const ChangedEnemyRow&) = delete;
    ChangedEnemyRow& operator=(const ChangedEnemyRow&) = delete;
    bool loaded() const { return loaded_; }
    const std::string& error() const { return error_; }

private:
    fs::path dir_;
    std::string error_;
    bool loaded_ = false;
};

// Frames until the enemy is in `state`, at most `limit`.
template <class T>
double frames_until_state(FlyerRoom& r, T& enemy, EnemyState state, int limit) {
    return r.frames_until([&] { return enemy.state == state; }, limit);
}

// A bee or wasp 400 px from the hero: its launch drift, then the chase up to its first sting.
template <class T>
double frames_until_it_stings(FlyerRoom& r) {
    r.spawn_hero(1000);
    return frames_until_state(r, r.place<T>(1400, 500), EnemyState::ataque, 600);
}

void pool(FlyerRoom& r) { r.water(0, 200, flyer_test::room_w, flyer_test::floor_y, false); }

struct Case {
    const char* what;
    const char* kind;
    const char* key;
    double value;
    std::function<double(FlyerRoom&)> scene;
    bool changed_is_more;  // the changed row's measure lies above the shipped one's
};

TEST(FlyerRows, AChangedRowChangesTheKind) {
    const Case cases[] = {
        {"a piranha that notices only within 300 px never chases a hero 500 px away", "ob_ini_11", "notice", 300,
         [](FlyerRoom& r) {
             r.spawn_hero(1000);
             pool(r);
             auto& fish = r.place<ob_ini_11>(1560, 600);
             return frames_until_state(r, fish, EnemyState::seguir, 60);
         },
         true},
        {"a piranha with a 200 px contact gap bites from afar", "ob_ini_11", "contact_gap", 200,
         [](FlyerRoom& r) {
             r.spawn_hero(1000);
             pool(r);
             auto& fish = r.place<ob_ini_11>(1200, 700);
             r.frame();  // its first frame only notices
             return frames_until_state(r, fish, EnemyState::ataque, 200);
         },
         false},
        {"a piranha out of the water falls by its row's second fall", "ob_ini_11", "gravity_special", 1.2,
         [](FlyerRoom& r) {
             r.spawn_hero(1000);
             auto& fish = r.place<ob_ini_11>(1500, 300);
             r.frames(30);
             return fish.y;
         },
         true},
        {"a bee with a 300 px contact gap stings from afar", "ob_ini_08", "contact_gap", 300,
         frames_until_it_stings<ob_ini_08>, false},
        {"a wasp reads its own row", "ob_ini_10", "contact_gap", 300, frames_until_it_stings<ob_ini_10>, false},
    };
    for (const Case& c : cases) {
        double shipped = 0, changed = 0;
        {
            FlyerRoom r;
            shipped = c.scene(r);
        }
        {
            ChangedEnemyRow row(c.kind, c.key, c.value);
            ASSERT_TRUE(row.loaded()) << c.what << ": " << row.error();
            FlyerRoom r;
            changed = c.scene(r);
        }
        if (c.changed_is_more)
            EXPECT_GT(changed, shipped) << c.what;
        else
            EXPECT_LT(changed, shipped) << c.what;
    }
}

}  // namespace
