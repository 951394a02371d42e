// The once-per-run rebuild of the equipment totals. It uses the amounts that equipping a piece adds and taking it
// off removes (the base attribute to the main stat, each modifier above 0 once to its own total), so that the
// totals rebuilt here are exactly what later unequipping takes away again. The item icons come with the items:
// until their base class exists, their fields are reached by name.
#include <array>
#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/rounding.hpp"
#include "platform/runtime/world.hpp"
#include "play/camp_arrival.hpp"

namespace game {

using platform::Instance;
using platform::KindId;
using platform::World;

namespace {

constexpr int stat_count = 4;
constexpr std::string_view stat_kinds[stat_count] = {"hp", "atk", "def", "tec"};
constexpr double Globals::*stat_totals[stat_count] = {&Globals::equ_hp, &Globals::equ_atk, &Globals::equ_def,
                                                      &Globals::equ_tec};

struct SpecialTotal {
    std::string_view kind;
    double Globals::*total;
};
constexpr SpecialTotal special_totals[] = {
    {"cure", &Globals::equ_cure},
    {"crit", &Globals::equ_crit},
    {"red", &Globals::equ_red},
    {"spup", &Globals::equ_spup},
};

struct EquipSlot {
    KindId Globals::*key;
    std::array<double Globals::*, stat_count> stats;  // the slot's per-slot values, in stat_kinds order
    double Globals::*lv;
    double Globals::*xp;
    int number;
};
#define EQUIP_SLOT(slot, number)                                                                             \
    EquipSlot {                                                                                              \
        &Globals::equip_##slot,                                                                              \
            {&Globals::equ_##slot##_hp, &Globals::equ_##slot##_atk, &Globals::equ_##slot##_def,              \
             &Globals::equ_##slot##_tec},                                                                    \
            &Globals::equ_##slot##_lv, &Globals::equ_##slot##_xp, number                                     \
    }
const EquipSlot equip_slots[] = {EQUIP_SLOT(arma, 21),     EQUIP_SLOT(elmo, 22), EQUIP_SLOT(armadura, 23),
                                 EQUIP_SLOT(luva, 24),     EQUIP_SLOT(ace, 25),  EQUIP_SLOT(bota, 26)};
#undef EQUIP_SLOT
constexpr std::size_t slot_count = std::size(equip_slots);
constexpr int modifier_count = 4;

int stat_index(std::string_view kind) {
    for (int i = 0; i < stat_count; ++i)
        if (stat_kinds[i] == kind) return i;
    return -1;
}

bool holds_piece(KindId key) {
    const platform::KindRegistry& kinds = World::current().kinds();
    return kinds.valid(key) && kinds.info(key).make && key != platform::kind<ob_null>();
}

// The icon of a worn piece, as the inventory's item_create_equip_icon makes it: its definition's fields come
// from its creation, the copy's values and its base attribute at the slot's level are set on it afterwards.
Instance* make_equip_icon(Instance& anchor, const EquipSlot& slot) {
    const double lv = global.*slot.lv;
    Instance* icon = World::current().create_depth(global.*slot.key, anchor.x, anchor.y, anchor.depth - 1);
    if (!icon || !icon->alive()) return nullptr;
    icon->set_field("quant_draw", 1.0);
    icon->set_field("lv", lv);
    icon->set_field("xp", global.*slot.xp);
    icon->set_field("slot", static_cast<double>(slot.number));
    icon->set_field("equipado", 1.0);
    icon->set_field("atri_base", icon->number_field("atri_cp") * icon->number_field("rank") + 2 * lv);
    return icon;
}

void add_piece(Instance& icon, const EquipSlot& slot) {
    if (int main = stat_index(icon.text_field("atri_tipo")); main >= 0)
        global.*slot.stats[static_cast<std::size_t>(main)] += icon.number_field("atri_base");
    for (int m = 1; m <= modifier_count; ++m) {
        const std::string name = "mod" + std::to_string(m);
        const double value = icon.number_field(name);
        if (!(value > 0)) continue;  // only modifiers above 0 count
        const std::string kind = icon.text_field(name + "_tipo");
        if (int stat = stat_index(kind); stat >= 0) {
            global.*slot.stats[static_cast<std::size_t>(stat)] += value;
            continue;
        }
        for (const SpecialTotal& s : special_totals)
            if (s.kind == kind) global.*s.total += value;
    }
}

}  // namespace

void rebuild_equipment_totals(Instance& anchor) {
    if (global.menubag_verificacao != 0) return;
    World& w = World::current();
    std::array<Instance*, slot_count> icons{};
    for (std::size_t i = 0; i < slot_count; ++i)
        if (holds_piece(global.*equip_slots[i].key)) icons[i] = make_equip_icon(anchor, equip_slots[i]);

    for (const SpecialTotal& s : special_totals) global.*s.total = 0;
    for (const EquipSlot& slot : equip_slots)
        for (double Globals::*stat : slot.stats) global.*stat = 0;
    for (std::size_t i = 0; i < slot_count; ++i)
        if (icons[i] && icons[i]->alive()) add_piece(*icons[i], equip_slots[i]);
    for (std::size_t s = 0; s < stat_count; ++s) {
        double sum = 0;
        for (const EquipSlot& slot : equip_slots) sum += global.*slot.stats[s];
        global.*stat_totals[s] = round_nearest(sum);
    }

    w.destroy_all(kind_named("ob_item_icon_parent"));
    for (Instance* icon : icons)
        if (icon && icon->alive()) w.destroy(*icon);
    global.menubag_verificacao = 1;
}

}  // namespace game
