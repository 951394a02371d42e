#include "hero/skill_table.hpp"

#include "core/null_values.hpp"
#include "core/rounding.hpp"
#include "hero/skills.hpp"

namespace game {
namespace {

// clang-format off
const std::array<SkillDefinition, skill_count> definitions{{
    {1, SkillKind::active, 12, sc_hero_skill_1, "Impulso cortante",
     "Ataca os inimigos com um rápido corte."},
    {2, SkillKind::active, 6, sc_hero_skill_2, "Vento cortante",
     "Uma rajada de energia que corta os inimigos a distancia."},
    {3, SkillKind::active, 16, sc_hero_skill_3, "Giro cortante",
     "Um poderoso ataque giratorio que devasta os inimigos ao redor."},
    {4, SkillKind::ultra, 48, sc_hero_skill_4_ultra, "Tempestade cortante!",
     "Usa toda sua energia para concentrar uma poderosa sequência de ataques."},
    {5, SkillKind::ultra, 64, sc_hero_skill_5_ultra, "Super corte elevado",
     "Uma poderosa ventania que levanta e corta todos os inimigos em volta."},
    {6, SkillKind::ultra, 100, sc_hero_skill_6_ultra, "Onda cortante",
     "Uma poderosa energia acumulada que corta tudo pela frente!"},
    {7, SkillKind::active, 5, sc_hero_skill_7, "Bloquear",
     "Uma postura de defesa para se proteger contra ataques frontais."},
    {8, SkillKind::active, 24, sc_hero_skill_8, "Investida Zevozo",
     "Concentra energia em sua lamina gerando um calor cortante que causa grandes danos."},
}};
// clang-format on

bool of_kind(double id, SkillKind kind) {
    const SkillDefinition* d = skill_definition(id);
    return d && d->kind == kind;
}

SkillRecord* record(double id) {
    return skill_definition(id) ? &global.skill[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

const std::array<SkillDefinition, skill_count>& skill_definitions() { return definitions; }

const SkillDefinition* skill_definition(double id) {
    // Whole ids only: a slot read from an edited save may hold anything.
    for (const SkillDefinition& d : definitions)
        if (d.id == id) return &d;
    return nullptr;
}

void sc_hero_skill_info() {
    global.skill[0] = SkillRecord{sc_hero_skill_null, 0, 0, 0, 0};
    for (const SkillDefinition& d : definitions) {
        const auto i = static_cast<std::size_t>(d.id);
        global.skill[i] = SkillRecord{d.routine, 0, static_cast<double>(d.id), d.base, 0};
        global.skill_name[i] = std::string(d.name);
        global.skill_desc[i] = std::string(d.description);
    }
}

double sc_hero_skill_dano(double level, double base) { return round_nearest(base + 2 * global.hero_tec + 4 * level); }

double skill_damage(double id) {
    const SkillRecord* r = record(id);
    return r ? sc_hero_skill_dano(r->lv, r->base) : 0;
}

double skill_xp_needed(double id, double level) {
    const SkillDefinition* d = skill_definition(id);
    return d ? (level * level + d->base) * 2 : 0;
}

bool skill_level_step(double id) {
    SkillRecord* r = record(id);
    if (!r) return false;
    const double needed = skill_xp_needed(id, r->lv);
    if (r->xp < needed) return false;
    r->xp -= needed;
    r->lv += 1;
    return true;
}

bool active_skill_id(double id) { return of_kind(id, SkillKind::active); }
bool ultra_skill_id(double id) { return of_kind(id, SkillKind::ultra); }

Script active_skill_routine(double id) { return active_skill_id(id) ? record(id)->routine : nullptr; }
Script ultra_skill_routine(double id) { return ultra_skill_id(id) ? record(id)->routine : nullptr; }

int active_slot_of(double id) {
    if (!active_skill_id(id)) return 0;
    for (std::size_t i = 0; i < active_slots.size(); ++i)
        if (global.*active_slots[i].skill == id) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace game
