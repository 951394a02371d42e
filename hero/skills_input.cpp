// The action input: the three skill buttons in slot order, then down + attack. The last check that passes
// decides the action, and only that action spends a cooldown: a press that is overruled on the same frame
// keeps its slot ready. A slot is ready only at exactly 0: the play controller clears what it counts below.
#include <array>
#include <cstddef>
#include <string>

#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/skill_table.hpp"

namespace game {
namespace {

constexpr std::array<double ob_hero::*, active_slots.size()> slot_buttons{&ob_hero::b_skill_1, &ob_hero::b_skill_2,
                                                                         &ob_hero::b_skill_3};

constexpr int no_slot = -1;

bool slot_ready(const ob_hero& hero, std::size_t i) {
    return hero.*slot_buttons[i] == 1 && global.*active_slots[i].cooldown == 0 &&
           active_skill_id(global.*active_slots[i].skill);
}

HeroState skill_state(int slot) {
    constexpr HeroState states[] = {HeroState::skill_1, HeroState::skill_2, HeroState::skill_3};
    return states[slot];
}

bool down_attack(const ob_hero& hero) { return hero.b_down == 1 && hero.b_ataque == 1 && global.hero_skill == 1; }

}  // namespace

void sc_hero_skill_imput(ob_hero& hero) {
    int slot = no_slot;
    for (std::size_t i = 0; i < active_slots.size(); ++i)
        if (slot_ready(hero, i)) slot = static_cast<int>(i);
    if (down_attack(hero)) {
        hero.image_index = 0;
        hero.state = hero.airborne() ? HeroState::ataque_down_aerio : HeroState::ataque_down;
        return;
    }
    if (slot == no_slot) return;
    hero.image_index = 0;
    hero.state = skill_state(slot);
    hero.skill_slot_chosen = slot;
}

void ob_hero::settle_chosen_skill() {
    const int slot = skill_slot_chosen;
    skill_slot_chosen = no_slot;
    if (slot == no_slot || state != skill_state(slot)) return;
    global.*active_slots[static_cast<std::size_t>(slot)].cooldown = global.hero_skill_time_max;
}

}  // namespace game
