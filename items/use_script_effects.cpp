#include <array>
#include <string_view>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/script_caller.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/item_services.hpp"
#include "items/material_box.hpp"
#include "core/required_hook.hpp"
#include "items/use_script_bodies.hpp"

namespace game {
namespace {

// Where the flash starts: the running instance, or nowhere outside a script.
struct Place {
    double x = 0, y = 0, depth = 0;
};
Place caller_place() {
    const platform::Instance* self = script_caller();
    return self ? Place{self->x, self->y, self->depth} : Place{};
}

void flash(UseFlash kind, double amount) {
    const Place at = caller_place();
    if (auto* f = filled(item_services().use_flash, "items: use_flash")) f(kind, at.x, at.y, at.depth, amount);
}

void remove_one() { sc_inv_remove_item(script_item(), 1); }

// A heal of percent of the maximum, plus the equipment's cure bonus on it; the play controller caps the sum.
void heal(double percent) {
    const double amount = por(global.hero_hp_max, percent);
    const double total = amount + por(amount, global.equ_cure);
    global.hero_hp += total;
    flash(UseFlash::heal, total);
    remove_one();
}

constexpr double gauge_gain = 20;

}  // namespace

void sc_item_use_01() { heal(25); }
void sc_item_use_03() { heal(30); }
void sc_item_use_05() { heal(15); }
void sc_item_use_06() { heal(20); }
void sc_item_use_07() { heal(20); }

// Refused, with the item kept, while no ultra skill is worn; equ_spup does not apply to it.
void sc_item_use_02() {
    if (global.hero_skill_ultra == 0) {
        play_ui_sound(ui_sound_close);
        return;
    }
    global.hero_sp += gauge_gain;
    flash(UseFlash::gauge, gauge_gain);
    remove_one();
}

// Used up whether or not the hero was poisoned.
void sc_item_use_04() {
    if (global.status_negativo == "veneno") global.status_negativo = "nenhum";
    flash(UseFlash::cure, 0);
    remove_one();
}

void sc_item_use_09() {
    if (auto* poison = filled(item_services().poison_hero, "items: poison_hero")) poison(1);
    remove_one();
}

void sc_item_use_10() { open_material_box(MaterialBox::fragments_low); }
void sc_item_use_11() { open_material_box(MaterialBox::fragments_high); }
void sc_item_use_12() { open_material_box(MaterialBox::rank_3); }
void sc_item_use_13() { open_material_box(MaterialBox::rank_4); }
void sc_item_use_14() { open_material_box(MaterialBox::rank_5); }

}  // namespace game
