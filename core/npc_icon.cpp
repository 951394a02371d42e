/*
 * Drives the icons frame by frame: on_create looks up the starting picture, then on_step moves the
 * icon, refreshes the button picture from the global layout and chooses between the two by
 * in_reach. set_npc_icon_default changes sp_default on live icons through the shared kind table,
 * and their next step shows it.
 */
#include "core/npc_icon.hpp"

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// In global.mostrar_botoes order: gamepad, touch, keyboard.
const std::array<platform::SpriteName, 3> button_pictures{
    platform::SpriteName{"sp_npc_icon_gamepad"}, platform::SpriteName{"sp_npc_icon_tap"},
    platform::SpriteName{"sp_npc_icon_keybord"}};
const platform::SpriteName talk_picture{"sp_npc_icon_falar"};

}  // namespace

// A fraction is cut to its slot, so 1.9 gives the touch picture. The negated range test also turns
// away NaN, which fails every ordered comparison.
platform::SpriteId npc_icon_button_picture(double layout) {
    // Checked before the cast: the settings file may hold any number.
    if (!(layout >= 0 && layout < static_cast<double>(button_pictures.size()))) return platform::no_sprite;
    return button_pictures[static_cast<std::size_t>(layout)].find(platform::World::current().sprites());
}

platform::SpriteName ob_npc_icon_parent::default_picture() const { return talk_picture; }

void ob_npc_icon_parent::on_create() {
    sp_default = default_picture().find(world().sprites());
    sprite_index = sp_default;
    image_speed = animation_speed;
}

void ob_npc_icon_parent::on_step() {
    // The wave is a step added to y, not an offset from a stored base, so moving the icon from
    // outside shifts the whole bob.
    y += wave(-bob_step, bob_step, bob_period, 0);
    if (const platform::SpriteId button = npc_icon_button_picture(global.mostrar_botoes);
        button != platform::no_sprite)
        sp_interacao = button;
    const platform::SpriteId wanted = in_reach ? sp_interacao : sp_default;
    // The animation restarts only when the picture changes; a reset each frame would hold it on
    // its first image.
    if (wanted != sprite_index) {
        sprite_index = wanted;
        image_index = 0;
    }
    visible = global.cutscene == 0;
}

void ob_npc_icon_parent::on_room_end() { world().destroy(*this); }

std::array<platform::KindId, npc_icon_count>& npc_icon_kinds() {
    static std::array<platform::KindId, npc_icon_count> kinds{platform::no_kind, platform::no_kind,
                                                              platform::no_kind, platform::no_kind};
    return kinds;
}

void set_npc_icon_default(NpcIcon npc, platform::SpriteId picture) {
    const platform::KindId kind = npc_icon_kinds()[static_cast<std::size_t>(npc)];
    if (kind == platform::no_kind) return;
    // Reaches the icons that exist now; one created later starts from its own default_picture().
    platform::World::current().for_each(kind, [picture](platform::Instance& i) {
        if (auto* icon = dynamic_cast<ob_npc_icon_parent*>(&i)) icon->sp_default = picture;
    });
}

void register_npc_icon_parent(platform::KindRegistry& reg) {
    reg.add<ob_npc_icon_parent, ob_render>("ob_npc_icon_parent");
}

}  // namespace game
