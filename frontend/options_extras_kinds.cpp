/*
 * Puts six registration calls behind one function and hands the same registry to each; the options
 * screen must already be registered, because the older screen names it as its parent kind.
 */
#include "frontend/options_extras_kinds.hpp"

#include "frontend/credits.hpp"
#include "frontend/legacy_sign_in.hpp"
#include "frontend/options_older_screen.hpp"
#include "frontend/repair_overlay.hpp"
#include "frontend/reset_save_overlay.hpp"
#include "frontend/server_news.hpp"

namespace game {

void register_options_extras_kinds(platform::KindRegistry& reg) {
    register_reset_save_kinds(reg);
    register_repair_kinds(reg);
    register_credits_kinds(reg);
    register_legacy_sign_in_kinds(reg);
    register_server_news_kinds(reg);
    register_older_options_kinds(reg);  // after the options screen, its family
}

}  // namespace game
