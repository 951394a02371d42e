#pragma once
// The vocabulary of the global lists. Each list entry is
//   X(kind, name, start-up value)                      a single global
//   A(kind, first, last, name, start-up value of i)    an array indexed first..last
// Arrays that count from 1 keep an unused index 0; it is given the value for i = 0 all the same, so that it
// never holds a stray kind or sprite number.
// The kind fixes the C++ type, how the start-up value is turned into a value and how the value is dumped.
// Constants are also the members' initialisers; kinds, sprites and emitters only exist once a world does, so
// their members start neutral and get their value when the start-up pass runs.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/globals_types.hpp"
#include "core/hero_stats.hpp"

namespace platform {
class World;
}

namespace game::globals_detail {

struct Num { using type = double; static constexpr bool from_world = false; };
struct Text { using type = std::string; static constexpr bool from_world = false; };
struct Kind { using type = platform::KindId; static constexpr bool from_world = true; };
struct Sprite { using type = platform::SpriteId; static constexpr bool from_world = true; };
struct Sound { using type = platform::SoundId; static constexpr bool from_world = false; };
struct Emitter { using type = platform::EmitterId; static constexpr bool from_world = true; };
struct Font { using type = platform::FontId; static constexpr bool from_world = false; };
struct ScriptSlot { using type = Script; static constexpr bool from_world = false; };
struct Bag { using type = BagSlot; static constexpr bool from_world = true; };
struct Storage { using type = StorageSlot; static constexpr bool from_world = true; };
struct Offer { using type = ShopOffer; static constexpr bool from_world = true; };
struct Skill { using type = SkillRecord; static constexpr bool from_world = false; };
struct Camera { using type = CameraTarget; static constexpr bool from_world = false; };
struct TextList { using type = std::vector<std::string>; static constexpr bool from_world = false; };
struct NumList { using type = std::vector<double>; static constexpr bool from_world = false; };
struct KindList { using type = std::vector<platform::KindId>; static constexpr bool from_world = false; };
struct Grid { using type = TextGrid; static constexpr bool from_world = false; };
struct RowIndex { using type = TextRowIndex; static constexpr bool from_world = false; };

// Start-up values that are not plain constants.
struct NewEmitter {};
inline constexpr NewEmitter new_emitter{};
struct Empty {};
inline constexpr Empty empty{};
inline constexpr std::string_view none{};  // no kind, no sprite
inline constexpr double derived = 0;       // computed by compute_startup_stats after its inputs are set
inline constexpr platform::EmitterId no_emitter = -1;

struct BagValue {
    std::string_view item;
    double quant, lv, xp, slot;
};
struct StorageValue {
    std::string_view item;
    double quant, lv, xp;
};
struct OfferValue {
    std::string_view item;
    double quant, price, bought;
    std::string_view picture;
    double rank;
};

// Value of slot i (counting from 1) from a short list; 0 outside it.
constexpr double from_list(std::size_t i, std::initializer_list<double> values) {
    return i >= 1 && i <= values.size() ? values.begin()[i - 1] : 0;
}
constexpr bool one_of(std::size_t i, std::initializer_list<std::size_t> values) {
    for (std::size_t v : values)
        if (v == i) return true;
    return false;
}

// Control layout that each build starts with (0 gamepad, 1 touch, 2 keyboard).
constexpr double layout_for_build(std::string_view build) {
    constexpr std::pair<std::string_view, double> layouts[] = {{"PC", 2}, {"Android", 1}};
    for (const auto& [name, layout] : layouts)
        if (name == build) return layout;
    return 1;  // any other text is read as the default build, Android
}

// Member initialisers.
constexpr double initial_value(Num, double v) { return v; }
inline std::string initial_value(Text, std::string_view v) { return std::string(v); }
constexpr platform::KindId initial_value(Kind, std::string_view) { return platform::no_kind; }
constexpr platform::SpriteId initial_value(Sprite, std::string_view) { return platform::no_sprite; }
constexpr platform::SoundId initial_value(Sound, platform::SoundId v) { return v; }
constexpr platform::EmitterId initial_value(Emitter, NewEmitter) { return no_emitter; }
constexpr platform::FontId initial_value(Font, platform::FontId v) { return v; }
constexpr Script initial_value(ScriptSlot, Script v) { return v; }
constexpr BagSlot initial_value(Bag, const BagValue& v) { return {platform::no_kind, v.quant, v.lv, v.xp, v.slot}; }
constexpr StorageSlot initial_value(Storage, const StorageValue& v) {
    return {platform::no_kind, v.quant, v.lv, v.xp};
}
constexpr ShopOffer initial_value(Offer, const OfferValue& v) {
    return {platform::no_kind, v.quant, v.price, v.bought, platform::no_sprite, v.rank};
}
template <class K>
typename K::type initial_value(K, Empty) {
    return {};
}

// Start-up values: constants are their own start-up value; the others are resolved in the start-up pass.
template <class K, class V>
    requires(!K::from_world)
typename K::type startup_value(K kind, const V& v, platform::World&) {
    return initial_value(kind, v);
}
platform::KindId startup_value(Kind, std::string_view name, platform::World& world);
platform::SpriteId startup_value(Sprite, std::string_view name, platform::World& world);
platform::EmitterId startup_value(Emitter, NewEmitter, platform::World& world);
BagSlot startup_value(Bag, const BagValue& v, platform::World& world);
StorageSlot startup_value(Storage, const StorageValue& v, platform::World& world);
ShopOffer startup_value(Offer, const OfferValue& v, platform::World& world);

}  // namespace game::globals_detail

// Expansions shared by the member declarations and the resets.
#define GLOBALS_MEMBER(kind, name, value) kind::type name = initial_value(kind{}, value);
#define GLOBALS_MEMBER_ARRAY(kind, first, last, name, value)                      \
    std::array<kind::type, (last) + 1> name = [] {                                 \
        std::array<kind::type, (last) + 1> slots{};                                \
        for (std::size_t i = 0; i <= (last); ++i) slots[i] = initial_value(kind{}, value); \
        return slots;                                                              \
    }();
#define GLOBALS_RESET(kind, name, value) name = startup_value(kind{}, value, world);
#define GLOBALS_RESET_ARRAY(kind, first, last, name, value) \
    for (std::size_t i = 0; i <= (last); ++i) name[i] = startup_value(kind{}, value, world);
