#pragma once
// Value types of the shared globals.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/null_values.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

using Script = void (*)();

// Every clock time of the game starts at this moment until something sets it.
inline constexpr std::string_view start_clock_text = "1989-05-01 00:00:00";

struct BagSlot {
    platform::KindId item = platform::no_kind;
    double quant = 0, lv = 0, xp = 0, slot = 0;
};

struct StorageSlot {
    platform::KindId item = platform::no_kind;
    double quant = 0, lv = 0, xp = 0;
};

struct ShopOffer {
    platform::KindId item = platform::no_kind;
    double quant = 0, price = 0, bought = 0;
    platform::SpriteId picture = platform::no_sprite;
    double rank = 0;
};

struct SkillRecord {
    Script routine = sc_null;
    double lv = 0, icon = 0, base = 0, xp = 0;
};

// The camera follows one instance, or the first instance of a kind when no instance is given.
struct CameraTarget {
    platform::InstanceId instance = platform::noone;
    platform::KindId kind = platform::no_kind;
};

using TextGrid = std::vector<std::vector<std::string>>;
using TextRowIndex = std::unordered_map<std::string, std::size_t>;

}  // namespace game
