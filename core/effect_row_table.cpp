/*
 * Turns the effects JSON into a table of rows and registers one kind for each row. Parsing goes
 * row by row through read_table, where a bad value throws RowFault and the whole table is given
 * up. A single slot keeps the loaded table for later registration. The registered kinds share
 * ownership of their rows with the table, so neither depends on how long the other lives.
 */
#include "core/effect_row_table.hpp"

#include <cstdio>

#include "core/data_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

// The words a row may give for its end; a new EffectEnd value can't be used from the file until it
// has an entry here.
constexpr std::pair<std::string_view, EffectEnd> end_names[] = {
    {"never", EffectEnd::never},
    {"alpha_below_zero", EffectEnd::alpha_below_zero},
    {"alpha_not_positive", EffectEnd::alpha_not_positive},
    {"animation_end", EffectEnd::animation_end},
    {"timer", EffectEnd::timer},
};

// A number, a list of up to 8 numbers (one with equal chance) or {"between": [lo, hi]}.
// Every value lies from lowest to highest.
fx::Pick pick(const Json& row, const char* key, double fallback, double lowest = -data::largest_number,
              double highest = data::largest_number) {
    // The fallback is used as it is; the limits apply to values from the file.
    if (!row.contains(key)) return fx::one(fallback);
    const Json& v = row.at(key);
    if (v.is_number()) return fx::one(data::number_value(v, key, lowest, highest));
    fx::Pick p;
    // An object with a second key beside between is not a range, so it reaches the array test
    // below as an object and is refused.
    const bool range = v.is_object() && v.size() == 1 && v.contains("between");
    const Json& values = range ? v.at("between") : v;
    // The list limit is the capacity of p.values, which keeps the writes in the loop below inside
    // the array.
    const std::size_t most = range ? 2 : p.values.size();
    if (!values.is_array() || values.empty() || values.size() > most || (range && values.size() != 2))
        throw RowFault{std::string(key) + " is not a number, a list of 1 to 8 numbers or {\"between\": [lo, hi]}"};
    // count is also the write index, so it has to start at 0 whatever a fresh Pick holds.
    p.count = 0;
    p.range = range;
    for (const Json& n : values) {
        if (!n.is_number()) throw RowFault{std::string(key) + " holds something that is not a number"};
        p.values[static_cast<std::size_t>(p.count++)] = data::number_value(n, key, lowest, highest);
    }
    // Equal ends are refused too: [3, 3] has to be written as plain 3.
    if (range && !(p.values[0] < p.values[1]))
        throw RowFault{std::string(key) + ": between's low is not below its high"};
    return p;
}

// Whether the opacity surely falls: every alpha_step below 0, or a fade after fade_after frames.
bool fades_out(const EffectRow& r) {
    // With fade_after set, fade_step alone decides; alpha_step is not looked at.
    if (r.fade_after > 0) return r.fade_step > 0;
    // One value that doesn't fall is enough to fail: [-0.1, 0] could pick 0 and never fade. For a
    // range the two ends are tested, and if both are below 0 so is everything between them.
    for (int i = 0; i < r.alpha_step.count; ++i)
        if (r.alpha_step.values[static_cast<std::size_t>(i)] >= 0) return false;
    return r.alpha_step.count > 0;
}

double number_or(const Json& row, const char* key, double fallback) {
    return row.contains(key) ? data::number(row, key) : fallback;
}

std::optional<EffectRowTable> read_table(const Json& file, const std::string& path, std::string& error) {
    EffectRowTable table;
    const bool ok = data::read_rows(file, "effects", path, error, [&](const Json& row) {
        // A new field needs its key in this list as well as its read below. The key note is
        // accepted but not read, which leaves room for remarks in the file.
        data::only_keys(row, {"name", "sprite", "sprite_alt", "image_speed", "frame", "scale", "angle", "alpha",
                              "depth", "speed", "direction", "vspeed", "offset_x", "offset_y", "xscale_sign",
                              "scale_step", "yscale_step", "angle_step", "alpha_step", "alpha_step_every_frame",
                              "vspeed_step", "depth_every_frame", "fade_after", "fade_step", "end", "life", "water",
                              "note"});
        auto owned = std::make_shared<OwnedEffectRow>();
        owned->name = data::text(row, "name");
        // The table holds just the rows before this one, so the second of two equal names is the
        // one reported.
        for (const auto& other : table)
            if (other->name == owned->name) throw RowFault{owned->name + " has a row already"};
        owned->sprite = data::text(row, "sprite");
        if (row.contains("sprite_alt")) owned->sprite_alt = data::text(row, "sprite_alt");
        EffectRow& r = owned->row;
        // The views are taken once the strings have their final text, as a later assignment could
        // move the characters they point to. Moving the shared pointer into the table leaves the
        // strings in place.
        r.name = owned->name;
        r.sprite = owned->sprite;
        r.sprite_alt = owned->sprite_alt;
        r.image_speed = pick(row, "image_speed", 1);
        r.frame = pick(row, "frame", 0);
        r.scale = pick(row, "scale", 1);
        r.angle = pick(row, "angle", 0);
        r.alpha = pick(row, "alpha", 1, 0, 1);
        // An absent depth keeps the default of EffectRow instead of becoming 0; depth_every_frame
        // below works the same way.
        if (row.contains("depth")) r.depth = pick(row, "depth", 0);
        r.speed = pick(row, "speed", 0);
        r.direction = pick(row, "direction", 0);
        r.vspeed = number_or(row, "vspeed", 0);
        r.offset_x = pick(row, "offset_x", 0);
        r.offset_y = pick(row, "offset_y", 0);
        r.xscale_sign = number_or(row, "xscale_sign", 1);
        if (r.xscale_sign != 1 && r.xscale_sign != -1) throw RowFault{"xscale_sign is neither 1 nor -1"};
        r.scale_step = pick(row, "scale_step", 0);
        r.yscale_step = number_or(row, "yscale_step", 0);
        r.angle_step = number_or(row, "angle_step", 0);
        // Opacity runs from 0 to 1: a larger step is no fade.
        r.alpha_step = pick(row, "alpha_step", 0, -1, 1);
        r.alpha_step_every_frame = data::flag(row, "alpha_step_every_frame");
        r.vspeed_step = number_or(row, "vspeed_step", 0);
        if (row.contains("depth_every_frame")) r.depth_every_frame = data::number(row, "depth_every_frame");
        // 0 means no delayed fade, which is how fades_out reads it.
        r.fade_after = row.contains("fade_after") ? data::whole(row, "fade_after", 1) : 0;
        r.fade_step = row.contains("fade_step") ? data::number_in(row, "fade_step", 0, 1) : 0;
        r.end = data::named(end_names, data::text(row, "end"), "end");
        // Unequal in both wrong cases: a timer without life, and life beside another end rule.
        if ((r.end == EffectEnd::timer) != row.contains("life"))
            throw RowFault{"life goes with the end rule timer, and only there"};
        r.life = r.end == EffectEnd::timer ? data::whole(row, "life", 1) : 0;
        // Comes after the alpha and fade fields are filled in, since fades_out reads them from r.
        // Without this check such an effect would stay in the world for good.
        if ((r.end == EffectEnd::alpha_below_zero || r.end == EffectEnd::alpha_not_positive) && !fades_out(r))
            throw RowFault{"its end rule waits for its opacity to run out, but it never fades"};
        r.water = data::flag(row, "water");
        table.push_back(std::move(owned));
    });
    if (!ok) return std::nullopt;
    return table;
}

// A function-local static, built on the first call, so loading and reading share one table without
// relying on the order in which globals are set up.
data::TableSlot<EffectRowTable>& slot() {
    static data::TableSlot<EffectRowTable> table("effects/effects.json", read_table);
    return table;
}

}  // namespace

// Goes through the same row checks as loading does, but leaves the shared slot untouched.
std::optional<EffectRowTable> parse_effect_row_table(std::string_view json_text, const std::string& path,
                                                     std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_effect_row_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const EffectRowTable& effect_row_table() { return slot().get(); }

void add_effect_row_kinds(platform::KindRegistry& reg, const EffectRowTable& table,
                          std::span<const EffectClass> classes) {
    // Ids are cleared before any row is registered, so that registering again with a table that
    // has lost a row doesn't leave an old id behind.
    for (const EffectClass& c : classes) {
        *c.id = platform::no_kind;
        bool has_row = false;
        for (const auto& owned : table) has_row = has_row || owned->name == c.name;
        if (!has_row)
            std::fprintf(stderr, "effect kind %.*s has a rule of its own but no row in effects/effects.json\n",
                         static_cast<int>(c.name.size()), c.name.data());
    }
    for (const std::shared_ptr<const OwnedEffectRow>& owned : table) {
        auto make = &make_effect<TableEffect>;
        const EffectClass* own = nullptr;
        // The whole list is searched without stopping, so the last of two classes with one name
        // would win.
        for (const EffectClass& c : classes)
            if (c.name == owned->name) own = &c;
        if (own) make = own->make;
        // The kind keeps its row alive, so a table read again later leaves it whole.
        platform::KindId id = reg.add_raw(owned->name, platform::kind<ob_short_lived>(), [owned, make] { return make(owned->row); });
        platform::KindRegistry::Builder(reg, id).sprite(owned->sprite);
        // add_raw gets a name and a maker but not the C++ type, so the id behind
        // platform::kind<T>() has to be set by hand.
        if (own) *own->id = id;
    }
}

}  // namespace game
