/*
 * Skill definitions are read from JSON into a fixed table, checked row by row, and joined by id
 * with the changing records in global.skill. sc_hero_skill_info copies the definitions into those
 * records and resets level and xp, so it has to run before damage, levelling or routine queries
 * mean anything. Queries take ids as double and first go through skill_definition, which turns
 * away ids that match no skill.
 */
#include "hero/skill_table.hpp"

#include "core/data_table.hpp"
#include "core/null_values.hpp"
#include "core/rounding.hpp"
#include "hero/skills.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;
using SkillTable = std::array<SkillDefinition, skill_count>;

constexpr std::pair<std::string_view, SkillKind> kinds[] = {{"active", SkillKind::active}, {"ultra", SkillKind::ultra}};
// A routine named in the file must be listed here, so a new skill routine needs its row as well.
constexpr std::pair<std::string_view, Script> routines[] = {
    {"sc_hero_skill_1", sc_hero_skill_1},
    {"sc_hero_skill_2", sc_hero_skill_2},
    {"sc_hero_skill_3", sc_hero_skill_3},
    {"sc_hero_skill_4_ultra", sc_hero_skill_4_ultra},
    {"sc_hero_skill_5_ultra", sc_hero_skill_5_ultra},
    {"sc_hero_skill_6_ultra", sc_hero_skill_6_ultra},
    {"sc_hero_skill_7", sc_hero_skill_7},
    {"sc_hero_skill_8", sc_hero_skill_8},
};

std::optional<SkillTable> read_table(const Json& file, const std::string& path, std::string& error) {
    SkillTable t{};
    std::size_t n = 0;
    const bool ok = data::read_rows(file, "skills", path, error, [&](const Json& row) {
        data::only_keys(row, {"id", "kind", "base", "routine", "name", "description"});
        // Tested before t[n] is touched, since a ninth row would index past the table.
        if (n == t.size()) throw RowFault{"is past skill " + std::to_string(skill_count)};
        SkillDefinition& d = t[n];
        d.id = data::whole(row, "id", 1);
        // Ids must run 1, 2, 3 in file order, which rules out gaps and duplicates and keeps skill
        // i + 1 at t[i].
        if (d.id != static_cast<int>(n) + 1) throw RowFault{"id is not " + std::to_string(n + 1) + ", the next one"};
        d.kind = data::named(kinds, data::text(row, "kind"), "kind");
        d.base = data::whole(row, "base", 1);
        const std::string routine = data::text(row, "routine");
        d.routine = data::named(routines, routine, "routine");
        // Compares with the rows already read, so no two skills share a routine.
        for (std::size_t i = 0; i < n; ++i)
            if (t[i].routine == d.routine)
                throw RowFault{"routine " + routine + " is skill " + std::to_string(i + 1) + "'s already"};
        d.name = data::text(row, "name");
        d.description = data::text(row, "description");
        ++n;
    });
    if (!ok) return std::nullopt;
    // Only too few rows can get here; one too many has already failed above.
    if (n != t.size()) {
        error = path + ": skills holds " + std::to_string(n) + " skills, not " + std::to_string(skill_count);
        return std::nullopt;
    }
    return t;
}

data::TableSlot<SkillTable>& slot() {
    // A local static, so the table object is built on first call and not during program start-up.
    static data::TableSlot<SkillTable> table("skills/skills.json", read_table);
    return table;
}

bool of_kind(double id, SkillKind kind) {
    const SkillDefinition* d = skill_definition(id);
    return d && d->kind == kind;
}

SkillRecord* record(double id) {
    // The definition lookup comes first, so the cast only sees whole ids from 1 to 8: 2.5 or 9
    // gives null, not a wrong record.
    return skill_definition(id) ? &global.skill[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

bool load_skill_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

std::optional<SkillTable> parse_skill_table(std::string_view json_text, const std::string& path, std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

const SkillTable& skill_definitions() { return slot().get(); }

const SkillDefinition* skill_definition(double id) {
    // Whole ids only: a slot read from an edited save may hold anything.
    // A table that failed to read holds rows of id 0, which define nothing.
    for (const SkillDefinition& d : skill_definitions())
        if (d.id >= 1 && d.id == id) return &d;
    return nullptr;
}

void sc_hero_skill_info() {
    global.skill[0] = SkillRecord{sc_hero_skill_null, 0, 0, 0, 0};
    for (const SkillDefinition& d : skill_definitions()) {
        // Rows of a failed table have id 0 and would overwrite the empty skill just written to
        // entry 0.
        if (d.id < 1) continue;
        const auto i = static_cast<std::size_t>(d.id);
        global.skill[i] = SkillRecord{d.routine, 0, static_cast<double>(d.id), d.base, 0};
        global.skill_name[i] = d.name;
        global.skill_desc[i] = d.description;
    }
}

// Base 10, technique 3 and level 2 give 10 + 6 + 8 = 24.
double sc_hero_skill_dano(double level, double base) { return round_nearest(base + 2 * global.hero_tec + 4 * level); }

double skill_damage(double id) {
    const SkillRecord* r = record(id);
    return r ? sc_hero_skill_dano(r->lv, r->base) : 0;
}

double skill_xp_needed(double id, double level) {
    const SkillDefinition* d = skill_definition(id);
    // With base 10, level 0 needs 20 xp and level 3 needs (9 + 10) * 2 = 38.
    return d ? (level * level + d->base) * 2 : 0;
}

bool skill_level_step(double id) {
    SkillRecord* r = record(id);
    if (!r) return false;
    const double needed = skill_xp_needed(id, r->lv);
    if (r->xp < needed) return false;
    // needed belongs to the old level, so it is computed before lv rises. One call gives one
    // level, so a large gain takes repeated calls: with base 10 and 45 xp, level 0 goes to 1 with
    // 25 left, then to 2 with 3 left.
    r->xp -= needed;
    r->lv += 1;
    return true;
}

bool active_skill_id(double id) { return of_kind(id, SkillKind::active); }
bool ultra_skill_id(double id) { return of_kind(id, SkillKind::ultra); }

// The kind test already proves that a definition exists, so record cannot return null here.
Script active_skill_routine(double id) { return active_skill_id(id) ? record(id)->routine : nullptr; }
Script ultra_skill_routine(double id) { return ultra_skill_id(id) ? record(id)->routine : nullptr; }

int active_slot_of(double id) {
    // Without this test, asking for 0 would match an empty slot.
    if (!active_skill_id(id)) return 0;
    for (std::size_t i = 0; i < active_slots.size(); ++i)
        if (global.*active_slots[i].skill == id) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace game
