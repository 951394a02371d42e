#include "world/room_creation.hpp"

#include "core/globals.hpp"
#include "world/world_facts.hpp"

namespace game {

namespace {
// The camps frame the hero, whichever body he has.
void frame_the_hero() { global.camera_alvo = CameraTarget{platform::noone, global.hero}; }
}  // namespace

void register_room_creation_steps(platform::World& world) {
    for (const std::string& room : world_facts().camps()) world.set_room_creation(room, frame_the_hero);
}

}  // namespace game
