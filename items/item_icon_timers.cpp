// The numbered timers through which the menus act on an icon.
#include <cstddef>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/script_caller.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon.hpp"
#include "items/item_icon_select.hpp"
#include "items/item_mission_fields.hpp"
#include "items/item_services.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double sparkle_reach_x = 30, sparkle_reach_y = 31;
constexpr double renew_after_claims = 5;

bool window_open(IconWindow w) { return item_services().window_open && item_services().window_open(w); }

void sparkle(const ob_item_icon_parent& icon) {
    fx::create("ob_efeito_brilho_3", icon.x + fx::uniform(-sparkle_reach_x, sparkle_reach_x),
               icon.y + fx::uniform(-sparkle_reach_y, sparkle_reach_y), icon.depth - 1);
}

void select_by_cursor(ob_item_icon_parent& icon) {
    if (global.menu_layer != icon.menu_layer) return;
    if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
    open_item_description(icon);
}

void count_order_materials(ItemMissionFields& order) {
    order.item_mate_1_quant = sc_inv_item_quant_check(order.item_mate_1);
    order.item_mate_2_quant = sc_inv_item_quant_check(order.item_mate_2);
}

// Only while the bag tab shows; the recipe's first input is the material itself.
void follow_combine(ob_item_icon_parent& icon) {
    if (!inventory_window_open(InventoryWindow::bag_tab)) return;
    const ItemRecipe& r = icon.def().recipe;
    const bool enough = sc_inv_item_quant_check(icon.def().key) >= r.first_quant &&
                        sc_inv_item_quant_check(r.second) >= r.second_quant;
    icon.combinar_aviso = enough ? 1 : 0;
}

void set_kill_counter(int item_id, double value) {
    if (item_id < 0) return;
    auto& counters = global.item_missao_hunt;
    if (static_cast<std::size_t>(item_id) >= counters.size()) counters.resize(static_cast<std::size_t>(item_id) + 1);
    counters[static_cast<std::size_t>(item_id)] = value;
}

// Refused, with nothing changed, while the third reward would find no room in the bag.
void claim_hunt(const ob_item_icon_parent& icon, const ItemMissionFields& hunt) {
    if (!sc_inv_drop_check(hunt.item_rec[2].item)) {
        if (item_services().quick_toast) item_services().quick_toast("Mochila cheia.");
        return;
    }
    if (window_open(IconWindow::mission_reward)) return;
    janela_create_recompensa_missao(
        {hunt.item_rec[0], hunt.item_rec[1], hunt.item_rec[2],
         RewardEntry{platform::kind<ob_item_rec_gold>(), hunt.item_rec_4_quant, "rec"}});
    const int id = icon.def().item_id;
    set_kill_counter(id, 0);
    global.loja_missao_complete += 1;
    if (global.loja_missao_complete >= renew_after_claims) {
        global.loja_missao_renew = 1;
        if (item_services().announce_new_missions) item_services().announce_new_missions();
    }
    if (item_services().remove_mission_hud) item_services().remove_mission_hud(id);
    if (item_services().achievement) item_services().achievement(Achievement::safe_kingdom);
}

}  // namespace

void ob_item_icon_parent::on_alarm(int n) {
    auto* mission = dynamic_cast<ItemMissionFields*>(this);
    switch (n) {
        case timer_use: run_script_for(def().sc_use, *this, def().key); break;
        case timer_sparkle: sparkle(*this); break;
        case timer_select: select_by_cursor(*this); break;
        case timer_count_mates:
            if (mission) count_order_materials(*mission);
            break;
        case timer_claim_hunt:
            if (mission) claim_hunt(*this, *mission);
            break;
        case timer_combine: follow_combine(*this); break;
        default: break;
    }
}

}  // namespace game
