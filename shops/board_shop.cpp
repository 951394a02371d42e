/*
 * Fills the mission board's window from the saved hunts and runs the step that settles those hunts
 * before the window is built. The board creates the step when it opens; the step pays a prize,
 * draws a new set or goes straight to the check, then sets the board's build timer and destroys
 * itself. The two share no pointer: they meet through the loja_missao globals and a lookup of the
 * open board.
 */
#include "shops/board_shop.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/world.hpp"
#include "shops/shop_window_step.hpp"
#include "shops/stock_lists.hpp"

namespace game {
namespace {

ob_menu_loja_missoes* board() { return platform::World::current().first<ob_menu_loja_missoes>(); }

// Places count from 1 to 5. One place without a catalogue definition is enough to call for a whole
// new set, not just for that place.
bool board_has_gap() {
    for (std::size_t i = 1; i <= 5; ++i)
        if (!item_definition(global.loja_missao[i])) return true;
    return false;
}

}  // namespace

ob_menu_loja_missoes::ob_menu_loja_missoes() : ob_menu_loja_parent(built_by_stock_step, row_y) {}

void ob_menu_loja_missoes::on_create() {
    ob_menu_loja_parent::on_create();
    world().create_depth<ob_menu_loja_missoes_ofertas>(x, y, depth - 1);
}

std::vector<ob_menu_loja_parent::Slot> ob_menu_loja_missoes::stock() const {
    std::vector<Slot> slots;
    // Each hunt is a single piece, and the last field marks it as taken when its
    // loja_missao_compra entry is 1.
    for (std::size_t i = 1; i <= 5; ++i) slots.push_back({global.loja_missao[i], 1, global.loja_missao_compra[i] == 1});
    return slots;
}

// No blank before the slash: "Missões de caça 3/ 5".
ob_menu_loja_parent::Look ob_menu_loja_missoes::look() const {
    // The cast gives "3", where std::to_string on a double would give "3.000000".
    const std::string count = std::to_string(static_cast<int>(global.loja_missao_complete));
    return {text("Loja de missões"), {text("Missões de caça") + " " + count + "/ 5"}, true};
}

void ob_menu_loja_missoes_ofertas::on_create() {
    image_speed = stock_step_picture_speed;
    clock_.start(decide, decide_after);
}

void ob_menu_loja_missoes_ofertas::on_draw() { draw_stock_step(*this); }

void ob_menu_loja_missoes_ofertas::on_step() {
    switch (clock_.tick()) {
        case decide: decide_stock(); break;
        case check: check_board(); break;
        default: break;
    }
}

// The prize comes before a renewal, because renewing sets the claim count to 0 and would lose it.
// When the prize is paid, the step ends without starting the check, so it does not set the board's
// build timer.
void ob_menu_loja_missoes_ofertas::decide_stock() {
    if (global.loja_missao_complete >= claims_per_prize) {
        const RewardEntry prize{platform::kind<ob_item_rec_cristal>(), prize_crystals, "rec"};
        janela_create_recompensa(*this, std::span<const RewardEntry>(&prize, 1));
        world().destroy(*this);
        return;
    }
    if (global.loja_missao_renew == 1) {
        show_npc_talk_marker(NpcIcon::captain);
        sc_loja_missao_list();
        clock_.start(check, new_set_after);
        global.loja_missao_renew = 0;
        global.loja_missao_complete = 0;
        drew_set = 1;
        return;
    }
    clock_.start(check, 1);
}

// A board closed while the step ran is left to fade. A set just drawn is shown even with an empty place (a hunt
// the catalogue lacks), rather than drawn again for ever.
void ob_menu_loja_missoes_ofertas::check_board() {
    // Goes back through decide_stock() with the renew flag set, so drawing stays in one place.
    // drew_set is 1 on the second visit, which ends the loop.
    if (board_has_gap() && drew_set == 0) {
        global.loja_missao_renew = 1;
        clock_.start(decide, 1);
        return;
    }
    if (ob_menu_loja_missoes* b = board(); b && b->fechar == 0) b->set_timer(menu_window::timer_build, board_builds_after);
    world().destroy(*this);
}

}  // namespace game
