/*
 * Keeps the list of walking kinds and their sound slots, filled by static objects before main and
 * read afterwards by registration, voice lookup and the data check. Enlisting a kind asks for its
 * four voice slots at once and files them by class, while the entry goes into a list sorted by
 * name. The check compares that list with the enemy table and the sound manifest, and returns its
 * findings as text.
 */
#include "enemies/walking_kinds.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "assets/asset_manifest.hpp"
#include "assets/sound_globals.hpp"
#include "enemies/enemy_table.hpp"

namespace game {
namespace {

// The order matches the fields of WalkerVoices, which bind_voices fills by position; moving a name
// here would swap voices.
constexpr std::array<std::string_view, 4> voice_names{"dano", "dano_2", "dano_3", "morte"};

// Filled while the class files' statics run, before main; kept sorted by name so the kinds register in the same
// order whatever order the linker laid the files in.
std::vector<WalkingKindEntry>& entries() {
    // Built on the first call, so an enlist from another file's static finds a ready list
    // whichever file starts first.
    static std::vector<WalkingKindEntry> all;
    return all;
}

struct MoreSound {
    std::string kind, name;
};

std::vector<MoreSound>& more_sounds() {
    static std::vector<MoreSound> all;
    return all;
}

// A map keeps its elements in place as it grows, so the pointers walker_voices hands out stay
// valid when more kinds are enlisted.
std::map<std::type_index, WalkerVoices>& voices_by_class() {
    static std::map<std::type_index, WalkerVoices> all;
    return all;
}

const WalkingKindEntry* entry_named(std::string_view name) {
    for (const WalkingKindEntry& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}

bool manifest_has_sound(const AssetManifest& manifest, std::string_view stem) {
    const PackRecord* pack = manifest.find_pack("sound");
    if (pack == nullptr) return false;
    return std::any_of(pack->sounds.begin(), pack->sounds.end(), [&](const SoundRecord& s) { return s.stem == stem; });
}

WalkerVoices bind_voices(const WalkingKindEntry& e) {
    return {add_kind_sound(voice_name(e.voices_of, voice_names[0])),
            add_kind_sound(voice_name(e.voices_of, voice_names[1])),
            add_kind_sound(voice_name(e.voices_of, voice_names[2])),
            add_kind_sound(voice_name(e.voices_of, voice_names[3]))};
}

}  // namespace

namespace walking_detail {

void enlist(WalkingKindEntry entry) {
    voices_by_class().insert_or_assign(entry.type, bind_voices(entry));
    std::vector<WalkingKindEntry>& all = entries();
    auto at = std::lower_bound(all.begin(), all.end(), entry.name,
                               [](const WalkingKindEntry& e, const std::string& name) { return e.name < name; });
    // The move comes last because the voices and the sorted place are both worked out from entry
    // while it is still whole.
    all.insert(at, std::move(entry));
}

platform::SoundId* enlist_sound(std::string_view kind, std::string_view sound) {
    std::string name = voice_name(kind, sound);
    platform::SoundId* slot = add_kind_sound(name);
    more_sounds().push_back({std::string(kind), std::move(name)});
    return slot;
}

}  // namespace walking_detail

std::span<const WalkingKindEntry> walking_kinds() { return entries(); }

std::string voice_name(std::string_view kind, std::string_view voice) {
    // "ob_ini_00" has its first underscore at 2, so 3 characters go and "ini_00" is left. Without
    // an underscore find gives npos, adding 1 wraps it to 0, and the name is kept whole.
    kind.remove_prefix(std::min(kind.size(), kind.find('_') + 1));  // a kind's name after its "ob" part
    return "sfx_" + std::string(kind) + "_" + std::string(voice);
}

const WalkerVoices* walker_voices(std::type_index type) {
    auto found = voices_by_class().find(type);
    return found == voices_by_class().end() ? nullptr : &found->second;
}

void register_walking_kinds(platform::KindRegistry& reg) {
    for (const WalkingKindEntry& e : entries()) e.add(reg, e.name);
}

std::vector<std::string> enemy_kind_problems(const platform::KindRegistry& reg, const EnemyTable& table,
                                             const AssetManifest& manifest) {
    std::vector<std::string> problems;
    for (const WalkingKindEntry& e : entries()) {
        if (table.row(e.name) == nullptr)
            problems.push_back("walking kind " + e.name + " has no row in enemies/enemies.json");
        if (entry_named(e.voices_of) == nullptr)
            problems.push_back("walking kind " + e.name + " borrows the voices of " + e.voices_of +
                               ", which is no walking kind");
        for (std::string_view voice : voice_names)
            if (const std::string sound = voice_name(e.voices_of, voice); !manifest_has_sound(manifest, sound))
                problems.push_back("walking kind " + e.name + " has no voice " + sound + " in assets/manifest.json");
    }
    for (const MoreSound& s : more_sounds())
        if (!manifest_has_sound(manifest, s.name))
            problems.push_back("walking kind " + s.kind + " has no sound " + s.name + " in assets/manifest.json");
    // The reverse check, from data to code. It needs the kinds to be in reg already; with an empty
    // registry every row would be reported.
    const platform::KindId enemy = platform::kind<ob_inimigo_parent>();
    for (const EnemyKindRow& row : table.kinds) {
        const platform::KindId kind = reg.find(row.kind);
        if (kind == platform::no_kind || !reg.is_a(kind, enemy))
            problems.push_back("enemies/enemies.json: kind " + row.kind + " has no enemy class");
    }
    return problems;
}

}  // namespace game
