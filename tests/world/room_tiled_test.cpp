/*
 * Checks how platform::parse_tiled_room turns the JSON text of a Tiled map into room data, and how
 * it refuses text it cannot use. One test parses a full sample map and compares the resulting room
 * with it field by field. The others build small maps with three string helpers that nest:
 * properties go into an object, objects into a layer, layers into a map. Bad input must give an
 * empty result and a message, never an exception. The tests share only constant text and these
 * helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/runtime/room.hpp"

namespace {

using platform::FieldValue;
using platform::LayerType;
using platform::parse_tiled_room;

// A small map as Tiled 1.8 writes it, with one object in the 1.9 style ("class" instead of "type").
const char* const sample_map = R"({
 "compressionlevel":-1, "width":32, "height":18, "tilewidth":32, "tileheight":32, "infinite":false,
 "orientation":"orthogonal", "renderorder":"right-down", "tiledversion":"1.8.2", "type":"map", "version":"1.8",
 "nextlayerid":5, "nextobjectid":5,
 "properties":[{"name":"background", "type":"color", "value":"#ff102030"}],
 "layers":[
  {"id":1, "name":"Background", "type":"imagelayer", "image":"", "opacity":1, "visible":true, "x":0, "y":0,
   "offsetx":0, "offsety":-40,
   "properties":[{"name":"color", "type":"color", "value":"#804020"},
                 {"name":"sprite", "type":"string", "value":"bg_stage_1"}]},
  {"id":2, "name":"Tiles", "type":"tilelayer", "width":32, "height":18, "data":[], "opacity":1, "visible":false,
   "x":0, "y":0, "offsetx":16, "offsety":8},
  {"id":3, "name":"Instances", "type":"objectgroup", "draworder":"topdown", "opacity":1, "visible":true,
   "x":0, "y":0, "properties":[{"name":"depth", "type":"int", "value":-50}],
   "objects":[
    {"id":1, "name":"", "type":"ob_chao", "x":0, "y":544, "width":1024, "height":32, "rotation":0, "visible":true},
    {"id":2, "name":"", "type":"ob_warp", "x":1000.5, "y":400, "width":24, "height":144, "rotation":0,
     "visible":true,
     "properties":[{"name":"after:target_x", "type":"float", "value":120.5},
                   {"name":"map_id", "type":"int", "value":7},
                   {"name":"solid", "type":"bool", "value":true},
                   {"name":"target_r", "type":"string", "value":"ro_stage_1_a2"},
                   {"name":"untyped", "value":"text by default"}]}]},
  {"id":4, "name":"Enemies", "type":"objectgroup", "opacity":1, "visible":true, "x":0, "y":0,
   "offsetx":8, "offsety":-4,
   "objects":[
    {"id":3, "name":"", "class":"ob_ini_01", "x":300, "y":500, "width":0, "height":0, "point":true,
     "rotation":0, "visible":true},
    {"id":4, "name":"", "type":"", "class":"ob_ini_02", "x":320, "y":500, "rotation":0, "visible":true}]}
 ]})";

// Walks the sample map from the top down: room size and colour, then the four layers in file
// order, then the objects inside them. Indices into layers and instances follow the order of the
// JSON lists, so inserting a layer into the sample shifts the checks below and the depths worked
// out by index.
TEST(RoomTiled, ReadsLayersObjectsAndProperties) {
    std::string error;
    auto room = parse_tiled_room("ro_test", sample_map, &error);
    // Stops the test here when parsing failed, since the lines below dereference the optional
    // result. The parser's message is printed with the failure.
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->name, "ro_test");
    // The map gives its size in tiles and the room holds pixels: 32 tiles of 32 px make 1024, and
    // 18 of 32 make 576.
    EXPECT_EQ(room->width, 1024);
    EXPECT_EQ(room->height, 576);
    // The map writes this colour with eight digits, #ff102030. The leading ff is the alpha pair
    // and is dropped, leaving 10, 20, 30 as red, green and blue.
    EXPECT_EQ(room->background, platform::make_color_rgb(0x10, 0x20, 0x30));
    ASSERT_EQ(room->layers.size(), 4u);

    const auto& bg = room->layers[0];
    EXPECT_EQ(bg.name, "Background");
    // Tiled's "imagelayer" becomes a background layer. Its picture comes from the custom property
    // "sprite", as the layer's own "image" entry is empty in the sample.
    EXPECT_EQ(bg.type, LayerType::background);
    EXPECT_EQ(bg.sprite, "bg_stage_1");
    // The six-digit form has no alpha pair, so #804020 is read straight as red, green and blue.
    // Both lengths must stay accepted.
    EXPECT_EQ(bg.color, platform::make_color_rgb(0x80, 0x40, 0x20));
    // A layer's position comes from "offsetx" and "offsety": the sample's "y" is 0 here, while its
    // offset is -40.
    EXPECT_DOUBLE_EQ(bg.y, -40);

    const auto& tiles = room->layers[1];
    EXPECT_EQ(tiles.type, LayerType::tiles);
    EXPECT_FALSE(tiles.visible);
    EXPECT_DOUBLE_EQ(tiles.x, 16);
    EXPECT_DOUBLE_EQ(tiles.y, 8);

    // Depth from the layer's own property, otherwise later layers in front: (4 - index) x 100.
    EXPECT_DOUBLE_EQ(room->layers[0].depth, 400);
    EXPECT_DOUBLE_EQ(room->layers[1].depth, 300);
    // This layer carries a "depth" property of -50, which wins over the 200 its index would give.
    // The layer after it still gets 100, so an explicit depth does not disturb the count for the
    // others.
    EXPECT_DOUBLE_EQ(room->layers[2].depth, -50);
    EXPECT_DOUBLE_EQ(room->layers[3].depth, 100);

    const auto& inst = room->layers[2];
    EXPECT_EQ(inst.type, LayerType::instances);
    // Guards the indexing below: a shorter list would make instances[1] an out-of-range access
    // instead of a plain test failure.
    ASSERT_EQ(inst.instances.size(), 2u);
    EXPECT_EQ(inst.instances[0].kind, "ob_chao");
    EXPECT_DOUBLE_EQ(inst.instances[0].y, 544);
    EXPECT_DOUBLE_EQ(inst.instances[0].width, 1024);
    EXPECT_DOUBLE_EQ(inst.instances[0].height, 32);

    const auto& warp = inst.instances[1];
    EXPECT_EQ(warp.kind, "ob_warp");
    // The fraction survives, so positions are not rounded to whole pixels.
    EXPECT_DOUBLE_EQ(warp.x, 1000.5);
    using Values = std::vector<std::pair<std::string, FieldValue>>;
    // Compares whole vectors, so the order of the properties counts as well as their values. An
    // int property is held as a double (7 becomes 7.0), a bool stays a bool, and a property with
    // no "type" is taken as a string.
    EXPECT_EQ(warp.values, (Values{{"map_id", 7.0},
                                   {"solid", true},
                                   {"target_r", std::string("ro_stage_1_a2")},
                                   {"untyped", std::string("text by default")}}));
    // The "after:" prefix sends a property to this separate list and is cut from its name, so
    // "after:target_x" arrives as "target_x" and must not appear among the values above.
    EXPECT_EQ(warp.creation_values, (Values{{"target_x", 120.5}}));

    const auto& enemies = room->layers[3];
    // The object layer's offset is kept on the layer itself.
    EXPECT_DOUBLE_EQ(enemies.x, 8);
    EXPECT_DOUBLE_EQ(enemies.y, -4);
    ASSERT_EQ(enemies.instances.size(), 2u);
    // This object names its kind under "class" and has no "type" at all.
    EXPECT_EQ(enemies.instances[0].kind, "ob_ini_01");
    // Zero size is valid, as for this point object; it is negative sizes that get refused in the
    // malformed cases.
    EXPECT_DOUBLE_EQ(enemies.instances[0].width, 0);
    // Here "type" is present but empty, so the kind falls back to "class". An empty "type" with no
    // "class" beside it is an error.
    EXPECT_EQ(enemies.instances[1].kind, "ob_ini_02");
}

// A map around the given layers, or with the given head fields in place of the usual size.
std::string map_with(const std::string& layers, const std::string& head = R"("width":4, "height":3,
    "tilewidth":32, "tileheight":32)") {
    // The pieces are pasted in as they are, without escaping or checking, so a caller can put
    // broken JSON or a wrong value in either place.
    return "{" + head + R"(, "layers":[)" + layers + "]}";
}

// Wraps the list in one object layer, which becomes layers[0] when it is passed alone to map_with.
std::string objects(const std::string& list) {
    return R"({"name":"i", "type":"objectgroup", "objects":[)" + list + "]}";
}

// The object around the properties has a kind and a position, so a refusal can be put down to the
// properties under test.
std::string object_with(const std::string& properties) {
    return objects(R"({"type":"ob_x", "x":1, "y":2, "properties":[)" + properties + "]}");
}

TEST(RoomTiled, RefusesMalformedMapsWithAReason) {
    // The text is an owning string because many cases are joined together at run time from
    // temporaries; the name is a literal that labels failures.
    struct Case {
        const char* name;
        std::string text;
    };
    // The brackets balance, so depth alone is the trouble. A parser that recursed once per level
    // could exhaust the stack and end the whole test process, not just fail one case.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Size limits apply to the result in pixels, not to the tile count: 4000 tiles of 32 px make
    // 128000, over the 100000 limit. Properties without a "type" are read as strings, which is how
    // the depth "front" reaches the number check.
    const Case cases[] = {
        {"empty text", ""},
        {"truncated JSON", R"({"width":4, "layers":[)"},
        {"not an object", "[1, 2]"},
        {"null", "null"},
        {"deeply nested", deep},
        {"deeply nested layer", map_with(deep)},
        {"number too large", map_with(objects(R"({"type":"ob_x", "x":1e400, "y":0})"))},
        {"missing width", map_with("", R"("height":3, "tilewidth":32, "tileheight":32)")},
        {"width as text", map_with("", R"("width":"4", "height":3, "tilewidth":32, "tileheight":32)")},
        {"fractional width", map_with("", R"("width":4.5, "height":3, "tilewidth":32, "tileheight":32)")},
        {"zero tile width", map_with("", R"("width":4, "height":3, "tilewidth":0, "tileheight":32)")},
        {"negative height", map_with("", R"("width":4, "height":-3, "tilewidth":32, "tileheight":32)")},
        {"room wider than 100000 px", map_with("", R"("width":4000, "height":3, "tilewidth":32, "tileheight":32)")},
        {"huge integer", map_with("", R"("width":18446744073709551615, "height":3, "tilewidth":32,
                                     "tileheight":32)")},
        {"infinite map with a layer's tiles outside chunks",
         map_with(R"({"name":"a", "type":"tilelayer", "width":1, "height":1, "data":[0]})",
                  R"("width":4, "height":3, "tilewidth":32, "tileheight":32, "infinite":true)")},
        {"isometric map",
         map_with("", R"("width":4, "height":3, "tilewidth":32, "tileheight":32, "orientation":"isometric")")},
        {"missing layers", R"({"width":4, "height":3, "tilewidth":32, "tileheight":32})"},
        {"layers not a list", R"({"width":4, "height":3, "tilewidth":32, "tileheight":32, "layers":{}})"},
        {"layer not an object", map_with("5")},
        {"layer without type", map_with(R"({"name":"a"})")},
        {"layer without name", map_with(R"({"type":"tilelayer"})")},
        {"group without its layers", map_with(R"({"name":"g", "type":"group"})")},
        {"visibility as text", map_with(R"({"name":"a", "type":"tilelayer", "visible":"yes"})")},
        {"offset as text", map_with(R"({"name":"a", "type":"tilelayer", "offsetx":"3"})")},
        {"absurd offset", map_with(R"({"name":"a", "type":"tilelayer", "offsety":1e9})")},
        {"depth as text",
         map_with(R"({"name":"a", "type":"tilelayer", "properties":[{"name":"depth", "value":"front"}]})")},
        {"object layer without objects", map_with(R"({"name":"i", "type":"objectgroup"})")},
        {"objects not a list", map_with(R"({"name":"i", "type":"objectgroup", "objects":3})")},
        {"object not an object", map_with(objects("7"))},
        {"object without kind", map_with(objects(R"({"x":1, "y":2})"))},
        {"object with empty kind", map_with(objects(R"({"type":"", "x":1, "y":2})"))},
        {"kind as number", map_with(objects(R"({"type":5, "x":1, "y":2})"))},
        {"object without x", map_with(objects(R"({"type":"ob_x", "y":2})"))},
        {"x as text", map_with(objects(R"({"type":"ob_x", "x":"1", "y":2})"))},
        {"absurd y", map_with(objects(R"({"type":"ob_x", "x":1, "y":1e300})"))},
        {"negative width", map_with(objects(R"({"type":"ob_x", "x":1, "y":2, "width":-5})"))},
        {"absurd height", map_with(objects(R"({"type":"ob_x", "x":1, "y":2, "height":200000})"))},
        {"properties as a map", map_with(objects(R"({"type":"ob_x", "x":1, "y":2, "properties":{"a":1}})"))},
        {"property not an object", map_with(object_with("1"))},
        {"property without name", map_with(object_with(R"({"type":"int", "value":1})"))},
        {"property with empty name", map_with(object_with(R"({"name":"", "type":"int", "value":1})"))},
        {"property without value", map_with(object_with(R"({"name":"a", "type":"int"})"))},
        {"unsupported property type", map_with(object_with(R"({"name":"a", "type":"object", "value":3})"))},
        {"int property with a fraction", map_with(object_with(R"({"name":"a", "type":"int", "value":1.5})"))},
        {"int property as text", map_with(object_with(R"({"name":"a", "type":"int", "value":"3"})"))},
        {"bool property as number", map_with(object_with(R"({"name":"a", "type":"bool", "value":1})"))},
        {"string property as number", map_with(object_with(R"({"name":"a", "type":"string", "value":1})"))},
        {"after: without a field", map_with(object_with(R"({"name":"after:", "type":"int", "value":1})"))},
        {"short background colour",
         R"({"width":4, "height":3, "tilewidth":32, "tileheight":32, "layers":[],
             "properties":[{"name":"background", "type":"color", "value":"#12345"}]})"},
        {"background colour not hex",
         R"({"width":4, "height":3, "tilewidth":32, "tileheight":32, "layers":[],
             "properties":[{"name":"background", "type":"string", "value":"#zzzzzz"}]})"},
        {"background colour as number",
         R"({"width":4, "height":3, "tilewidth":32, "tileheight":32, "layers":[],
             "properties":[{"name":"background", "type":"int", "value":255}]})"},
        {"image layer colour without #",
         map_with(R"({"name":"b", "type":"imagelayer", "properties":[{"name":"color", "value":"ff0000"}]})")},
        {"image layer sprite as number",
         map_with(R"({"name":"b", "type":"imagelayer", "properties":[{"name":"sprite", "type":"int", "value":2}]})")},
    };
    for (const Case& c : cases) {
        // Both variables are fresh in every round, so a message left by an earlier case cannot
        // satisfy the check for a later one.
        std::string error;
        std::optional<platform::RoomData> room;
        // If the call throws, the assignment never happens and the room stays empty, so the
        // exception has to be caught by this check and not by the next.
        EXPECT_NO_THROW(room = parse_tiled_room("ro_bad", c.text, &error)) << c.name;
        EXPECT_FALSE(room) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // The message pointer is optional. The same bad text is parsed again with null, so every
        // error path exercised here must cope with having nowhere to write.
        EXPECT_NO_THROW(parse_tiled_room("ro_bad", c.text, nullptr)) << c.name << " without an error text";
    }
}

// The malformed cases only ask for some message; this one checks that the text leads to the faulty
// spot.
TEST(RoomTiled, ErrorNamesTheRoomAndThePlace) {
    std::string error;
    // The object lacks "x", so the fault lies inside an object and not in the map's head.
    EXPECT_FALSE(parse_tiled_room("ro_bad", map_with(objects(R"({"type":"ob_x", "y":2})")), &error));
    EXPECT_NE(error.find("ro_bad"), std::string::npos) << error;
    // The place is written as a path with indices from zero: the first object of the first layer.
    EXPECT_NE(error.find("layers[0].objects[0]"), std::string::npos) << error;
}

// Leaves out everything optional, and shows that an empty object list is accepted while a missing
// one is refused.
TEST(RoomTiled, MinimalMapHasDefaults) {
    std::string error;
    auto room = parse_tiled_room("ro_min", map_with(R"({"name":"a", "type":"objectgroup", "objects":[]})"), &error);
    ASSERT_TRUE(room) << error;
    // The helper's usual head is 4 by 3 tiles of 32 px, hence 128 by 96.
    EXPECT_EQ(room->width, 128);
    EXPECT_EQ(room->height, 96);
    // Without a "background" property the room is black.
    EXPECT_EQ(room->background, platform::c_black);
    ASSERT_EQ(room->layers.size(), 1u);
    EXPECT_TRUE(room->layers[0].visible);
    // With a single layer the depth rule gives (1 - 0) x 100.
    EXPECT_DOUBLE_EQ(room->layers[0].depth, 100);
    EXPECT_DOUBLE_EQ(room->layers[0].x, 0);
}

}  // namespace
