#pragma once
// What the items' own callers ask of the layers above them: the hero's poison and item flashes after a use
// script, the menus' toast and item windows, the reward window of a material box. The top fills these as it
// registers its kinds; an unset one is reported (core/required_hook.hpp). The icon's widget needs none of them: it
// lives with the bag (bag/item_icon_widget.hpp).
#include <span>
#include <string>

#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The flash over the hero when an item is used: healing (shows its amount), special gauge, cure.
enum class UseFlash { heal, gauge, cure };

// One entry of a reward window: the item, how many, its kind word, and for the mission window its picture and
// frame.
struct RewardEntry {
    platform::KindId item = platform::no_kind;
    double quant = 0;
    std::string tipo;
    platform::SpriteId sp = platform::no_sprite, fundo = platform::no_sprite;
};

struct ItemServices {
    void (*quick_toast)(const std::string& text) = nullptr;
    void (*poison_hero)(double lv) = nullptr;
    void (*use_flash)(UseFlash flash, double x, double y, double depth, double amount) = nullptr;
    // Removes every description window at once, with its buttons.
    void (*destroy_descriptions)() = nullptr;
    // The reward window granting the entries, with the source whose follow-up runs when it closes.
    void (*open_reward)(platform::Instance& source, std::span<const RewardEntry> entries) = nullptr;
};

ItemServices& item_services();

}  // namespace game
