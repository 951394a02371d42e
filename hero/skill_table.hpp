#pragma once
// The hero's eight skills: five active ones (1, 2, 3, 7, 8) that sit in the three slots global.hero_skill_1..3,
// and three ultras (4, 5, 6), one of which sits in global.hero_skill_ultra and runs as the special.
// global.skill[id] holds each skill's routine, level, icon frame, base damage and xp; entry 0 is the empty
// skill. The skills are read once from data/skills/skills.json; their names and descriptions are Portuguese
// sources, shown through text().
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "core/globals_types.hpp"

namespace game {

inline constexpr int skill_count = 8;  // ids 1..8
inline constexpr int skill_guard = 7;  // its damage is the guard value that divides blocked hits

enum class SkillKind { active, ultra };

// One skill as the game defines it; global.skill[id] is its changing part (level, xp).
struct SkillDefinition {
    int id = 0;
    SkillKind kind = SkillKind::active;
    double base = 0;  // base damage
    Script routine = nullptr;
    std::string name, description;  // Portuguese sources
};

// Reads data_dir/skills/skills.json; false, with "<file>: skills row N: <why>" in error, on the first fault, and
// then the table is left empty.
bool load_skill_table(const std::string& data_dir, std::string& error);
// The table of the file's text, or nothing with the fault in `error` (`path` only names it).
std::optional<std::array<SkillDefinition, skill_count>> parse_skill_table(std::string_view json_text,
                                                                          const std::string& path, std::string& error);
// Ids 1..8 in order: the table loaded, or else read on first use from the built-in data folder.
const std::array<SkillDefinition, skill_count>& skill_definitions();
// The definition of an id, null for 0 and anything outside 1..8.
const SkillDefinition* skill_definition(double id);

// Fills global.skill[0..8], global.skill_name[1..8] and global.skill_desc[1..8]; levels and xp start at 0.
void sc_hero_skill_info();

// A skill's damage at a level: base + 2 x technique + 4 x level, rounded.
double sc_hero_skill_dano(double level, double base);
// The damage of skill `id` at its current level (0 for no skill).
double skill_damage(double id);

// The xp skill `id` needs to rise from `level` to the next: (level x level + base) x 2.
double skill_xp_needed(double id, double level);
// One step of the level rule on global.skill[id]: when its xp reaches what its level needs, the level rises by
// one and the surplus stays as xp. True when it rose. Ids outside 1..8 do nothing.
bool skill_level_step(double id);

// What a slot may hold: an active skill in the three slots, an ultra in the ultra slot. Anything else (0, an
// id of the other kind, a value from an edited save) counts as an empty slot.
bool active_skill_id(double id);
bool ultra_skill_id(double id);
// The routine the state of a slot runs; null for an empty slot.
Script active_skill_routine(double id);
Script ultra_skill_routine(double id);

// The slots: the three active ones in order with their cooldowns, and the ultra slot.
struct ActiveSlot {
    double Globals::*skill;
    double Globals::*cooldown;  // from global.hero_skill_time_max down to 0
};
inline constexpr std::array<ActiveSlot, 3> active_slots{{
    {&Globals::hero_skill_1, &Globals::hero_skill_1_time},
    {&Globals::hero_skill_2, &Globals::hero_skill_2_time},
    {&Globals::hero_skill_3, &Globals::hero_skill_3_time},
}};
inline constexpr double Globals::*ultra_slot = &Globals::hero_skill_ultra;
// The active slot (1..3) that holds `id`, 0 when none does.
int active_slot_of(double id);

}  // namespace game
