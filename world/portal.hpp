#pragma once
// The save portal: its floating icon and front piece, the walk-in and heal when the hero uses it, and the
// departure of a journey once the region map hands it a destination. The journey's light, stones and the
// carrier that lives across the room change are in world/portal_journey.hpp.
#include <string>

#include "core/base_kinds.hpp"
#include "core/interactive_base.hpp"
#include "core/npc_icon.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Fills the room-change request of a journey; it starts nothing (the carrier starts the fade later).
void sc_hero_teleport(const std::string& room, const std::string& load_room, double x, double y);

// The portal's floating icon: its own picture from afar, the button of the controls within reach.
class ob_portal_icon : public ob_npc_icon_parent {
protected:
    platform::SpriteName default_picture() const override;
};

// Drawn over the hero; glows while the portal says so.
#define OB_PORTAL_SAVE_FRENTE_FIELDS(F) F(int, luz, 0)
class ob_portal_save_frente : public ob_render {
public:
    void on_draw() override;
    GAME_FIELDS(ob_portal_save_frente, ob_render, OB_PORTAL_SAVE_FRENTE_FIELDS)
};

// cena_teleporte: 0 idle; 1 from the interaction until the chapters window is left, and again from a chosen
// marker until the room changes.
#define OB_PORTAL_SAVE_FIELDS(F) F(int, cena_teleporte, 0)
class ob_portal_save : public ob_interativo_parent {
public:
    // The departure: camera and stream, then icon and companion, then the light column.
    static constexpr int timer_departure_1 = 0;
    static constexpr int timer_departure_2 = 1;
    static constexpr int timer_departure_3 = 2;
    static constexpr int timer_chapters = 3;
    static constexpr int chapters_frames = 50;
    static constexpr int light_frames = 10;  // from the second departure step to the light
    static constexpr double camera_dx = 127;
    static constexpr double icon_dx = -25, icon_dy = -100;
    static constexpr double icon_near = 50;
    static constexpr double light_below = 130;
    static constexpr double float_per_frame = 0.55;
    static constexpr double companion_step = 2, companion_rise = 40;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_portal_save, ob_interativo_parent, OB_PORTAL_SAVE_FIELDS)

    platform::InstanceId icon = platform::noone;

    // What a chosen marker does: the departure starts next frame.
    void depart();
    // What leaving the chapters window does.
    void stay();

private:
    void interact();
    void walk_in_stop();
    void float_hero();
};

// The chapters window belongs to the menus above; they fill this as they register their kinds.
struct PortalHooks {
    RequiredHook<void()> open_chapters_window{"portal: open_chapters_window"};
};
PortalHooks& portal_hooks();

void register_portal_kinds(platform::KindRegistry& reg);

}  // namespace game
