/*
 * Copies the shipped packs into the working directory on a first run, then moves to the next room.
 * The room's start decides from the marker file whether to install and begins the copies; the
 * alarm places them, writes the marker and leaves. Both halves walk install_order, so every pack
 * started is also placed.
 */
#include "frontend/pack_install.hpp"

#include <algorithm>

#include "assets/asset_manifest.hpp"
#include "core/globals.hpp"
#include "frontend/start_copies_ahead.hpp"
#include "menus/menu_kinds_above.hpp"
#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"
#include "platform/io/staged_file.hpp"
#include "platform/runtime/world.hpp"

namespace game {

std::vector<std::string> install_order() {
    std::vector<std::string> files;
    for (const PackRecord& pack : asset_manifest().packs) files.push_back(pack.file);
    std::sort(files.begin(), files.end());
    return files;
}

void start_install(PackCopies& copies) {
    for (const std::string& file : install_order()) copies.start(file);
}

int finish_install(PackCopies& copies) {
    int copied = 0;
    // Placing waits for a copy still under way, so this loop can hold the caller until the last
    // pack is done.
    for (const std::string& file : install_order()) copied += copies.place(file) ? 1 : 0;
    // The marker only says the first copy was made: a pack it missed is copied by the refresh that follows.
    platform::IniDocument marker;
    marker.set_number("settings", "files", 1);
    (void)platform::write_atomic_in_background(platform::working_directory(), install_marker_file, marker.to_text());
    return copied;
}

int install_shipped_packs() {
    PackCopies copies{install_part_tag};
    start_install(copies);
    return finish_install(copies);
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
    installing_ = !platform::working_directory().exists(install_marker_file);
    if (installing_) {
        // Copies already begun are taken over first; start_install then skips those and begins
        // only the rest. In the other order the assignment would let go of the copies just
        // started.
        if (StartCopiesAhead* ahead = start_copies_ahead()) copies_ = ahead->take_install();
        start_install(copies_);
    }
    // Armed with or without an install, as this timer is also what leaves the room.
    set_timer(timer_install, install_frames);
}

void ob_update_check::on_alarm(int n) {
    if (n != timer_install) return;
    if (installing_) finish_install(copies_);
    installing_ = false;
    world().goto_next_room();
}

void register_pack_install_kinds(platform::KindRegistry& reg) {
    menu_kinds_above().update_check =
        reg.add<ob_update_check, ob_render>("ob_update_check").sprite("sp_update_icon").id();
}

}  // namespace game
