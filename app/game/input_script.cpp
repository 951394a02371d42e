#include "app/game/input_script.hpp"

#include <nlohmann/json.hpp>

namespace game {

using platform::InputEvent;
using Type = InputEvent::Type;

namespace {
struct TypeName {
    Type type;
    const char* name;
};
constexpr TypeName type_names[] = {
    {Type::key_down, "key_down"},       {Type::key_up, "key_up"},         {Type::pad_connect, "pad_connect"},
    {Type::pad_disconnect, "pad_disconnect"}, {Type::pad_down, "pad_down"}, {Type::pad_up, "pad_up"},
    {Type::pad_axis, "pad_axis"},       {Type::touch_down, "touch_down"}, {Type::touch_move, "touch_move"},
    {Type::touch_up, "touch_up"},
};
constexpr const char* axis_names[] = {"left_h", "left_v", "right_h", "right_v"};

const char* type_name(Type t) {
    for (const auto& tn : type_names)
        if (tn.type == t) return tn.name;
    return "key_down";
}

bool is_key(Type t) { return t == Type::key_down || t == Type::key_up; }
bool is_button(Type t) { return t == Type::pad_down || t == Type::pad_up; }
bool is_touch(Type t) { return t == Type::touch_down || t == Type::touch_move || t == Type::touch_up; }
bool is_pad(Type t) { return !is_key(t) && !is_touch(t); }

std::optional<InputEvent> parse_event(const nlohmann::json& j, std::string& why) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return why = "event without a type", std::nullopt;
    InputEvent e;
    std::string t = j["type"];
    bool found = false;
    for (const auto& tn : type_names)
        if (t == tn.name) e.type = tn.type, found = true;
    if (!found) return why = "unknown event type " + t, std::nullopt;
    if (is_key(e.type)) {
        auto k = platform::key_from_name(j.value("key", std::string()));
        if (!k) return why = "unknown key", std::nullopt;
        e.key = *k;
    }
    if (is_pad(e.type)) {
        e.pad = j.value("pad", 0);
        if (e.pad < 0 || e.pad >= platform::max_pads) return why = "pad out of range", std::nullopt;
    }
    if (is_button(e.type)) {
        auto b = platform::pad_button_from_name(j.value("button", std::string()));
        if (!b) return why = "unknown pad button", std::nullopt;
        e.button = *b;
    }
    if (e.type == Type::pad_axis) {
        std::string a = j.value("axis", std::string());
        bool ok = false;
        for (size_t i = 0; i < std::size(axis_names); ++i)
            if (a == axis_names[i]) e.axis = static_cast<platform::PadAxis>(i), ok = true;
        if (!ok) return why = "unknown axis", std::nullopt;
        e.value = j.value("value", 0.0);
    }
    if (is_touch(e.type)) {
        e.point = j.value("point", 0);
        if (e.point < 0 || e.point >= platform::max_touch_points) return why = "touch point out of range", std::nullopt;
        e.x = j.value("x", 0.0);
        e.y = j.value("y", 0.0);
    }
    return e;
}
}  // namespace

void InputScript::feed(std::uint64_t frame, platform::Input& input) const {
    auto it = events.find(frame);
    if (it == events.end()) return;
    for (const auto& e : it->second) input.push(e);
}

std::string InputScript::to_json() const {
    nlohmann::json out;
    out["seed"] = seed;
    out["frames"] = frames;
    out["events"] = nlohmann::json::array();
    for (const auto& [frame, list] : events)
        for (const auto& e : list) {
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
    return out.dump(1);
}

std::optional<InputScript> parse_input_script(const std::string& text, std::string* error) {
    std::string why;
    auto j = nlohmann::json::parse(text, nullptr, false);
    InputScript s;
    if (!j.is_object()) why = "not a JSON object";
    else {
        if (j.contains("seed") && j["seed"].is_number_unsigned()) s.seed = j["seed"];
        if (j.contains("frames") && j["frames"].is_number_unsigned()) s.frames = j["frames"];
        if (j.contains("events") && !j["events"].is_array()) why = "events is not a list";
        for (const auto& ev : j.value("events", nlohmann::json::array())) {
            if (!ev.is_object() || !ev.contains("frame") || !ev["frame"].is_number_unsigned()) {
                why = "event without a frame number";
                break;
            }
            auto e = parse_event(ev, why);
            if (!e) break;
            s.add(ev["frame"].get<std::uint64_t>(), *e);
        }
    }
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return s;
}

}  // namespace game
