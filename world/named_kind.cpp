#include "world/named_kind.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace game {
namespace {

// Numbered drop objects: prefix followed by the two-digit numbers first to last.
struct NumberedKinds {
    const char* prefix;
    int first, last;
};

// Every kind still to come, in this one place: the drop objects of the items and the gold burst (what a chest
// can hand out, named by the rooms before the items exist), then the kinds the code names before they exist.
const NumberedKinds numbered_to_come[] = {{"ob_item_use_", 1, 9}, {"ob_item_mate_", 1, 47}};
const char* const single_to_come[] = {
    "ob_item_mate_66",     "ob_item_arma_06",       "ob_item_arma_06r5",     "ob_item_arma_07",
    "ob_item_arma_07r2",   "ob_item_arma_07r3",     "ob_item_elmo_04",       "ob_item_elmo_06",
    "ob_item_elmo_06r2",   "ob_item_elmo_06r3",     "ob_item_armadura_01",   "ob_item_armadura_01r3",
    "ob_item_armadura_06", "ob_item_armadura_06r2", "ob_item_armadura_06r5", "ob_item_luva_01",
    "ob_item_luva_09",     "ob_item_luva_09r2",     "ob_item_luva_09r3",     "ob_item_ace_01",
    "ob_item_ace_02",      "ob_item_ace_03r3",      "ob_item_bota_01",       "ob_item_bota_06",
    "ob_item_bota_06r2",   "ob_item_bota_06r3",     "ob_item_bota_09r5",     "ob_gold_colect",
    // Kinds the code already looks for, creates or waits on, whose own code comes with the menus, the scenes,
    // the save, the store and the rest of the play screen.
    "ob_botao_premio_ad", "ob_cena_intro", "ob_cena_intro_tela_preta", "ob_effect_cristal_aura",
    "ob_effect_riza_luzes_absorcao", "ob_effect_water_splash", "ob_hero_menubag", "ob_hero_morte",
    "ob_hero_morte_levantando", "ob_janela_missao_hud", "ob_menu_options_control",
    "ob_menubag_botao", "ob_npc_03_icon", "ob_particle_stage_1", "ob_presente_vidio_recompensa",
    "ob_reparando_dados", "ob_reset_save", "ob_save", "ob_title", "ob_update_check", "ob_update_download",
};

}  // namespace

const std::set<std::string, std::less<>>& kinds_to_come() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> out(std::begin(single_to_come), std::end(single_to_come));
        for (const NumberedKinds& n : numbered_to_come)
            for (int i = n.first; i <= n.last; ++i) {
                char number[8];
                std::snprintf(number, sizeof number, "%02d", i);
                out.insert(n.prefix + std::string(number));
            }
        return out;
    }();
    return names;
}

platform::KindId NamedKind::resolve(const platform::KindRegistry& kinds) const {
    return name.empty() ? platform::no_kind : kinds.find_nameable(name);
}

bool kind_to_come(std::string_view name) { return kinds_to_come().count(name) > 0; }

bool known_kind_name(const platform::KindRegistry& kinds, const std::string& name) {
    return kinds.find_nameable(name) != platform::no_kind || kind_to_come(name);
}

bool check_kind_name(const platform::KindRegistry& kinds, const NamedKind& value, const std::string& where) {
    if (value.name.empty() || known_kind_name(kinds, value.name)) return true;
    // Once per name: a room entered again says nothing new.
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> hold(lock);
    if (reported.insert(value.name).second)
        std::fprintf(stderr, "%s names \"%s\", which is no kind; it is left empty\n", where.c_str(),
                     value.name.c_str());
    return false;
}

}  // namespace game
