#pragma once
// The first-run install of the shipped packs: while the install marker filediretory.ini is missing, the 27
// packs are copied from the application package into the working directory and the marker is written; either
// way the game goes on to the next room 10 frames after the room starts. The copies are made while the room
// runs and take the packs' names as it leaves, as if copied then.
//
// The updater is a kind below this one: what is done to every ob_update_check (hiding it, its timers 1 and 5)
// reaches the updater too. The updater overrides both handlers, so it copies nothing and writes no marker.
#include <string>
#include <vector>

#include "core/base_kinds.hpp"
#include "frontend/pack_copies.hpp"

namespace game {

inline constexpr const char* install_marker_file = "filediretory.ini";

class ob_update_check : public ob_render {
public:
    static constexpr int timer_install = 0;
    static constexpr int install_frames = 10;
    static constexpr double picture_speed = 0.2;  // the room's picture turns at a fifth of its speed

    void on_create() override;
    void on_alarm(int n) override;

private:
    PackCopies copies_{install_part_tag};
    bool installing_ = false;
};

// The shipped packs' files in the order the install copies them (by file name).
std::vector<std::string> install_order();
// Begins copying every shipped pack into the working directory.
void start_install(PackCopies& copies);
// Gives the copies their packs' names, then writes the marker; the number of packs copied.
int finish_install(PackCopies& copies);
// Both at once.
int install_shipped_packs();
// The shipped packs' files that the working directory lacks, in install order.
std::vector<std::string> packs_missing();

void register_pack_install_kinds(platform::KindRegistry& reg);

}  // namespace game
