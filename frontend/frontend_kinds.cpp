/*
 * Hands one registry to the registration function of each front-end part in turn.
 */
#include "frontend/frontend_kinds.hpp"

#include "frontend/options_extras_kinds.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/pack_install.hpp"
#include "frontend/pack_refresh.hpp"
#include "frontend/save_notice.hpp"
#include "frontend/settings_check.hpp"
#include "frontend/studio_logo.hpp"
#include "frontend/terms_window.hpp"
#include "frontend/title.hpp"
#include "frontend/updater.hpp"

namespace game {

// The order matters where kinds descend from one another: a kind is registered after its parent,
// so a call whose kinds build on an earlier one's has to stay below it.
void register_frontend_kinds(platform::KindRegistry& reg) {
    register_studio_logo_kinds(reg);
    register_settings_check_kinds(reg);
    register_pack_install_kinds(reg);
    register_updater_kinds(reg);
    register_pack_refresh_kinds(reg);
    register_terms_window_kinds(reg);
    register_title_kinds(reg);
    register_options_screen_kinds(reg);
    register_options_extras_kinds(reg);
    register_save_notice_kinds(reg);
}

}  // namespace game
