#pragma once
// The floating icon over everything the hero can talk to or use: the talk (or new-quest) picture from afar, the
// button of the current controls within reach. It floats, hides during scenes and leaves with its room.
#include <array>

#include "core/base_kinds.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_NPC_ICON_PARENT_FIELDS(F)                  \
    /* shown out of reach */                          \
    F(int, sp_default, platform::no_sprite)           \
    /* shown within reach, by the control layout */   \
    F(int, sp_interacao, platform::no_sprite)
class ob_npc_icon_parent : public ob_render {
public:
    static constexpr double bob_step = 0.2;  // px a frame at most
    static constexpr double bob_period = 4;  // s
    static constexpr double animation_speed = 0.2;
    // Where an owner puts its icon: left of its origin and above its picture.
    static constexpr double owner_dx = -25, owner_above = 60;

    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    GAME_FIELDS(ob_npc_icon_parent, ob_render, OB_NPC_ICON_PARENT_FIELDS)

    bool in_reach = false;  // set by the owner every frame

protected:
    // The out-of-reach picture the kind starts with.
    virtual platform::SpriteName default_picture() const;
};

// The in-reach picture for a control layout (global.mostrar_botoes); no_sprite for a number that is no layout.
platform::SpriteId npc_icon_button_picture(double layout);

// The camp's people and the captain by their icon's number.
enum class NpcIcon { dadu = 0, rovor = 1, radiru = 2, captain = 3 };
inline constexpr std::size_t npc_icon_count = 4;
// Their icons' kinds, filled by the people as they register (no_kind without them).
std::array<platform::KindId, npc_icon_count>& npc_icon_kinds();
// Switches the out-of-reach picture of that person's icons: the talk picture, or the new-quest one.
void set_npc_icon_default(NpcIcon npc, platform::SpriteId picture);

void register_npc_icon_parent(platform::KindRegistry& reg);

}  // namespace game
