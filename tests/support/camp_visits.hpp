#pragma once
// What the recorded camp visits share: play handed back in the first camp, the save a visit starts from, and the
// bag entries of its end state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "menus/menu_layers.hpp"
#include "save/save_data.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/recorded_runs.hpp"

namespace test_support {

// The hero walks freely: no menu, no scene.
inline bool hero_in_play() {
    const game::HeroBody* hero = game::the_hero();
    return game::global.menu_layer == game::menu_layer::play && game::global.menu_tela == 1 &&
           game::global.cutscene == 0 && hero && hero->state == game::HeroState::move;
}

// Runs the game until play has begun in the first camp, and a little longer so that it has settled.
inline void wait_for_camp_play(game::Game& game) {
    for (int f = 0; f < 3000 && !(game.world().room() == "ro_stage_1_lobby" && hero_in_play()); ++f) game.step();
    for (int settle = 0; settle < 30; ++settle) game.step();
}

// The save.dat of a continued game once `give` has set up what the visit starts with.
inline std::optional<std::string> camp_visit_save(std::uint64_t seed, const std::string& folder,
                                                  const std::function<void(game::Game&)>& give) {
    ScopedWorkingDirectory workdir(folder);
    HeadlessGame run(HeadlessGame::continued(seed));
    EXPECT_TRUE(run.started) << run.game->start_error();
    if (!run.started) return std::nullopt;
    give(*run.game);
    platform::Instance caller;
    EXPECT_TRUE(game::sc_save_data(caller));
    return platform::working_directory().read_text(game::save_file, game::max_script_save);
}

inline nlohmann::json entries_json(const std::vector<inventory_test::Entry>& entries) {
    nlohmann::json out = nlohmann::json::array();
    for (const inventory_test::Entry& e : entries)
        if (!e.name.empty()) out.push_back({{"item", e.name}, {"quant", e.quant}, {"lv", e.lv}, {"xp", e.xp}});
    return out;
}

}  // namespace test_support
