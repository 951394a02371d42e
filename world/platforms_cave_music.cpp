#include "world/platforms_cave_music.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double surface = 1, cave = 2;  // global.bgm_stage_1_modo
constexpr int to_cave_timer = 0, to_surface_timer = 1;

constexpr const char* entrance_room = "ro_stage_1_3";
// Entering these rooms sets the version they need.
struct RoomVersion {
    const char* room;
    double mode;
};
constexpr RoomVersion room_versions[] = {
    {"ro_stage_1_16", cave}, {"ro_stage_1_20", cave}, {"ro_stage_1_19", surface}, {"ro_stage_1_22", surface}};

struct Version {
    int timer;
    const char* file;
};
constexpr Version versions[] = {{to_cave_timer, "bgm_stage_1_2.ogg"}, {to_surface_timer, "bgm_stage_1.ogg"}};

void turn_to(ob_stage_1_music_cave& self, double mode) {
    if (global.bgm_stage_1_modo == mode) return;
    global.bgm_stage_1_modo = mode;
    self.set_timer(mode == cave ? to_cave_timer : to_surface_timer, ob_stage_1_music_cave::swap_delay);
}

// The current music goes and its stream with it; the other version plays in its place.
void play_version(const char* file) {
    platform::Audio& audio = platform::World::current().audio();
    if (global.bgm_stage_1 != platform::no_sound) {
        if (audio.is_playing(global.bgm_stage_1)) audio.stop(global.bgm_stage_1);
        audio.stream_destroy(global.bgm_stage_1);
    }
    const std::string path = platform::working_directory().path_of(file).string();
    global.bgm_stage_1 = path.empty() ? platform::no_sound : audio.stream_create(path);
    if (global.bgm_stage_1 != platform::no_sound) audio.play(global.bgm, global.bgm_stage_1, true);
}

}  // namespace

void ob_stage_1_music_cave::on_step() {
    if (world().room() != entrance_room) return;
    const HeroBody* hero = the_hero();
    if (!hero) return;
    if (global.bgm_stage_1_modo == surface && hero->y > y) turn_to(*this, cave);
    else if (global.bgm_stage_1_modo == cave && hero->y < y) turn_to(*this, surface);
}

void ob_stage_1_music_cave::on_room_start() {
    for (const RoomVersion& r : room_versions)
        if (world().room() == r.room) turn_to(*this, r.mode);
}

void ob_stage_1_music_cave::on_alarm(int n) {
    for (const Version& v : versions)
        if (v.timer == n) play_version(v.file);
}

void register_cave_music_kinds(platform::KindRegistry& reg) {
    kinds_above().cave_music = reg.add<ob_stage_1_music_cave>("ob_stage_1_music_cave").id();
}

}  // namespace game
