#include "bag/bag_tabs.hpp"

#include <vector>

#include "bag/hero_menubag.hpp"
#include "bag/items_tab.hpp"
#include "bag/status_tab.hpp"
#include "core/globals.hpp"
#include "menus/menu_kinds_above.hpp"
#include "save/clock_time.hpp"
#include "platform/runtime/world.hpp"
#include "menus/exploration_map.hpp"

namespace game {
namespace {

using platform::World;

bool no_notice() { return false; }
bool status_points_to_spend() { return global.hero_status_point > 0; }

// The items tab also takes down its sub-tab buttons and the hero's picture.
void remove_items_tab() {
    World& w = World::current();
    w.destroy_all(platform::kind<ob_hero_menubag>());
    w.destroy_all(platform::kind<ob_menubag_itens>());
    w.destroy_all(platform::kind<ob_menubag_missoes>());
    w.for_each<ob_menubag_aba_itens>([](ob_menubag_aba_itens& tab) { tab.clear_and_close(); });
}

// The store screen is the shops': they fill its slot as they register it.
platform::KindId store_tab() { return menu_kinds_above().bag_store; }
// New stock waits, or the daily offers are due again.
bool store_has_news() {
    return global.menubag_loja_not == 1 || sc_serve_time_compare(global.loja_oferta_time, global.loja_oferta_time_espera) == 1;
}

const BagTabRow rows[] = {
    {BagTab::status, &ob_menubag::aba_status, 0, 52, &platform::kind<ob_menubag_aba_status>, nullptr,
     BagTabButton{130, platform::SpriteName{"sp_menubag_botao_status"}, "Status", status_points_to_spend}},
    {BagTab::itens, &ob_menubag::aba_inventorio, 94, 74, &platform::kind<ob_menubag_aba_itens>, remove_items_tab,
     BagTabButton{240, platform::SpriteName{"sp_menubag_botao_inventario"}, "Itens", no_notice}},
    {BagTab::mapa, &ob_menubag::aba_mapa, 100, 105, &platform::kind<ob_menu_mapa>, nullptr,
     BagTabButton{350, platform::SpriteName{"sp_menubag_botao_mapa"}, "Mapa", no_notice}},
    {BagTab::missao, &ob_menubag::aba_missao, 29, 70, &platform::kind<ob_menubag_aba_missao>, nullptr,
     BagTabButton{460, platform::SpriteName{"sp_menubag_botao_missao"}, "Manual", no_notice}},
    // Right of the options button: the four tabs, the shoulder hints and the money fill the row before it.
    {BagTab::loja, &ob_menubag::aba_loja, 0, 52, store_tab, nullptr,
     BagTabButton{946, platform::SpriteName{"sp_menubag_botao_loja"}, "LOJA", store_has_news, true}},
};

}  // namespace

std::span<const BagTabRow> bag_tab_rows() { return rows; }

const BagTabRow& bag_tab_row(BagTab tab) {
    for (const BagTabRow& r : rows)
        if (r.tab == tab) return r;
    return rows[0];  // every BagTab has its row (a test walks them)
}

std::span<const BagTab> bag_row_tabs() {
    static const std::vector<BagTab> tabs = [] {
        std::vector<BagTab> out;
        for (const BagTabRow& r : rows)
            if (r.button) out.push_back(r.tab);
        return out;
    }();
    return tabs;
}

int bag_row_position(BagTab tab) {
    const std::span<const BagTab> row = bag_row_tabs();
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == tab) return static_cast<int>(i);
    return -1;
}

}  // namespace game
