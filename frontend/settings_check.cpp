#include "frontend/settings_check.hpp"

#include "assets/pack_housekeeping.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "core/translation.hpp"
#include "frontend/settings_file.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {

// The desktop grants storage and network access without asking, so the Android permission requests have no
// counterpart here; nor does the Android sign-in, which no service on this machine offers (the cloud slot is a
// signed-out stand-in).
void ob_verificando_dados::on_create() {
    sc_load_file_name_ajuste();
    const bool first_start = read_or_create_settings(platform::working_directory()) == SettingsStart::created;
    global.title_janela_linguage = first_start ? 1 : 0;
    global.title_termos = first_start ? 1 : 0;
    set_timer(timer_settings, settings_frames);
}

bool apply_window_option(platform::Device& device, double option) {
    // Checked before the cast: a value from the file may lie far outside any int.
    if (!(option >= 0 && option <= 4) || option != static_cast<int>(option)) return false;  // the window stays
    device.set_window_mode(platform::window_mode_for_option(static_cast<int>(option)));
    return true;
}

void ob_verificando_dados::apply_window_mode() {
    if (!apply_window_option(world().device(), global.resolucao)) return;
    arm_later_timer(*this, timer_centre, global.resolucao == 4 ? centre_after_full_screen : centre_after_window);
}

void ob_verificando_dados::on_alarm(int n) {
    platform::World& w = world();
    if (n == timer_centre) {
        w.device().centre_window();
        return;
    }
    if (n != timer_settings) return;
    if (global.filtro == 1) w.renderer().set_texture_filtering(true);
    else if (global.filtro == 0) w.renderer().set_texture_filtering(false);
    if (global.game_versao == "PC") apply_window_mode();
    inittranslations();
}

void register_settings_check_kinds(platform::KindRegistry& reg) {
    reg.add<ob_verificando_dados, ob_render>("ob_verificando_dados");
}

}  // namespace game
