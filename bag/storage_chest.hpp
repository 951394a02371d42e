#pragma once
// The storage chest in the camps: used by the hero, it lifts its lid and then shows the storage window; the
// window's close shuts it again. Its floating icon tells the hero when he stands close enough.
#include "core/base_kinds.hpp"
#include "core/interactive_base.hpp"
#include "core/npc_icon.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_bau_armazem : public ob_interativo_parent {
public:
    static constexpr double use_reach = 70;   // px between the boxes for a use to count
    static constexpr double icon_reach = 50;  // px between the boxes for the icon to show the button
    static constexpr double opening_speed = 0.2;
    static constexpr double outline_scale = 1.05;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;

    // Lid down and still, as it stands before anyone uses it.
    void shut();
    bool opening() const { return image_speed != 0; }

    platform::InstanceId icon = platform::noone;

private:
    void use();
};

// The icon over the chest: the talk picture from afar, the button of the current controls within reach.
class ob_bau_icon : public ob_npc_icon_parent {};

// What the storage window's close owes the chest that opened it: the scene ends and every chest shuts.
void storage_chest_window_closed();
// What its removal owes: the two pictures back on the placeholder, the chest's sound gone.
void release_storage_chest_assets();

void register_storage_chest_kinds(platform::KindRegistry& reg);

}  // namespace game
