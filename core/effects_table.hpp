#pragma once
// The common short-lived effect: picked at creation from a few values, then every frame it grows, turns, fades
// and drifts by fixed steps until its end rule removes it. Kinds that differ only in these numbers are rows of
// a table sharing this one class; kinds with a rule of their own derive from it.
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <string_view>

#include "core/base_kinds.hpp"
#include "core/effects_support.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

enum class EffectEnd {
    never,
    alpha_below_zero,    // the first frame whose opacity is below 0
    alpha_not_positive,  // the first frame whose opacity is 0 or less
    animation_end,
    timer,  // timer 0 after `life` frames
};

struct EffectRow {
    std::string_view name;
    std::string_view sprite;
    std::string_view sprite_alt = {};  // a second picture, taken with equal chance

    // At creation.
    fx::Pick image_speed = fx::one(1);
    fx::Pick frame = fx::one(0);
    fx::Pick scale = fx::one(1);  // both axes
    fx::Pick angle = fx::one(0);
    fx::Pick alpha = fx::one(1);
    std::optional<fx::Pick> depth = {};  // the creator's draw order when empty
    fx::Pick speed = fx::one(0);
    fx::Pick direction = fx::one(0);
    double vspeed = 0;
    fx::Pick offset_x = fx::one(0), offset_y = fx::one(0);
    double xscale_sign = 1;  // -1: mirrored

    // Every frame.
    fx::Pick scale_step = fx::one(0);  // picked once, added to both scales
    double yscale_step = 0;
    double angle_step = 0;
    fx::Pick alpha_step = fx::one(0);  // picked once, or anew every frame
    bool alpha_step_every_frame = false;
    double vspeed_step = 0;
    std::optional<double> depth_every_frame = {};
    // Appear and fade: opacity +fade_step a frame until timer 0 (fade_after frames) sets `sumindo`, then
    // -fade_step; fade_after 0 means alpha_step applies instead.
    int fade_after = 0;
    double fade_step = 0;

    EffectEnd end = EffectEnd::alpha_below_zero;
    int life = 0;        // frames, for EffectEnd::timer
    bool water = false;  // removed on touching the liquid surface
};

#define TABLE_EFFECT_FIELDS(F)                     \
    /* 0 while appearing, 1 once fading */         \
    F(double, sumindo, 0)                          \
    /* the starting scale */                       \
    F(double, scale, 1)                            \
    /* opacity step of the appear-and-fade rows */ \
    F(double, time, 0)
class TableEffect : public ob_short_lived {
public:
    explicit TableEffect(const EffectRow& row) : row_(row) {}

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    GAME_FIELDS(TableEffect, ob_short_lived, TABLE_EFFECT_FIELDS)

    const EffectRow& row() const { return row_; }

    double alpha_step = 0;
    double growth = 0;  // scale step

protected:
    // Extra rules of derived kinds, after the shared ones.
    virtual void created() {}
    virtual void stepped() {}

private:
    const EffectRow& row_;
};

// A row with the class that makes its kind: TableEffect, or a kind deriving from it, whose kind<T>() the
// registration sets (id; null for TableEffect).
struct EffectKind {
    EffectRow row;
    std::unique_ptr<platform::Instance> (*make)(const EffectRow&);
    platform::KindId* id = nullptr;
};
template <class T = TableEffect>
std::unique_ptr<platform::Instance> make_effect(const EffectRow& row) {
    return std::make_unique<T>(row);
}
template <class T = TableEffect>
constexpr EffectKind effect_kind(const EffectRow& row) {
    if constexpr (std::is_same_v<T, TableEffect>)
        return EffectKind{row, &make_effect<T>};
    else
        return EffectKind{row, &make_effect<T>, &platform::kind_id_of<T>};
}

// Registers one kind per row under the row's name, with the row's sprite, below parent. A class of its own on
// one row makes platform::kind<T>() that row's kind; a class on several rows names none of them (no_kind).
void add_effect_kinds(platform::KindRegistry& reg, std::span<const EffectKind> kinds, platform::KindId parent);

}  // namespace game
