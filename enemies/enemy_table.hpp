#pragma once
// The enemy kinds' table, data/enemies/enemies.json: each kind's identity, level and stat weights, how far it
// notices and reaches, how it falls and hops, when it puts itself to sleep, and its drop list; with the two
// regions' equipment sets its sixth slot draws from. Every kind reads its row at creation.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/named_kind.hpp"

namespace game {

// When a kind puts itself to sleep beyond 1200 px from the hero.
enum class EnemySleep { never, outside_scenes, always };

// The stat weights that stand where the hero's strength, resistance, will and vitality stand in his formula.
struct StatWeights {
    double str = 0, res = 0, will = 0, vit = 0;
};

struct EnemyKindRow {
    std::string kind;  // the kind's registered name
    std::string name;  // the Portuguese name drawn (translated) above the bar
    double lv = 1;
    StatWeights weights;
    // Set over the formula's result.
    std::optional<double> hp_max, def;
    std::optional<double> atk_when_waiting;  // the attack it takes from its first frame of waiting
    int ini_id = 0;                          // its row of the hunt missions
    NamedKind item_missao;                   // the hunt mission's item
    bool ini_alvo = false;                   // counts for a collect gate
    // What it is while the prologue is not done.
    std::optional<double> prologue_hp_max;
    std::optional<bool> prologue_ini_alvo;
    // Distances: the gap to the hero at which it notices him (within, or strictly below), after its first chase;
    // the origin distance at which it attacks, or the gap at which it strikes on contact.
    std::optional<double> notice;
    bool notice_inclusive = false;
    std::optional<double> notice_after_chase;
    std::optional<double> attack_reach;
    std::optional<double> contact_gap;
    bool contact_inclusive = false;
    // Falling and hopping (px per frame per frame, px per frame); the second fall is its slam's or out of water.
    std::optional<double> gravity, gravity_special;
    std::optional<double> wall_hop, wall_hop_touching;
    EnemySleep sleeps = EnemySleep::never;
    bool drowns = false;
    // item_1 to item_4: each a choice drawn once at creation, empty for none.
    std::array<std::vector<NamedKind>, 4> drops;
    int equipment_set = 1;  // the region whose set item_6 draws from
};

struct EnemyTable {
    std::vector<EnemyKindRow> kinds;
    std::vector<std::vector<NamedKind>> equipment_sets;  // by region from 1; [0] unused

    // The kind's row; null when the table has none.
    const EnemyKindRow* row(std::string_view kind) const;
    // The region's equipment set; empty for a region without one.
    const std::vector<NamedKind>& equipment(int region) const;
};

// The table of the file's text, or nothing with "<path>: <table> row N: <why>" in `error`.
std::optional<EnemyTable> parse_enemy_table(std::string_view json_text, const std::string& path, std::string& error);
// Reads <data_dir>/enemies/enemies.json and makes it the game's; on a fault the table is empty and `error` says why.
bool load_enemy_table(const std::string& data_dir, std::string& error);
// The game's table, read from the game's own data folder on first use when nothing has loaded one.
const EnemyTable& enemy_table();

}  // namespace game
