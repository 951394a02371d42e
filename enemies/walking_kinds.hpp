#pragma once
// The walking enemy kinds. Each class file registers its kind with one line,
//     const WalkingKind<ob_ini_00> walking{"ob_ini_00"};
// and the kind's row in data/enemies/enemies.json holds its numbers. Everything else that needs the list of
// walking kinds (the registry, the voices, the checks, the tests) reads it from here.
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "enemies/enemy_kinds.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

struct AssetManifest;
struct EnemyTable;

// The four voices every walking kind speaks with, sounds of the manifest named "sfx_<kind>_<voice>" after the
// kind's name past its first underscore ("sfx_ini_00_dano"); their slots filled by the loader as the area loads.
struct WalkerVoices {
    platform::SoundId* dano = nullptr;
    platform::SoundId* dano_2 = nullptr;
    platform::SoundId* dano_3 = nullptr;
    platform::SoundId* morte = nullptr;
};

struct WalkingKindEntry {
    std::string name;       // the registered kind, "ob_ini_00"
    std::string voices_of;  // the kind whose voices it borrows; its own name when none
    std::type_index type;
    void (*add)(platform::KindRegistry& reg, const std::string& name);
};

namespace walking_detail {
void enlist(WalkingKindEntry entry);
platform::SoundId* enlist_sound(std::string_view kind, std::string_view sound);
}  // namespace walking_detail

// Put at namespace scope in the kind's class file; `voices_of` names the walking kind whose voices it shares.
// Its voices are bound here, before main, so the loader finds their slots by name from the start.
template <class T>
struct WalkingKind {
    explicit WalkingKind(const char* name, const char* voices_of = nullptr) {
        walking_detail::enlist({name, voices_of ? voices_of : name, std::type_index(typeid(T)),
                                [](platform::KindRegistry& reg, const std::string& n) { add_enemy_kind<T>(reg, n); }});
    }
};

// One more sound of a walking kind, the manifest's "sfx_<kind>_<sound>" like its voices, in a slot the loader
// fills: const KindSound move{"ob_ini_07", "move"}; ... fx::play(*move).
class KindSound {
public:
    KindSound(const char* kind, const char* sound) : slot_(walking_detail::enlist_sound(kind, sound)) {}
    platform::SoundId operator*() const { return *slot_; }

private:
    platform::SoundId* slot_;
};

// Every walking kind, by name.
std::span<const WalkingKindEntry> walking_kinds();
// The manifest's name of one voice of a walking kind: voice_name("ob_ini_00", "morte") is "sfx_ini_00_morte".
std::string voice_name(std::string_view kind, std::string_view voice);
// The voice slots of the walking kind of that class; null for a class that is no walking kind.
const WalkerVoices* walker_voices(std::type_index type);

// Registers every walking kind below ob_inimigo_parent, by name.
void register_walking_kinds(platform::KindRegistry& reg);

// What is wrong with the enemy kinds against the data: a walking kind's voice or sound the manifest lacks, a kind
// without a row in the enemy table or borrowing the voices of a kind that does not walk, a row of the enemy table
// whose kind has no class in the registry. Empty when all is well.
std::vector<std::string> enemy_kind_problems(const platform::KindRegistry& reg, const EnemyTable& table,
                                             const AssetManifest& manifest);

}  // namespace game
