#pragma once
// The staged loaders' table, data/assets/staged_loads.json: each destination's steps with the packs they open
// and the picture groups they bind, the sound groups each sound step opens and the region tracks. The story
// conditions are named in the file and evaluated here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Destination { title, stage_1_lobby, stage_1, stage_2_lobby, stage_2, combat_test, stage_3 };
inline constexpr int destination_count = 7;

// The story state a load depends on, as read from the globals when a step runs.
struct LoadFlags {
    bool prologue = false;         // global.cena[0] is 0
    bool before_briefing = false;  // global.cena[2] is 0
    bool portal_arrival = false;   // global.teleporte_room is 1
};

// When a part of a plan applies.
enum class When { never, always, prologue, after_prologue, before_briefing, portal_arrival };
bool holds(When when, const LoadFlags& flags);

struct PictureGroupUse {
    When when = When::always;
    bool whole_pack = false;         // every picture of the pack, in the manifest's order
    std::vector<std::string> files;  // else these, in this order
};
struct PackVisit {
    std::string pack;
    When when = When::always;
    std::vector<PictureGroupUse> pictures;
};
struct LoadStep {
    When exists = When::always;
    bool sound = false;
    std::vector<PackVisit> packs;  // opened, bound and closed in this order
};
struct SoundGroup {
    std::array<When, destination_count> at{};  // When::never where the group is not opened
    std::vector<std::string> globals;
};
struct RegionTrack {
    std::string global;
    std::array<std::string, destination_count> file;  // empty: not opened there
};

struct StagedLoadTable {
    std::array<std::vector<LoadStep>, destination_count> plans;
    std::vector<SoundGroup> sound_groups;
    std::vector<RegionTrack> region_tracks;
};

// The table of the file's text, or nothing with "<path>: <table> row N: <why>" in `error`. `path` only names
// the file in the error.
std::optional<StagedLoadTable> parse_staged_load_table(std::string_view json_text, const std::string& path,
                                                       std::string& error);

// Reads <data_dir>/assets/staged_loads.json and makes it the loaders' table; on a fault the loaders have no
// steps at all and `error` says why.
bool load_staged_load_table(const std::string& data_dir, std::string& error);

// The loaders' table. Read from the game's own data folder on first use when nothing has loaded one (a fault
// is then said once on stderr).
const StagedLoadTable& staged_load_table();

}  // namespace game
