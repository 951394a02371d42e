#include "frontend/pack_install.hpp"

#include <algorithm>

#include "assets/asset_manifest.hpp"
#include "assets/pack_settings.hpp"
#include "core/globals.hpp"
#include "menus/menu_kinds_above.hpp"
#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"
#include "platform/runtime/world.hpp"

namespace game {

std::vector<std::string> install_order() {
    std::vector<std::string> files;
    for (const PackRecord& pack : asset_manifest().packs) files.push_back(pack.file);
    std::sort(files.begin(), files.end());
    return files;
}

int install_shipped_packs() {
    const platform::FileFolder& work = platform::working_directory();
    const platform::FileFolder package(pack_settings().package_dir);
    int copied = 0;
    for (const std::string& file : install_order())
        if (package.copy_to(file, work, file)) ++copied;
    // The marker only says the first copy was made: a pack it missed is copied by the refresh that follows.
    platform::IniDocument marker;
    marker.set_number("settings", "files", 1);
    (void)work.write_atomic(install_marker_file, marker.to_text());
    return copied;
}

std::vector<std::string> packs_missing() {
    const platform::FileFolder& work = platform::working_directory();
    std::vector<std::string> missing;
    for (const std::string& file : install_order())
        if (!work.exists(file)) missing.push_back(file);
    return missing;
}

void ob_update_check::on_create() {
    image_speed = picture_speed;
    global.menu_layer = 0;
    set_timer(timer_install, install_frames);
}

void ob_update_check::on_alarm(int n) {
    if (n != timer_install) return;
    if (!platform::working_directory().exists(install_marker_file)) install_shipped_packs();
    world().goto_next_room();
}

void register_pack_install_kinds(platform::KindRegistry& reg) {
    menu_kinds_above().update_check =
        reg.add<ob_update_check, ob_render>("ob_update_check").sprite("sp_update_icon").id();
}

}  // namespace game
