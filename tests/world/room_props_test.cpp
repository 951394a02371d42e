// The rooms' props, hazards and creatures: each kind stands in the rooms that must hold it, the room-bound ones
// nowhere else, what stands on a floor stands on ground, and a hazard keeps away from the edges where the hero
// arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/room.hpp"
#include "world/room_set.hpp"

namespace {

using platform::PlacedInstance;
using platform::RoomData;
using Rooms = std::vector<std::string>;

const game::RoomSet& world_rooms() {
    static const game::RoomSet rooms = [] {
        std::vector<game::RoomProblem> problems;
        game::RoomSet r = game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
        EXPECT_TRUE(problems.empty());
        return r;
    }();
    return rooms;
}

std::vector<const PlacedInstance*> placed(const RoomData& room, const std::string& kind) {
    std::vector<const PlacedInstance*> out;
    for (const auto& layer : room.layers)
        for (const auto& pi : layer.instances)
            if (pi.kind == kind) out.push_back(&pi);
    return out;
}

std::string text_value(const PlacedInstance& pi, const std::string& field) {
    for (const auto& [name, value] : pi.values)
        if (name == field)
            if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

bool has_layer(const RoomData& room, const std::string& name) {
    return std::any_of(room.layers.begin(), room.layers.end(), [&](const auto& l) { return l.name == name; });
}

Rooms areas(int region, std::initializer_list<int> numbers) {
    Rooms out;
    for (int n : numbers)
        out.push_back("ro_stage_" + std::to_string(region) + (n == 1 ? "" : "_" + std::to_string(n)));
    return out;
}

const Rooms caves = areas(1, {10, 11, 12, 13, 14, 15, 16, 20});
const Rooms open_country = areas(1, {5, 7, 8, 9, 17, 18, 19});
const Rooms forest = areas(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 19, 20, 21, 22, 23, 24});
const Rooms third_region = areas(3, {1, 2, 3});

Rooms plus(Rooms a, const Rooms& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RoomProps, EachKindStandsInTheRoomsThatMustHoldIt) {
    const struct Case {
        const char* kind;
        Rooms rooms;
        bool only_there;  // no other room holds one
    } cases[] = {
        {"ob_stage_1_cria_gota_cave", caves, true},
        {"ob_stage_1_tocha_chao", plus(caves, {"ro_stage_1_boss"}), true},
        {"ob_insetinho", caves, false},
        {"ob_barril", plus(open_country, {"ro_stage_1_4", "ro_stage_1_22"}), true},
        {"ob_borboleta", plus(open_country, {"ro_stage_1_boss", "ro_stage_2_lobby"}), false},
        {"ob_stage_1_arbusto_quebra", {"ro_stage_1_18", "ro_stage_1_22"}, true},
        {"ob_item_cenario_drop", plus(open_country, areas(2, {2, 3, 4, 8, 9})), false},
        {"ob_pedra_mineiro_drop", {"ro_stage_1_10", "ro_stage_1_21"}, false},
        {"ob_stage_2_tronco_quebra", areas(2, {1, 2, 3, 4, 19, 21, 22}), false},
        {"ob_planta_chao", forest, false},
        {"ob_stage_2_bird", plus(areas(2, {1, 2, 3, 4, 5}), {"ro_stage_2_lobby"}), false},
        {"ob_stage_2_tronco_ponte", areas(2, {1, 2, 3}), false},
        {"ob_stage_2_plataforma", {"ro_stage_2_5", "ro_stage_2_22"}, true},
        {"ob_stage_2_plataforma_mov", {"ro_stage_2_5"}, true},
        {"ob_cenario_hide_area", {"ro_stage_1_15", "ro_stage_1_21", "ro_stage_2_13"}, true},
        // The spikes guard the road to the second boss.
        {"ob_stage_2_espinhos", {"ro_stage_2_8"}, true},
        // The first region's music turns to its cave version below area 3's switch and in the rooms that need it.
        {"ob_stage_1_music_cave", {"ro_stage_1_3", "ro_stage_1_16", "ro_stage_1_19", "ro_stage_1_20", "ro_stage_1_22"},
         true},
        {"ob_stage_3_ventania_control", third_region, true},
        {"ob_stage_3_sol", third_region, true},
        {"ob_stage_3_pedra_rola", {"ro_stage_3_2"}, true},
    };
    const game::RoomSet& rooms = world_rooms();
    for (const Case& c : cases) {
        const std::set<std::string> must(c.rooms.begin(), c.rooms.end());
        for (const std::string& name : must) {
            ASSERT_TRUE(rooms.count(name)) << name;
            EXPECT_FALSE(placed(rooms.at(name), c.kind).empty()) << name << " holds no " << c.kind;
        }
        if (!c.only_there) continue;
        for (const auto& [name, room] : rooms)
            if (!must.count(name)) {
                EXPECT_TRUE(placed(room, c.kind).empty()) << name << " holds a " << c.kind;
            }
    }
}

// What needs a named layer of its room finds it there, and what follows a background layer names one that exists.
TEST(RoomProps, RoomsNameTheLayersTheirPropsUse) {
    const struct Case {
        const char* kind;
        const char* layer;  // "" : the layer the instance's Parallax names
    } cases[] = {
        {"ob_cenario_hide_area", "hide_area"},
        {"ob_stage_3_ventania_control", "vento"},
        {"ob_stage_1_moinho_roda", ""},
        {"ob_cenario_controle", ""},
    };
    for (const Case& c : cases)
        for (const auto& [name, room] : world_rooms())
            for (const PlacedInstance* pi : placed(room, c.kind)) {
                const std::string layer = *c.layer ? c.layer : text_value(*pi, "Parallax");
                if (layer.empty()) continue;  // the default follows no layer
                EXPECT_TRUE(has_layer(room, layer)) << name << ": " << c.kind << " needs the layer " << layer;
            }
    // The two wheels that follow a background layer, one in each of these rooms.
    const std::map<std::string, std::string> wheels = {{"ro_stage_1_7", "sp_parallax_fundo"},
                                                       {"ro_stage_1_boss", "sp_parallax_fundo_2"}};
    for (const auto& [room, layer] : wheels) {
        const auto found = placed(world_rooms().at(room), "ob_stage_1_moinho_roda");
        ASSERT_EQ(found.size(), 1u) << room;
        EXPECT_EQ(text_value(*found[0], "Parallax"), layer) << room;
    }
}

// Fish swim where there is deep water, and only there.
TEST(RoomProps, FishSwimInTheDeepWater) {
    for (const auto& [name, room] : world_rooms()) {
        const auto pools = placed(room, "ob_water_letidao");
        const auto fish = placed(room, "ob_stage_2_peixe");
        if (!pools.empty()) {
            EXPECT_FALSE(fish.empty()) << name << " has deep water without fish";
        }
        for (const PlacedInstance* f : fish)
            EXPECT_TRUE(std::any_of(pools.begin(), pools.end(), [&](const PlacedInstance* p) {
                return p->x < f->x && f->x < p->x + p->width && p->y < f->y && f->y < p->y + p->height;
            })) << name << ": a fish at " << f->x << ", " << f->y << " out of the water";
    }
}

// The ground's rectangles of a room, and whether a point lies inside one of them.
struct Ground {
    std::vector<const PlacedInstance*> pieces;
    explicit Ground(const RoomData& room) {
        for (const char* kind : {"ob_chao", "ob_mask_chao_quebra"})
            for (const PlacedInstance* pi : placed(room, kind)) pieces.push_back(pi);
    }
    bool solid(double x, double y) const {
        return std::any_of(pieces.begin(), pieces.end(), [&](const PlacedInstance* g) {
            return g->x <= x && x < g->x + g->width && g->y <= y && y < g->y + g->height;
        });
    }
};

// Standing props have their feet on a floor's top: ground just below, none just above. Hazards keep 320 px from
// both edges, where the hero walks in.
TEST(RoomProps, StandingPropsStandOnGroundAndHazardsKeepOffTheArrivals) {
    const struct Case {
        const char* kind;
        double feet;  // below the placed point
        bool hazard;
    } cases[] = {
        {"ob_barril", 0, false},        {"ob_stage_1_tocha_chao", 0, false}, {"ob_stage_2_tronco_quebra", 0, false},
        {"ob_pedra_mineiro_drop", 0, false}, {"ob_stage_2_bird", 0, false}, {"ob_item_cenario_drop", 24, false},
        {"ob_planta_chao", 0, true},
    };
    for (const Case& c : cases)
        for (const auto& [name, room] : world_rooms()) {
            const Ground ground(room);
            for (const PlacedInstance* pi : placed(room, c.kind)) {
                const double feet = pi->y + c.feet;
                EXPECT_TRUE(ground.solid(pi->x, feet + 1) && !ground.solid(pi->x, feet - 1))
                    << name << ": " << c.kind << " at " << pi->x << ", " << pi->y << " stands on no floor";
                if (c.hazard) {
                    EXPECT_TRUE(pi->x >= 320 && pi->x <= room.width - 320)
                        << name << ": " << c.kind << " at x " << pi->x << " stands where the hero walks in";
                }
            }
        }
    // The thorn bushes are rectangles standing on a floor.
    for (const auto& [name, room] : world_rooms()) {
        const Ground ground(room);
        for (const PlacedInstance* pi : placed(room, "ob_stage_1_arbusto_quebra")) {
            const double mid = pi->x + pi->width / 2, feet = pi->y + pi->height;
            EXPECT_TRUE(ground.solid(mid, feet + 1) && !ground.solid(mid, feet - 1)) << name;
            EXPECT_TRUE(pi->x >= 320 && pi->x + pi->width <= room.width - 320) << name;
        }
    }
}

}  // namespace
