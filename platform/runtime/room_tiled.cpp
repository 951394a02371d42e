// Rooms from Tiled JSON maps (Tiled 1.8 and later, orthogonal, tilesets embedded, finite or infinite). Maps are
// outside data: every field is checked and a malformed map is refused whole, with the reason.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/io/base64.hpp"
#include "platform/runtime/room.hpp"

namespace platform {
namespace {

using nlohmann::json;

// No room, layer offset or object lies farther out than this.
constexpr double max_extent = 100000;
// A property "after:speed" sets the field "speed" through creation_values; without the prefix it
// goes to values.
constexpr std::string_view after_creation_prefix = "after:";

// Thrown by fail and caught in parse_tiled_room. It does not derive from std::exception, so it
// needs a handler of its own there.
struct Malformed {
    std::string why;
};

// Does not return, so the code after a failed check can use the value without an else.
[[noreturn]] void fail(const std::string& where, const std::string& why) { throw Malformed{where + ": " + why}; }

// Null means the key is absent. A key holding a JSON null still gives a pointer, and the type
// checks of the callers refuse it. The pointer leads into the parsed map and lives no longer than
// it.
const json* member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const json& required(const json& obj, const char* key, const std::string& where) {
    const json* v = member(obj, key);
    if (!v) fail(where, std::string("missing \"") + key + "\"");
    return *v;
}

// Whole numbers pass too: 3 is read as 3.0. Texts, booleans and null are refused instead of
// converted.
double number(const json& v, const std::string& where) {
    if (!v.is_number()) fail(where, "not a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(where, "not a finite number");
    return d;
}

// The limit counts in both directions and is itself allowed: -100000 passes, 100000.5 does not.
double coordinate(const json& v, const std::string& where) {
    double d = number(v, where);
    if (std::fabs(d) > max_extent) fail(where, "out of range");
    return d;
}

// Only an absent key means 0; a value that is present but of the wrong type or out of range
// refuses the map.
double optional_coordinate(const json& obj, const char* key, const std::string& where) {
    const json* v = member(obj, key);
    return v ? coordinate(*v, where + "." + key) : 0;
}

double size(const json& v, const std::string& where) {
    double d = coordinate(v, where);
    if (d < 0) fail(where, "negative size");
    return d;
}

// The result refers to the text inside the parsed map, so it must be copied if it is to outlive
// that map.
const std::string& text(const json& v, const std::string& where) {
    if (!v.is_string()) fail(where, "not a text");
    return v.get_ref<const std::string&>();
}

bool flag(const json& obj, const char* key, bool fallback, const std::string& where) {
    const json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(where + "." + key, "not true or false");
    return v->get<bool>();
}

// The type is tested before the value is read, so 32.0 is refused and not cut to 32. An unsigned
// number too large for 64 signed bits turns negative and fails the same test. What passes is at
// most 100000, so the cast to int loses nothing.
int positive_int(const json& obj, const char* key, const std::string& where) {
    const json& v = required(obj, key, where);
    if (!v.is_number_integer() || v.get<std::int64_t>() <= 0 || v.get<std::int64_t>() > max_extent)
        fail(where + "." + key, "not a positive whole number");
    return static_cast<int>(v.get<std::int64_t>());
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", or "#aarrggbb" as Tiled writes colour properties; the alpha is ignored.
Color colour(const std::string& s, const std::string& where) {
    // The length is tested first, so s[0] is not read from an empty text.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(where, "not a colour \"#rrggbb\"");
    std::uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        int digit = hex_digit(s[i]);
        if (digit < 0) fail(where, "not a colour \"#rrggbb\"");
        // Each digit pushes the earlier ones up by four bits. "#ff102030" ends as 0xff102030, and
        // the shifts below take 16, 32 and 48 from it; the leading ff lies above the bits they
        // read.
        v = (v << 4) | static_cast<std::uint32_t>(digit);
    }
    return make_color_rgb(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                          static_cast<int>(v & 255));
}

// The type must be whole, but the value is still stored as a double, like a "float" property. That
// is why layer_data can read "depth" as a double whichever of the two types the map gives it.
FieldValue whole_number(const json& v, const std::string& where) {
    if (!v.is_number_integer()) fail(where, "not a whole number");
    return number(v, where);
}
FieldValue real_number(const json& v, const std::string& where) { return number(v, where); }
FieldValue truth(const json& v, const std::string& where) {
    if (!v.is_boolean()) fail(where, "not true or false");
    return v.get<bool>();
}
// Colours and file names stay plain text as well. Only the properties that this reader itself uses
// as colours go through colour().
FieldValue words(const json& v, const std::string& where) { return text(v, where); }

// Tiled property types and how each becomes a field value. "string" is Tiled's default when none is given.
using Convert = FieldValue (*)(const json&, const std::string&);
// A type that is not listed here makes properties() refuse the map, so supporting another one
// takes an entry and its converter. std::less<> allows lookups by other string types without
// building a std::string.
const std::map<std::string, Convert, std::less<>> property_types = {
    {"int", whole_number}, {"float", real_number}, {"bool", truth},
    {"string", words},     {"color", words},       {"file", words},
};

struct Property {
    std::string name;
    FieldValue value;
};

// The list keeps the map's order and any repeated names. No "properties" key gives an empty list,
// while a single bad entry refuses the map.
std::vector<Property> properties(const json& obj, const std::string& where) {
    std::vector<Property> out;
    const json* list = member(obj, "properties");
    if (!list) return out;
    if (!list->is_array()) fail(where + ".properties", "not a list");
    for (size_t i = 0; i < list->size(); ++i) {
        const json& p = (*list)[i];
        const std::string at = where + ".properties[" + std::to_string(i) + "]";
        if (!p.is_object()) fail(at, "not an object");
        const std::string& name = text(required(p, "name", at), at + ".name");
        const json* type = member(p, "type");
        const std::string type_name = type ? text(*type, at + ".type") : "string";
        auto conv = property_types.find(type_name);
        if (conv == property_types.end()) fail(at, "unsupported property type \"" + type_name + "\"");
        // The property's name goes into the place as well, so a bad value is reported as
        // "....properties[2] (speed): not a whole number".
        out.push_back({name, conv->second(required(p, "value", at), at + " (" + name + ")")});
    }
    return out;
}

// The first match wins when a name is repeated. The pointer is good only while the vector is left
// unchanged.
const Property* find(const std::vector<Property>& props, std::string_view name) {
    for (const auto& p : props)
        if (p.name == name) return &p;
    return nullptr;
}

// A missing property and an empty one both come back as empty text. Callers choose what that
// means: a tileset is refused without its sprite, an image layer just has no picture.
std::string text_property(const std::vector<Property>& props, std::string_view name, const std::string& where) {
    const Property* p = find(props, name);
    if (!p) return {};
    const auto* s = std::get_if<std::string>(&p->value);
    if (!s) fail(where, "property \"" + std::string(name) + "\" is not a text");
    return *s;
}

PlacedInstance placed_instance(const json& obj, const std::string& where) {
    if (!obj.is_object()) fail(where, "not an object");
    PlacedInstance pi;
    // Tiled 1.8 writes the kind as "type", 1.9 and later as "class".
    const json* kind = member(obj, "type");
    // "class" is consulted when "type" is absent or empty, so {"type": "", "class": "door"} gives
    // "door". A "type" that is not a text is kept here so that text() refuses it below.
    if (!kind || (kind->is_string() && kind->get_ref<const std::string&>().empty())) {
        if (const json* cls = member(obj, "class")) kind = cls;
    }
    if (!kind) fail(where, "no kind (\"type\" or \"class\")");
    pi.kind = text(*kind, where + ".type");
    if (pi.kind.empty()) fail(where, "no kind (\"type\" or \"class\")");
    pi.x = coordinate(required(obj, "x", where), where + ".x");
    pi.y = coordinate(required(obj, "y", where), where + ".y");
    // Width and height may be absent and then stay 0, which means the instance is not scaled.
    if (const json* w = member(obj, "width")) pi.width = size(*w, where + ".width");
    if (const json* h = member(obj, "height")) pi.height = size(*h, where + ".height");
    for (auto& p : properties(obj, where)) {
        // The view points into p.name. Only p.value is moved out below, so the name stays readable
        // throughout the step.
        std::string_view name = p.name;
        if (name.starts_with(after_creation_prefix)) {
            // "after:speed" leaves "speed"; "after:" alone leaves nothing and is refused, since
            // there would be no field to set.
            name.remove_prefix(after_creation_prefix.size());
            if (name.empty()) fail(where, "property \"" + p.name + "\" names no field");
            pi.creation_values.emplace_back(std::string(name), std::move(p.value));
        } else {
            if (name.empty()) fail(where, "a property without a name");
            pi.values.emplace_back(p.name, std::move(p.value));
        }
    }
    return pi;
}

// Adds to the instances in the map's order. The "objects" key must be there, though its list may
// be empty.
void read_object_layer(const json& l, LayerData& layer, const std::string& where) {
    layer.type = LayerType::instances;
    const json& objects = required(l, "objects", where);
    if (!objects.is_array()) fail(where + ".objects", "not a list");
    for (size_t i = 0; i < objects.size(); ++i)
        layer.instances.push_back(placed_instance(objects[i], where + ".objects[" + std::to_string(i) + "]"));
}

// The picture comes from the layer's "sprite" property, naming a sprite, and not from an image
// file in the map.
void read_image_layer(const std::vector<Property>& props, LayerData& layer, const std::string& where) {
    layer.type = LayerType::background;
    layer.sprite = text_property(props, "sprite", where);
    // The property is looked up first because text_property gives empty text for a missing one,
    // which colour() would refuse. Without it the layer keeps its default colour.
    if (find(props, "color")) layer.color = colour(text_property(props, "color", where), where + " colour");
}

// No tile layer holds more cells than this (a 3,000 x 1,400 tile room).
constexpr std::int64_t max_tile_cells = std::int64_t{1} << 22;

// Whole numbers that may be negative: where an infinite map's chunks lie, in cells.
int whole_int(const json& obj, const char* key, const std::string& where) {
    // Zero and negative values pass here, unlike in positive_int: a chunk left of the origin may
    // have x = -16.
    const json& v = required(obj, key, where);
    if (!v.is_number_integer() || v.get<std::int64_t>() < -max_extent || v.get<std::int64_t>() > max_extent)
        fail(where + "." + key, "not a whole number in range");
    return static_cast<int>(v.get<std::int64_t>());
}

// The cells of `holder` (a tile layer, or a chunk of one), saved as the layer says.
std::vector<std::uint32_t> tile_numbers(const json& holder, const json& l, size_t cells, const std::string& where) {
    // The numbers come from `holder`, but encoding and compression are read from the layer `l`,
    // which states them once for all its chunks. In a finite map both are the same object. An
    // empty result means no tiles.
    std::vector<std::uint32_t> out;
    const json* data = member(holder, "data");
    if (!data) return out;
    if (const json* c = member(l, "compression"); c && !text(*c, where + ".compression").empty())
        fail(where, "compressed tile data is not supported (save the layer as CSV or uncompressed Base64)");
    if (data->is_array()) {
        out.reserve(data->size());
        for (size_t i = 0; i < data->size(); ++i) {
            const json& v = (*data)[i];
            // The range is tested on 64 bits before narrowing. All 32 bits must be allowed because
            // the flip marks use the top ones: 2147483653 is 0x80000005, tile 5 flipped in x.
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xFFFFFFFFu)
                fail(where + ".data[" + std::to_string(i) + "]", "not a tile number");
            out.push_back(static_cast<std::uint32_t>(v.get<std::uint64_t>()));
        }
    } else if (data->is_string()) {
        const json* enc = member(l, "encoding");
        if (!enc || text(*enc, where + ".encoding") != "base64") fail(where, "tile data as text is not Base64");
        std::optional<std::string> bytes = base64_decode(data->get_ref<const std::string&>());
        // Each cell takes four bytes, so a remainder means that the last number is cut short.
        if (!bytes || bytes->size() % 4) fail(where + ".data", "not Base64 of 32-bit tile numbers");
        // The step through unsigned char matters where char is signed: a byte of 0xFF would
        // otherwise widen to 0xFFFFFFFF and overwrite the other three bytes of its number.
        const auto byte = [&](size_t k) { return std::uint32_t{static_cast<unsigned char>((*bytes)[k])}; };
        // The lowest byte comes first, whatever the byte order of the machine: 05 00 00 80 becomes
        // 0x80000005.
        for (size_t i = 0; i + 3 < bytes->size(); i += 4)
            out.push_back(byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
    } else {
        fail(where + ".data", "not a list of tile numbers");
    }
    // An empty list is a layer without tiles; any other must fill the layer.
    if (!out.empty() && out.size() != cells)
        fail(where + ".data", "holds " + std::to_string(out.size()) + " tiles, the layer " + std::to_string(cells));
    return out;
}

// Position and size are in cells, not pixels. The cells lie row by row, columns * rows of them.
struct Chunk {
    int x = 0, y = 0, columns = 0, rows = 0;
    std::vector<std::uint32_t> cells;
};

// Fills the room it refers to, which must outlive it. The room's tile size must be set before
// layers are read, since read_chunks turns cells into pixels with it, and read_tilesets must run
// first, since check_tile looks tiles up in room.tilesets.
struct MapReader {
    RoomData& room;
    // Decides where a tile layer keeps its cells: in "data" when false, in "chunks" when true. The
    // other form is refused.
    bool infinite = false;

    void read_tilesets(const json& map) {
        const json* list = member(map, "tilesets");
        if (!list) return;
        if (!list->is_array()) fail("map.tilesets", "not a list");
        // Numbering starts at 1 because 0 marks an empty cell.
        std::uint32_t next_free = 1;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& t = (*list)[i];
            const std::string at = "tilesets[" + std::to_string(i) + "]";
            if (!t.is_object()) fail(at, "not an object");
            if (member(t, "source")) fail(at, "an external tileset file; embed the tileset in the map");
            TilesetData ts;
            const int first = positive_int(t, "firstgid", at);
            ts.count = positive_int(t, "tilecount", at);
            ts.tile_width = positive_int(t, "tilewidth", at);
            ts.tile_height = positive_int(t, "tileheight", at);
            ts.first_gid = static_cast<std::uint32_t>(first);
            if (ts.first_gid < next_free) fail(at, "its tile numbers overlap the tileset before it");
            // Tilesets must come in rising order without sharing numbers; gaps are fine. After
            // firstgid 1 with 64 tiles the next may start at 65 or 70, but not at 60. Both terms
            // are at most 100000, so the sum cannot overflow or reach the flag bits.
            next_free = ts.first_gid + static_cast<std::uint32_t>(ts.count);
            ts.sprite = text_property(properties(t, at), "sprite", at);
            if (ts.sprite.empty()) fail(at, "no \"sprite\" property naming the picture of its tiles");
            room.tilesets.push_back(std::move(ts));
        }
    }

    // The cell's place is spelled out only for a bad cell: a layer holds thousands of good ones.
    void check_tile(std::uint32_t cell, const std::string& layer_where, size_t i) const {
        const auto where = [&] { return layer_where + ".data[" + std::to_string(i) + "]"; };
        // Of the four flag bits only the two flips are accepted: 0xC0000005 is tile 5 flipped both
        // ways, while 0x20000005 is refused.
        if (cell & (tile_flag_bits & ~(tile_flip_x | tile_flip_y))) fail(where(), "rotated tiles are not supported");
        const std::uint32_t id = cell & ~tile_flag_bits;
        if (id == 0) return;
        // The end of the range is exclusive: first_gid 65 with 10 tiles covers 65 to 74.
        for (const TilesetData& ts : room.tilesets)
            if (id >= ts.first_gid && id < ts.first_gid + static_cast<std::uint32_t>(ts.count)) return;
        fail(where(), "tile " + std::to_string(id) + " is in no tileset");
    }

    // `layer` is the index of the room layer that draws the grid, and (x, y) the offset from that
    // layer. Several grids may share one index when a group holds several tile layers.
    void read_tile_layer(const json& l, size_t layer, double x, double y, const std::string& where) {
        TileGridData grid;
        grid.layer = layer;
        grid.x = x;
        grid.y = y;
        if (infinite) {
            read_chunks(l, grid, where);
        } else {
            if (member(l, "chunks")) fail(where, "tiles in chunks belong to an infinite map");
            grid.columns = positive_int(l, "width", where);
            grid.rows = positive_int(l, "height", where);
            // Multiplied as 64 bits: both sides may be 100000, and their product does not fit an
            // int. The limit is applied before any cells are read.
            const std::int64_t cells = std::int64_t{grid.columns} * grid.rows;
            if (cells > max_tile_cells) fail(where, "tile layer too large");
            grid.cells = tile_numbers(l, l, static_cast<size_t>(cells), where);
        }
        // A layer whose cells are all 0 adds no grid. Its LayerData is kept all the same, so the
        // indices of the other grids still fit.
        bool any = false;
        for (size_t i = 0; i < grid.cells.size(); ++i) {
            check_tile(grid.cells[i], where, i);
            any = any || grid.cells[i] != 0;
        }
        if (any) room.tiles.push_back(std::move(grid));
    }

    // An infinite map keeps only the chunks that hold tiles, anywhere: one grid from the first chunk's corner to the
    // last one's, the cells between them empty.
    void read_chunks(const json& l, TileGridData& grid, const std::string& where) {
        if (member(l, "data")) fail(where, "an infinite map's tile layer keeps its tiles in \"chunks\"");
        const json& list = required(l, "chunks", where);
        if (!list.is_array()) fail(where + ".chunks", "not a list");
        std::vector<Chunk> chunks;
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            const std::string at = where + ".chunks[" + std::to_string(i) + "]";
            if (!c.is_object()) fail(at, "not an object");
            Chunk chunk{whole_int(c, "x", at), whole_int(c, "y", at), positive_int(c, "width", at),
                        positive_int(c, "height", at), {}};
            const std::int64_t cells = std::int64_t{chunk.columns} * chunk.rows;
            if (cells > max_tile_cells) fail(at, "chunk too large");
            chunk.cells = tile_numbers(c, l, static_cast<size_t>(cells), at);
            // A chunk without cells is dropped here, so it does not stretch the bounds worked out
            // below.
            if (!chunk.cells.empty()) chunks.push_back(std::move(chunk));
        }
        // The grid then has no cells, and read_tile_layer adds nothing to the room.
        if (chunks.empty()) return;
        // x1 and y1 are exclusive ends. Chunks 16 cells wide at x = -16 and x = 16 give x0 = -16
        // and x1 = 32, a grid of 48 columns.
        int x0 = chunks[0].x, y0 = chunks[0].y, x1 = x0, y1 = y0;
        for (const Chunk& c : chunks) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x + c.columns);
            y1 = std::max(y1, c.y + c.rows);
        }
        // The limit is needed again for the joined grid, before it is allocated: two 16 x 16
        // chunks at (0, 0) and (5000, 5000) are small, but span 5016 x 5016 cells, above the
        // 4194304 allowed.
        if (std::int64_t{x1 - x0} * (y1 - y0) > max_tile_cells) fail(where, "tile layer too large");
        grid.columns = x1 - x0;
        grid.rows = y1 - y0;
        // Added to the offset already there, which a tile layer inside a group brings along. With
        // x0 = -16 and tiles 32 pixels wide the grid moves 512 pixels left.
        grid.x += static_cast<double>(x0) * room.tile_width;
        grid.y += static_cast<double>(y0) * room.tile_height;
        grid.cells.assign(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows), 0);
        // Positions are shifted so that the first column is 0: with x0 = -16, column 3 of a chunk
        // at x = 16 lands in column 35. Empty cells are not copied, so where chunks overlap an
        // empty cell does not erase a tile; of two tiles the later chunk's stays.
        for (const Chunk& c : chunks)
            for (int row = 0; row < c.rows; ++row)
                for (int col = 0; col < c.columns; ++col)
                    if (const std::uint32_t cell = c.cells[static_cast<size_t>(row * c.columns + col)])
                        grid.cells[static_cast<size_t>(c.y - y0 + row) * static_cast<size_t>(grid.columns) +
                                   static_cast<size_t>(c.x - x0 + col)] = cell;
    }

    // A group is one room layer: its objects are placed on it and its tiles drawn with it. Hidden tile layers
    // inside it are left out.
    void read_group(const json& l, size_t layer, LayerData& out, const std::string& where) {
        const json& children = required(l, "layers", where);
        if (!children.is_array()) fail(where + ".layers", "not a list");
        for (size_t i = 0; i < children.size(); ++i) {
            const json& c = children[i];
            const std::string at = where + ".layers[" + std::to_string(i) + "]";
            if (!c.is_object()) fail(at, "not an object");
            const std::string& type = text(required(c, "type", at), at + ".type");
            if (type == "objectgroup") {
                // read_object_layer also sets the layer's type, so it works on a temporary one and
                // only the instances move over to the group, behind those of earlier children.
                LayerData objects;
                read_object_layer(c, objects, at);
                for (auto& pi : objects.instances) out.instances.push_back(std::move(pi));
            } else if (type == "tilelayer") {
                // A hidden tile layer is skipped before its cells are read, so they are not
                // checked either. The offsets passed on are the child's own, relative to the
                // group, whose offset stays in its LayerData.
                if (flag(c, "visible", true, at))
                    read_tile_layer(c, layer, optional_coordinate(c, "offsetx", at),
                                    optional_coordinate(c, "offsety", at), at);
            } else {
                // This covers groups inside groups too: only one level is read.
                fail(at, "a group holds only object and tile layers, not \"" + type + "\"");
            }
        }
    }

    // `index` is the layer's place in the map's list and becomes its index in room.layers; `count`
    // is needed only for the default depth.
    LayerData layer_data(const json& l, size_t index, size_t count, const std::string& where) {
        if (!l.is_object()) fail(where, "not an object");
        LayerData layer;
        layer.name = text(required(l, "name", where), where + ".name");
        layer.visible = flag(l, "visible", true, where);
        layer.x = optional_coordinate(l, "offsetx", where);
        layer.y = optional_coordinate(l, "offsety", where);
        // Read ahead of the type, since "depth" applies to layers of every type; read_image_layer
        // then uses the same list.
        std::vector<Property> props = properties(l, where);
        // Later layers draw in front (lower depth) unless the map says otherwise.
        layer.depth = static_cast<double>(count - index) * 100;
        // Three layers get the depths 300, 200 and 100 in map order. A "depth" property replaces
        // that value for its own layer only, and one given as text is refused.
        if (const Property* d = find(props, "depth")) {
            const double* v = std::get_if<double>(&d->value);
            if (!v) fail(where, "property \"depth\" is not a number");
            layer.depth = *v;
        }
        const std::string& type = text(required(l, "type", where), where + ".type");
        if (type == "objectgroup") {
            read_object_layer(l, layer, where);
        } else if (type == "imagelayer") {
            read_image_layer(props, layer, where);
        } else if (type == "tilelayer") {
            layer.type = LayerType::tiles;
            // The offset is 0 because layer.x and layer.y already hold it; passing it again would
            // count it twice.
            read_tile_layer(l, index, 0, 0, where);
        } else if (type == "group") {
            // A group has this type even when it also holds tiles: those are kept in room.tiles
            // under the same index.
            layer.type = LayerType::instances;
            read_group(l, index, layer, where);
        } else {
            fail(where, "unsupported layer type \"" + type + "\"");
        }
        return layer;
    }
};

RoomData room_data(const std::string& name, const json& map) {
    const std::string where = "map";
    if (!map.is_object()) fail(where, "not a JSON object");
    // A map that states no orientation is taken as orthogonal.
    if (const json* o = member(map, "orientation"); o && text(*o, where + ".orientation") != "orthogonal")
        fail(where, "only orthogonal maps are supported");
    RoomData room;
    room.name = name;
    room.tile_width = positive_int(map, "tilewidth", where);
    room.tile_height = positive_int(map, "tileheight", where);
    // The map gives its size in tiles: 40 tiles of 32 pixels make 1280. Multiplying as doubles
    // keeps the largest allowed factors from overflowing, and the check below makes the casts to
    // int fit.
    const double w = static_cast<double>(positive_int(map, "width", where)) * room.tile_width;
    const double h = static_cast<double>(positive_int(map, "height", where)) * room.tile_height;
    if (w > max_extent || h > max_extent) fail(where, "room larger than 100000 px");
    room.width = static_cast<int>(w);
    room.height = static_cast<int>(h);
    std::vector<Property> props = properties(map, where);
    // Without the property the room keeps its default background.
    if (find(props, "background"))
        room.background = colour(text_property(props, "background", where), where + " background");
    MapReader reader{room, flag(map, "infinite", false, where)};
    // Must come before the layers: with no tilesets known, check_tile would refuse every tile.
    reader.read_tilesets(map);
    const json& layers = required(map, "layers", where);
    if (!layers.is_array()) fail(where + ".layers", "not a list");
    // Each layer adds exactly one entry, in map order, so the index i stored with a grid is also
    // the layer's index in room.layers.
    for (size_t i = 0; i < layers.size(); ++i)
        room.layers.push_back(reader.layer_data(layers[i], i, layers.size(), "layers[" + std::to_string(i) + "]"));
    // layer_grids is still empty here; lay_out_tile_grids makes the grids from a finished room.
    return room;
}

}  // namespace

// `error` may be null, and it is left untouched when the map is accepted.
std::optional<RoomData> parse_tiled_room(const std::string& name, const std::string& json_text,
                                         std::string* error) {
    // Puts the room's name before the place and the reason, as in "room cave:
    // layers[2].objects[5].x: out of range".
    auto refuse = [&](const std::string& why) -> std::optional<RoomData> {
        if (error) *error = "room " + name + ": " + why;
        return std::nullopt;
    };
    try {
        // With exceptions turned off, a syntax error comes back as a discarded value, which must
        // be tested before the map is used.
        json map = json::parse(json_text, nullptr, false);
        if (map.is_discarded()) return refuse("not valid JSON");
        return room_data(name, map);
    } catch (const Malformed& m) {
        // The room under construction is local to room_data and is destroyed as the exception
        // passes, so no half-read room reaches the caller.
        return refuse(m.why);
    } catch (const std::exception& e) {
        // Covers what the checks do not throw themselves, such as errors of the JSON library or a
        // failed allocation.
        return refuse(e.what());
    } catch (...) {
        return refuse("unreadable map");
    }
}

}  // namespace platform
