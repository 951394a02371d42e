#pragma once
// The loading rooms and the fades around a room change. The fade to dark changes room once the screen is dark;
// a loading room's controller releases every pack asset, runs its destination's staged loader step by step,
// deletes the extracted pictures and opens the destination behind a fade from dark that lives across the change.
#include <optional>
#include <string>
#include <string_view>

#include "assets/staged_loaders.hpp"
#include "core/base_kinds.hpp"
#include "core/view_fill.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The fade to dark covers everything; the fade from dark covers the game but lets a new fade to dark show.
inline constexpr double fade_in_depth = -1'000'000;
inline constexpr double fade_out_depth = fade_in_depth + 1;


// Fade to dark: opacity +0.03 at each drawing; checked 10 frames after creation and then every 4 frames, it
// changes room once the screen is dark, to global.prox_load_room when one is set, else to global.prox_room.
class ob_trans_room_in : public ob_render {
public:
    static constexpr int timer_check = 0;
    static constexpr int first_check_frames = 10;
    static constexpr int check_every_frames = 4;
    static constexpr double alpha_per_draw = 0.03;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
};

// Fade from dark: made by the loading room as it leaves; lives across the change and clears in the destination.
class ob_trans_room_out : public ob_render {
public:
    static constexpr double alpha_per_draw = 0.005;
    void on_create() override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;
};

// A white fade straight to global.prox_room; nothing in the room change makes one.
class ob_transicao_room : public ob_render {
public:
    static constexpr double alpha_per_frame = 0.05;
    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    bool leaving_ = false;
};

// One loading room, as the controller standing in it sees it.
struct LoadingRoom {
    std::string_view room;
    Destination destination;
    int steps;                  // load steps asked of the loader
    int flag_cena = -1;         // a story flag global.cena[i] that changes the count, -1 for none
    int steps_when_flag_set = 0;
    std::optional<double> map_stage;  // the region it sets, none to leave it
    bool title = false;               // the title's: no percentage, and the hero is reset for a new start
};
// The loading room of that name; nothing for a room without a table entry.
const LoadingRoom* loading_room_named(std::string_view room);
// The room a loading room will go on to, for a change that passes through one.
const std::string& room_after_loading();
// Load steps asked now, by the story flags.
int loading_room_steps(const LoadingRoom& room);
// The whole percentage shown: 100 x (release + load steps done) / (27 + load steps asked), rounded up.
int load_progress_percent(double cont, double cont_file, double cont_file_max);

// The controller of a loading room: global.load is 1 from its creation until its room ends.
#define OB_LOAD_FIELDS(F)       \
    /* release steps done */    \
    F(double, cont, 0)          \
    /* release steps */         \
    F(double, cont_max, 27)     \
    /* load steps done */       \
    F(double, cont_file, 0)     \
    F(double, cont_file_max, 0)
class ob_load : public ob_render {
public:
    static constexpr int timer_release = 0;
    static constexpr int timer_load = 1;
    static constexpr int timer_leave = 2;
    static constexpr int pause_frames = 30;
    static constexpr int step_frames = 3;
    static constexpr double percent_dx = 32, percent_dy = 20;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
    GAME_FIELDS(ob_load, ob_render, OB_LOAD_FIELDS)

    StagedLoader script_load = nullptr;
    int release_calls = 0, load_calls = 0;

private:
    void arm_next_phase(int timer);
    void leave_for_the_title();
    bool title_ = false;
};

// The loading icon: animates faster the longer a load lasts, puffing smoke and now and then a sweat drop.
class ob_load_icon_1 : public platform::Instance {
public:
    static constexpr int timer_puff = 0;
    static constexpr int puff_frames = 8;
    static constexpr double sweat_chance = 10;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

class ob_loadicon_effect_fumaca : public platform::Instance {
public:
    static constexpr int timer_rise = 0;
    static constexpr int rise_frames = 30;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

class ob_loadicon_effect_suor : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

class ob_load_title_ani : public platform::Instance {
public:
    void on_create() override;
};

void register_load_room_kinds(platform::KindRegistry& reg);

}  // namespace game
