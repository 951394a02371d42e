#pragma once
// What the items ask of the layers above them: the hero's poison and item flashes, the menus' toast, cursor and
// windows, the achievements. The top fills these as it registers its kinds; an unset hook does nothing (and a
// question answers false), as in a world without the menus.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_item_icon_parent;

// The flash over the hero when an item is used: healing (shows its amount), special gauge, cure.
enum class UseFlash { heal, gauge, cure };

enum class Achievement { safe_kingdom };

// The windows an icon looks at besides the inventory's own (items/bag_windows.hpp).
enum class IconWindow {
    shop,            // any shop
    bag_shop_tab,    // the bag's own shop screen, which sells for ad coins
    shop_offer,      // the daily offer window
    reward,          // any reward window
    mission_reward,  // the mission reward window
};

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
    bool (*window_open)(IconWindow window) = nullptr;
    // True when a menu cursor marks the instance.
    bool (*cursor_over)(const platform::Instance& inst) = nullptr;
    // The description window of the icon at (x, y), with its level, level cap, xp and base attribute.
    void (*open_description)(ob_item_icon_parent& icon, double x, double y) = nullptr;
    // Removes every description window at once, with its buttons.
    void (*destroy_descriptions)() = nullptr;
    // Removes the mission progress toast of that hunt.
    void (*remove_mission_hud)(int missao_id) = nullptr;
    // The reward window granting the entries, with the source whose follow-up runs when it closes.
    void (*open_reward)(platform::Instance& source, std::span<const RewardEntry> entries) = nullptr;
    // The mission reward window: takes global.item_select out of the mission bag and grants the four entries.
    void (*open_mission_reward)(const std::array<RewardEntry, 4>& entries) = nullptr;
    // The mission board's marker shows that new missions wait.
    void (*announce_new_missions)() = nullptr;
    void (*achievement)(Achievement which) = nullptr;
};

ItemServices& item_services();

}  // namespace game
