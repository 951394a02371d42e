#pragma once
// What the second boss's loading scene gives back and binds: the stage's enemy pictures, then the boss's pack,
// the balloon and the companion's pictures and the fight's streams; and what the boss's explosion gives back.
#include <span>

#include "bosses/boss_01_arena_lists.hpp"

namespace game {

std::span<const char* const> boss_02_released_sprites();  // sprite names
std::span<const ArenaPack> boss_02_packs();
std::span<const ArenaStream> boss_02_streams();
std::span<const char* const> boss_02_explosion_released_sprites();  // sprite names

// Opens each pack, binds its pictures in order and closes it.
void bind_arena_packs(std::span<const ArenaPack> packs);
// Starts unpacking the packs on the workers, files moved into place and their pictures read and checked too, so
// that their binding later only waits for the workers. For a scene's binding in the middle of a room: no
// deletion of extracted pictures comes first.
void unpack_arena_packs_ahead(std::span<const ArenaPack> packs);

void release_stage_for_boss_02();
void load_boss_02_arena();
void release_boss_02_pictures();
// Every picture of her pack, once the arena that bound them is left: nothing after it shows her.
void release_boss_02_pack();

}  // namespace game
