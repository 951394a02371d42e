#pragma once
// A room as loaded from its map: size, named layers and the instances placed on them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/runtime/instance.hpp"

namespace platform {

struct PlacedInstance {
    std::string kind;  // kind name, checked against the registry
    double x = 0, y = 0;
    double width = 0, height = 0;  // when set, the instance is scaled to this size
    std::vector<std::pair<std::string, FieldValue>> values;           // before creation
    std::vector<std::pair<std::string, FieldValue>> creation_values;  // after creation
};

enum class LayerType { instances, background, tiles };

struct LayerData {
    std::string name;
    LayerType type = LayerType::instances;
    double depth = 0;
    bool visible = true;
    double x = 0, y = 0;  // offset
    Color color = c_black;       // background colour
    std::string sprite;          // background picture (tiled horizontally), empty for none
    std::vector<PlacedInstance> instances;
};

struct RoomData {
    std::string name;
    int width = 1024, height = 576;
    Color background = c_black;
    std::vector<LayerData> layers;
};

// Parses a Tiled JSON map. Returns nothing (and writes why into error) when the map is malformed.
std::optional<RoomData> parse_tiled_room(const std::string& name, const std::string& json_text,
                                         std::string* error);

}  // namespace platform
