// Names looked up once and kept: a kept answer must never outlive the table that gave it, whether the table
// learns the name later, or is replaced by another one (even one made where the old one lay).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

TEST(KeptLookup, SpriteNamesFollowTheirRegistry) {
    const SpriteName kept{"sp_b"};
    struct Case {
        std::vector<std::string> declared;  // in this order, so "sp_b" gets a different id in each
        SpriteId expected;
    };
    const Case cases[] = {
        {{"sp_a", "sp_b"}, 1},
        {{"sp_b"}, 0},
        {{"sp_a"}, no_sprite},
        {{"sp_c", "sp_a", "sp_b"}, 2},
    };
    for (const Case& c : cases) {
        // Each registry in turn may well take the storage of the one before.
        auto reg = std::make_unique<SpriteRegistry>();
        for (const std::string& n : c.declared) reg->declare(n, 1, 4, 4, 0, 0);
        EXPECT_EQ(kept.find(*reg), c.expected) << c.declared.size() << " sprites";
        EXPECT_EQ(kept.find(*reg), c.expected) << "asked again";
    }
    // A name missing when first asked is found once it is declared, and get declares it as the registry does.
    SpriteRegistry reg;
    EXPECT_EQ(kept.find(reg), no_sprite);
    const SpriteId b = reg.declare("sp_b", 1, 4, 4, 0, 0);
    EXPECT_EQ(kept.find(reg), b);
    const SpriteName other{"sp_new"};
    const SpriteId made = other.get(reg);
    EXPECT_TRUE(reg.valid(made));
    EXPECT_EQ(reg.find("sp_new"), made);
    EXPECT_EQ(other.get(reg), made);
    EXPECT_EQ(kept.find(reg), b);
}

class First : public Instance {};
class Second : public Instance {};

TEST(KeptLookup, KindNamesFollowTheirRegistry) {
    const KindName kept{"second"};
    KindRegistry one;
    one.add<First>("first");
    one.add<Second>("second");
    KindRegistry two;
    two.add<Second>("second");
    KindRegistry none;
    none.add<First>("first");
    EXPECT_EQ(kept.in(one), 1);
    EXPECT_EQ(kept.in(two), 0);
    EXPECT_EQ(kept.in(none), no_kind);
    EXPECT_EQ(kept.in(one), 1);
}

TEST(KeptLookup, LayerNamesFollowTheRoom) {
    KindRegistry kinds;
    kinds.finalize();
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    World world(kinds, sprites, Backends{renderer.get(), audio.get(), &clock});
    const auto room = [](std::vector<std::string> layers) {
        RoomData r;
        for (const std::string& l : layers)
            r.layers.push_back(LayerData{l, LayerType::instances, 0, true, 0, 0, c_black, "", {}});
        return r;
    };
    const std::map<std::string, RoomData> rooms = {
        {"hud_second", room({"Instances", "HUD"})},
        {"no_hud", room({"Instances"})},
        {"hud_first", room({"hud", "Instances"})},
    };
    world.set_room_source([&](const std::string& n) -> std::optional<RoomData> {
        auto it = rooms.find(n);
        return it == rooms.end() ? std::nullopt : std::optional<RoomData>(it->second);
    });
    const LayerName hud{"HUD"};
    EXPECT_FALSE(hud.exists_in(world)) << "before any room";
    struct Case {
        const char* room;
        int index;
    };
    const Case visits[] = {{"hud_second", 1}, {"no_hud", -1}, {"hud_first", 0}, {"hud_second", 1}};
    ASSERT_TRUE(world.start("hud_second"));
    for (const Case& c : visits) {
        ASSERT_TRUE(world.goto_room(c.room));
        world.step_frame();
        ASSERT_EQ(world.room(), c.room);
        EXPECT_EQ(hud.index(world), c.index) << c.room;
        EXPECT_EQ(hud.index(world), world.layer_index("HUD")) << c.room;
    }
}

}  // namespace
