#pragma once
// What the first boss's loading scene gives back and what it binds: the stage pictures and sounds the fight does
// not need, then the packs and streams of the fight, the captain's on the first visit and the boss's on later
// ones (on the first visit the portal's opening binds the boss's).
#include <span>
#include <string>
#include <string_view>

#include "core/globals.hpp"

namespace game {

struct ArenaPicture {
    const char* file;  // the pack's file; it binds the sprite of its name without "_stripN" and ".png"
    int frames;        // 0 for a single picture
    double xorig, yorig;
};
struct ArenaPack {
    const char* pack;
    std::span<const ArenaPicture> pictures;
};
struct ArenaStream {
    platform::SoundId Globals::*slot;
    const char* file;
};

// The sprite a pack file binds.
std::string arena_sprite_of(std::string_view file);

std::span<const char* const> arena_released_stage_sprites();   // by their files, chests to crystal gates
std::span<const char* const> arena_released_streams();              // sound globals by name
std::span<const char* const> arena_released_enemy_sprites();   // by their files

// The packs of the load step: the captain's on a first visit, the boss's on later ones, then the three the
// scene always needs.
std::span<const ArenaPack> arena_first_visit_packs();
std::span<const ArenaPack> arena_later_visit_packs();
std::span<const ArenaPack> arena_common_packs();
std::span<const ArenaStream> arena_first_visit_streams();
std::span<const ArenaStream> arena_streams();

// The release step and the load step (by global.cena[1]). The boss's own pack is bound by the load step on every
// visit: bound during the intro, in view, its pictures cost a frame several milliseconds.
void release_stage_for_arena();
void load_arena();

}  // namespace game
