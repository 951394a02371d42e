// The save portals' table as the game reads it from data/world/portals.json: a few rows whose values the
// journeys and the region maps rely on.
#include <gtest/gtest.h>

#include <string>

#include "world/portal_table.hpp"

namespace {

using game::PortalLoading;

TEST(PortalTable, KeyRowsReadAsTheJourneysUseThem) {
    // Rows marked `fixed` name their loading room. The two region ways leave it empty, because
    // there the room depends on the journey and is not a property of the portal.
    const struct Case {
        int portal, region;
        double marker_x, marker_y;
        const char* room;
        PortalLoading loading;
        const char* loading_room;
        double arrival_x, arrival_y;
    } cases[] = {
        {1, 1, 156, 183, "ro_stage_1_lobby", PortalLoading::fixed, "ro_load_stage_1_lobby", 2378, 669},
        {5, 1, 404, 239, "ro_stage_1_22", PortalLoading::region_1_way, "", 707, 1183},
        {6, 2, 867, 219, "ro_stage_2_lobby", PortalLoading::fixed, "ro_load_stage_2_lobby", 733, 785},
        {9, 2, 323, 422, "ro_stage_2_20", PortalLoading::region_2_way, "", 879, 6403},
        {10, 3, 124, 183, "ro_stage_3", PortalLoading::fixed, "ro_load_stage_3", 384, 1536},
    };
    // Stops here on a short or overlong table, since the bounds checked at the end are built from
    // `portal_count`.
    ASSERT_EQ(game::portal_rows().size(), static_cast<std::size_t>(game::portal_count));
    for (const Case& c : cases) {
        SCOPED_TRACE("portal " + std::to_string(c.portal));
        const game::PortalRow* row = game::portal_row(c.portal);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->region, c.region);
        EXPECT_EQ(row->marker_x, c.marker_x);
        EXPECT_EQ(row->marker_y, c.marker_y);
        EXPECT_EQ(row->room, c.room);
        EXPECT_EQ(row->loading, c.loading);
        EXPECT_EQ(row->loading_room, c.loading_room);
        EXPECT_EQ(row->arrival_x, c.arrival_x);
        EXPECT_EQ(row->arrival_y, c.arrival_y);
        // Compares addresses, not contents: looking up by room must lead to the very same row as
        // looking up by number.
        EXPECT_EQ(game::portal_row_of_room(c.room), row);
    }
    // Portal numbers run from 1 to `portal_count`. The numbers just outside, and a room that holds
    // no save portal, give null instead of a neighbouring row.
    EXPECT_EQ(game::portal_row(0), nullptr);
    EXPECT_EQ(game::portal_row(game::portal_count + 1), nullptr);
    EXPECT_EQ(game::portal_row_of_room("ro_stage_1_3"), nullptr);
}

}  // namespace
