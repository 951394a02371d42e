#pragma once
// The hero's poison and the flashes played when he uses a healing, gauge or cure item.
#include <string>
#include <string_view>

#include "items/item_services.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr std::string_view status_none = "nenhum";
inline constexpr std::string_view status_poisoned = "veneno";

inline constexpr platform::Color poison_purple = platform::make_color_rgb(128, 0, 128);
inline constexpr platform::Color poison_red = platform::make_color_rgb(255, 0, 0);
inline constexpr int poison_first_tick = 1;
inline constexpr int poison_tick_frames = 180;
inline constexpr int poison_frames = 1000;

// Hit points one tick costs at a poison level: e to the power of the level, a fraction.
double poison_tick_damage(double lv);

// Poisons the hero: the status becomes "veneno" and, unless one runs already, a poison effect of that level
// starts at the hero. A running poison keeps its level and its elapsed time.
void sc_envenenar(double lv);

// The poison over the hero: ticks at once and then every 180 frames, tints him and ends after 1000 unfrozen
// frames or when the status is cured. Each tick takes whole hit points and carries the fraction to the next.
#define OB_EFFECT_STATUS_VENENO_FIELDS(F) \
    F(double, lv, 0)                      \
    F(double, alpha, 0.7)                 \
    F(double, time, 0)
class ob_effect_status_veneno : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_effect_status_veneno, platform::Instance, OB_EFFECT_STATUS_VENENO_FIELDS)

    platform::Color color = poison_purple;
    double owed = 0;  // the fraction of a hit point earlier ticks did not take
};

// What one item-use flash does one frame after it starts.
struct ItemUseRow {
    std::string_view name;
    platform::Color tint;
    std::string_view sparkle_sprite;
    double sparkle_half_width;  // sparkles from this far left to this far right of the reference point
    bool ring_per_sparkle;
    platform::KindId (*number_kind)();  // null: no number
    std::string_view fixed_number;  // shown instead of cura_tela when not empty
};

// A coloured flash over the hero, or over the bag portrait while the bag is open, fading in 50 frames.
#define OB_EFFECT_ITEM_USE_PARENT_FIELDS(F) \
    F(std::string, cura_tela, "20")         \
    F(double, alpha, 1)                     \
    F(double, target_x, 0)                  \
    F(double, target_y, 0)
class ob_effect_item_use_parent : public platform::Instance {
public:
    explicit ob_effect_item_use_parent(const ItemUseRow& row) : row_(row) {}
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    GAME_FIELDS(ob_effect_item_use_parent, platform::Instance, OB_EFFECT_ITEM_USE_PARENT_FIELDS)
    const ItemUseRow& row() const { return row_; }

    platform::InstanceId target = platform::noone;
    platform::Color color = platform::c_black;

private:
    // Picks the bag portrait while it exists, else the hero body; false when there is neither.
    bool aim();
    const ItemUseRow& row_;
};

// The save portal's refill shows this blank amount and plays no sound.
inline constexpr std::string_view silent_amount = " ";

// Starts the item-use flash of that use at (x, y) and, when given, sets the amount it shows in the same frame.
platform::Instance* start_item_use(UseFlash flash, double x, double y, double depth, std::string_view amount = {});
// The kind of that use's flash; no_kind before its kinds are registered.
platform::KindId item_use_kind(UseFlash flash);

// Darkens the view for 300 frames and fades out over 200; nothing makes it.
class ob_effect_status_ceguera : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    double alpha = 1;
    int frames = 0;
};

void register_status_effect_kinds(platform::KindRegistry& reg);

}  // namespace game
