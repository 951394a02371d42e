#include "world/room_creation.hpp"

#include "core/globals.hpp"

namespace game {

namespace {
// The camps frame the hero, whichever body he has.
void frame_the_hero() { global.camera_alvo = CameraTarget{platform::noone, global.hero}; }

constexpr const char* camps[] = {"ro_stage_1_lobby", "ro_stage_2_lobby"};
}  // namespace

void register_room_creation_steps(platform::World& world) {
    for (const char* room : camps) world.set_room_creation(room, frame_the_hero);
}

}  // namespace game
