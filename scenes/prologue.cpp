/*
 * Registers the prologue's scene kinds below ob_cenas_parent and puts three of their ids into
 * shared tables.
 */
#include "scenes/prologue.hpp"

#include "core/kinds_above.hpp"
#include "people/captain.hpp"
#include "scenes/scene_kinds.hpp"

namespace game {

void register_prologue_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cena_intro, ob_cenas_parent>("ob_cena_intro");
    reg.add<ob_cena_intro_2, ob_cenas_parent>("ob_cena_intro_2");
    // The id exists only once add has run, so whoever reads these tables depends on this
    // registration.
    kinds_above().prologue_rescue = reg.add<ob_cena_intro_tela_preta, ob_cenas_parent>("ob_cena_intro_tela_preta").id();
    captain_follow_ups().prologue_end = reg.add<ob_cena_intro_fim, ob_cenas_parent>("ob_cena_intro_fim").id();
    kinds_above().prologue_camp_talk = reg.add<ob_cena_intro_3, ob_cenas_parent>("ob_cena_intro_3").id();
}

}  // namespace game
