/*
 * Writes a recording out as JSON text, reads such text back, and pushes the events of one frame
 * into the input. Reading passes over the text twice: a scan that builds nothing settles syntax
 * and nesting, then the tree is built and walked from the top object down to the start and the
 * events. Field checks go through one small reader that leaves its reason in a string shared with
 * the caller, and the first failure ends the parse. Writer and reader use the same name tables, so
 * a name changed there changes both sides at once.
 */
#include "app/game/input_script.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/game/game.hpp"

namespace game {

using platform::InputEvent;
using Type = InputEvent::Type;

namespace {
struct TypeName {
    Type type;
    const char* name;
};
// Serves both directions, type to name in type_name and name to type in parse_event. A type
// without a row is written under the fallback name and cannot be read back as itself.
constexpr TypeName type_names[] = {
    {Type::key_down, "key_down"},       {Type::key_up, "key_up"},         {Type::pad_connect, "pad_connect"},
    {Type::pad_disconnect, "pad_disconnect"}, {Type::pad_down, "pad_down"}, {Type::pad_up, "pad_up"},
    {Type::pad_axis, "pad_axis"},       {Type::touch_down, "touch_down"}, {Type::touch_move, "touch_move"},
    {Type::touch_up, "touch_up"},
};
// Indexed by the value of PadAxis when writing and cast back from the index when reading, so the
// order must follow the enum: "left_v" stands at index 1 and is read as the axis with value 1.
constexpr const char* axis_names[] = {"left_h", "left_v", "right_h", "right_v"};

const char* type_name(Type t) {
    for (const auto& tn : type_names)
        if (tn.type == t) return tn.name;
    return "key_down";
}

bool is_key(Type t) { return t == Type::key_down || t == Type::key_up; }
bool is_button(Type t) { return t == Type::pad_down || t == Type::pad_up; }
bool is_touch(Type t) { return t == Type::touch_down || t == Type::touch_move || t == Type::touch_up; }
// Defined by exclusion: connect, disconnect, buttons and the axis all carry a pad number. A new
// event type counts as a pad event until is_key or is_touch claims it.
bool is_pad(Type t) { return !is_key(t) && !is_touch(t); }

using Json = nlohmann::json;

// A recording is an object, a list of events and flat events: anything nested deeper is damage, and refusing it
// while parsing keeps a hostile file from exhausting the stack later on.
constexpr std::size_t max_depth = 8;

// Walks the text without building it, stopping at the first level past max_depth or the first syntax error.
class DepthCheck : public nlohmann::json_sax<Json> {
public:
    std::string error;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Returning false makes sax_parse give up and return false as well; the reason waits in error
    // for parse_input_script.
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        error = "not JSON (a syntax error at byte " + std::to_string(at) + ")";
        return false;
    }

private:
    bool enter() {
        // Counts the level before comparing, so eight open brackets in a row pass and the ninth is
        // refused. A well-formed recording needs three: the object, its event list and an event.
        if (++depth_ <= max_depth) return true;
        error = "nested deeper than " + std::to_string(max_depth) + " levels";
        return false;
    }
    // Runs only for a level that enter accepted, since a refusal ends the scan, so the unsigned
    // depth_ cannot drop below zero.
    bool leave() {
        --depth_;
        return true;
    }
    std::size_t depth_ = 0;
};

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

const char* json_kind(const Json& j) {
    if (j.is_string()) return "a text";
    if (j.is_boolean()) return "true or false";
    if (j.is_number()) return "a number";
    if (j.is_null()) return "null";
    if (j.is_array()) return "a list";
    return "an object";
}

// The fields of one object; each read names the field and what it holds when it is not what is asked for.
// An absent optional field keeps the value given.
class Fields {
public:
    // Keeps references to the object and to the caller's reason string, so both must outlive the
    // reader; only the prefix is its own copy.
    Fields(const Json& j, std::string where, std::string& why) : j_(j), where_(std::move(where)), why_(why) {}

    bool text(const char* name, std::string& out) {
        const Json* v = find(name);
        if (!v) return fail(std::string("\"") + name + "\" is missing");
        if (!v->is_string()) return wrong(name, *v, "a text");
        out = v->get<std::string>();
        return true;
    }
    // A whole number from lo to hi.
    bool whole(const char* name, std::uint64_t& out, std::uint64_t lo, std::uint64_t hi, bool required) {
        const Json* v = find(name);
        if (!v) return required ? fail(std::string("\"") + name + "\" is missing") : true;
        // The kind is tested before the value is fetched. The library stores -1 as a signed number
        // and 5.0 as a floating one, so both are refused here even when 5 itself is in range.
        if (!v->is_number_unsigned() || v->get<std::uint64_t>() < lo || v->get<std::uint64_t>() > hi)
            return wrong(name, *v, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        out = v->get<std::uint64_t>();
        return true;
    }
    // Carries the current value of out through the 64-bit reader, so an absent field hands back
    // the default it came with. hi must not be negative, or the cast would turn it into a huge
    // limit.
    bool whole(const char* name, int& out, int hi) {
        std::uint64_t n = static_cast<std::uint64_t>(out);
        if (!whole(name, n, 0, static_cast<std::uint64_t>(hi), false)) return false;
        out = static_cast<int>(n);
        return true;
    }
    // A finite number, within [lo, hi].
    bool number(const char* name, double& out, double lo, double hi) {
        const Json* v = find(name);
        if (!v) return true;
        // Asks for "not inside the range" rather than "outside it", because a NaN fails both
        // comparisons and is refused this way. Integers count as numbers too, so 1 is read as 1.0.
        if (!v->is_number() || !(v->get<double>() >= lo && v->get<double>() <= hi))
            return wrong(name, *v, "a number from " + shown(lo) + " to " + shown(hi));
        out = v->get<double>();
        return true;
    }
    bool flag(const char* name, bool& out) {
        const Json* v = find(name);
        if (!v) return true;
        if (!v->is_boolean()) return wrong(name, *v, "true or false");
        out = v->get<bool>();
        return true;
    }
    // Always returns false, so a check can report and refuse in one return. With the prefix "event
    // 3: " the reason reads: event 3: "key" is missing.
    bool fail(const std::string& what) {
        why_ = where_ + what;
        return false;
    }

private:
    // Null means the field is absent. A field present with the JSON value null is found, and so
    // refused for its type instead of being taken as left out.
    const Json* find(const char* name) const {
        const auto it = j_.find(name);
        return it == j_.end() ? nullptr : &*it;
    }
    bool wrong(const char* name, const Json& v, const std::string& wanted) {
        std::string as_written = v.dump();
        // Past 40 bytes the value is replaced by its kind, so a long text or list cannot swamp the
        // message.
        if (as_written.size() > 40) as_written = json_kind(v);
        return fail(std::string("\"") + name + "\" must be " + wanted + ", not " + as_written);
    }
    const Json& j_;
    std::string where_;
    std::string& why_;
};

// Touches are in view coordinates; anything far outside the screen is not a recorded touch.
constexpr double max_touch_coordinate = 1e6;

// One event and the frame it comes before.
std::optional<InputEvent> parse_event(const Json& j, std::size_t number, std::uint64_t& frame, std::string& why) {
    // Events are numbered from 1 in messages: the first entry of the list is "event 1".
    const std::string where = "event " + std::to_string(number) + ": ";
    // The comma sets the reason first and then yields the empty result; the refusals below work
    // the same way through fail.
    if (!j.is_object()) return why = where + "must be an object, not " + json_kind(j), std::nullopt;
    Fields f(j, where, why);
    if (!f.whole("frame", frame, 0, max_script_frames, true)) return std::nullopt;
    // Reused for the type, key, button and axis names in turn, so each must be looked up before
    // the next is read.
    std::string name;
    if (!f.text("type", name)) return std::nullopt;
    InputEvent e;
    bool found = false;
    for (const auto& tn : type_names)
        if (name == tn.name) e.type = tn.type, found = true;
    if (!found) return f.fail("unknown event type \"" + name + "\""), std::nullopt;
    if (is_key(e.type)) {
        if (!f.text("key", name)) return std::nullopt;
        const auto k = platform::key_from_name(name);
        if (!k) return f.fail("unknown key \"" + name + "\""), std::nullopt;
        e.key = *k;
    }
    // An absent pad keeps the default of InputEvent, as do an absent value, point, x or y below;
    // the frame, the type and the names are required.
    if (is_pad(e.type) && !f.whole("pad", e.pad, platform::max_pads - 1)) return std::nullopt;
    if (is_button(e.type)) {
        if (!f.text("button", name)) return std::nullopt;
        const auto b = platform::pad_button_from_name(name);
        if (!b) return f.fail("unknown pad button \"" + name + "\""), std::nullopt;
        e.button = *b;
    }
    if (e.type == Type::pad_axis) {
        if (!f.text("axis", name)) return std::nullopt;
        bool ok = false;
        for (size_t i = 0; i < std::size(axis_names); ++i)
            if (name == axis_names[i]) e.axis = static_cast<platform::PadAxis>(i), ok = true;
        if (!ok) return f.fail("unknown axis \"" + name + "\""), std::nullopt;
        if (!f.number("value", e.value, -1, 1)) return std::nullopt;
    }
    if (is_touch(e.type)) {
        if (!f.whole("point", e.point, platform::max_touch_points - 1)) return std::nullopt;
        if (!f.number("x", e.x, -max_touch_coordinate, max_touch_coordinate) ||
            !f.number("y", e.y, -max_touch_coordinate, max_touch_coordinate))
            return std::nullopt;
    }
    return e;
}

// The start is the one object whose unknown fields are refused; those of an event or of the
// recording itself are ignored. A new start field must be listed here as well as read below.
constexpr const char* start_fields[] = {"room", "continue", "save"};

std::string parse_start(const Json& j, RecordingStart& start) {
    if (!j.is_object()) return std::string("\"start\" must be an object, not ") + json_kind(j);
    for (const auto& field : j.items())
        if (std::find(std::begin(start_fields), std::end(start_fields), field.key()) == std::end(start_fields))
            return "start: unknown field \"" + field.key() + "\"";
    std::string why;
    Fields f(j, "start: ", why);
    if (!f.flag("continue", start.continue_saved_game)) return why;
    // text() insists on its field, so the contains test is what makes the room optional; the save
    // is handled alike.
    if (j.contains("room")) {
        if (!f.text("room", start.room)) return why;
        if (!plain_room_name(start.room)) return "start: \"room\" must be a room's name, not \"" + start.room + "\"";
    }
    if (j.contains("save")) {
        std::string save;
        if (!f.text("save", save)) return why;
        if (save.size() > max_script_save)
            return "start: \"save\" is longer than " + std::to_string(max_script_save) + " bytes";
        // Set only when the field is present, which keeps an empty save apart from no save at all.
        start.save = std::move(save);
    }
    return {};
}

// The whole recording, or why it is refused.
std::string parse_script(const Json& j, InputScript& s) {
    if (!j.is_object()) return std::string("the recording must be an object, not ") + json_kind(j);
    std::string why;
    Fields top(j, "", why);
    // Both may be left out and then keep the InputScript defaults, seed 1 and frames 0.
    if (!top.whole("seed", s.seed, 0, std::numeric_limits<std::uint64_t>::max(), false) ||
        !top.whole("frames", s.frames, 0, max_script_frames, false))
        return why;
    if (const auto start = j.find("start"); start != j.end())
        if (std::string bad = parse_start(*start, s.start); !bad.empty()) return bad;
    const auto events = j.find("events");
    // A recording without events is valid: the run simply gets no input from it.
    if (events == j.end()) return {};
    if (!events->is_array()) return std::string("\"events\" must be a list, not ") + json_kind(*events);
    for (std::size_t i = 0; i < events->size(); ++i) {
        std::uint64_t frame = 0;
        const auto e = parse_event((*events)[i], i + 1, frame, why);
        if (!e) return why;
        // The list need not be sorted by frame: the map orders the frames, and events sharing a
        // frame keep their order in the list.
        s.add(frame, *e);
    }
    return {};
}

}  // namespace

void InputScript::feed(std::uint64_t frame, platform::Input& input) const {
    auto it = events.find(frame);
    if (it == events.end()) return;
    // Pushed in the order they were added, so a press and release within one frame stay in
    // sequence.
    for (const auto& e : it->second) input.push(e);
}

// The start is written only where it differs from the defaults, and left out altogether when
// nothing does, which parse_script reads back as the same start.
std::string InputScript::to_json() const {
    nlohmann::json out;
    nlohmann::json where = nlohmann::json::object();
    if (!start.room.empty()) where["room"] = start.room;
    if (start.continue_saved_game) where["continue"] = true;
    if (start.save) where["save"] = *start.save;
    if (!where.empty()) out["start"] = where;
    out["seed"] = seed;
    out["frames"] = frames;
    out["events"] = nlohmann::json::array();
    for (const auto& [frame, list] : events)
        for (const auto& e : list) {
            // Pairs led by a text make the library build an object here, not a list. The fields
            // added below follow the same is_ tests parse_event uses, so each written field is one
            // the parser looks for.
            nlohmann::json j{{"frame", frame}, {"type", type_name(e.type)}};
            if (is_key(e.type)) j["key"] = platform::key_name(e.key);
            if (is_pad(e.type)) j["pad"] = e.pad;
            if (is_button(e.type)) j["button"] = platform::pad_button_name(e.button);
            if (e.type == Type::pad_axis) {
                j["axis"] = axis_names[static_cast<size_t>(e.axis)];
                j["value"] = e.value;
            }
            if (is_touch(e.type)) {
                j["point"] = e.point;
                j["x"] = e.x;
                j["y"] = e.y;
            }
            out["events"].push_back(j);
        }
    // One space of indent puts each field on its own line. The library throws on text that is not
    // valid UTF-8, so the room and save texts must be.
    return out.dump(1);
}

std::optional<InputScript> parse_input_script(const std::string& text, std::string* error) {
    DepthCheck check;
    std::string why;
    InputScript s;
    // The tree is built only once the scan has passed. Exceptions are off in the second parse, so
    // a failure there would give a discarded value that parse_script refuses as not an object.
    if (!Json::sax_parse(text, &check)) why = check.error.empty() ? "not JSON" : check.error;
    else why = parse_script(Json::parse(text, nullptr, false), s);
    // s may be half filled when a reason is set, so it is returned only without one. error may be
    // null for a caller that needs no reason.
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return s;
}

}  // namespace game
