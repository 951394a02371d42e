// The one-way exit from ro_stage_1 into the third region walks out through ro_load_stage_3, so that region's
// packs and streams are loaded before its first room opens.
#include <gtest/gtest.h>

#include <string>

#include "app/game/game.hpp"
#include "play/load_room.hpp"

namespace {

TEST(Region3Way, TheExitIntoTheThirdRegionPassesItsLoadingRoom) {
    const auto room = game::load_room(GAME_DATA_DIR, "ro_stage_1");
    ASSERT_TRUE(room.has_value());
    int found = 0;
    for (const platform::LayerData& layer : room->layers)
        for (const platform::PlacedInstance& p : layer.instances) {
            std::string target, loading;
            for (const auto& [name, value] : p.values) {
                if (const auto* s = std::get_if<std::string>(&value)) {
                    if (name == "target_r") target = *s;
                    if (name == "target_load_r") loading = *s;
                }
            }
            if (target != "ro_stage_3") continue;
            ++found;
            EXPECT_EQ(p.kind, "ob_warp_load");
            EXPECT_EQ(loading, "ro_load_stage_3");
        }
    EXPECT_EQ(found, 1);
    const game::LoadingRoom* loading = game::loading_room_named("ro_load_stage_3");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->destination, game::Destination::stage_3);
}

}  // namespace
