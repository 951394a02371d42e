#pragma once
// The options screen "Configurações": nine slots of rows chosen by the build and by whether it opens in the
// title room, a highlight moved with up and down, two turning gears and a close button. Closing writes its six
// settings into the settings file; so does leaving the room while it is open, so that no change is lost.
#include <array>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr int options_slot_count = 9;
using OptionsSlots = std::array<platform::KindId, options_slot_count>;  // no_kind: an empty slot

// The rows top to bottom for the build ("PC" or "Android") and room.
OptionsSlots options_slots(bool pc_build, bool title_room);

// Puts the highlighted slot's row on frame 1 and every other row of the slots on frame 0 (none at -1).
void paint_options_highlight(const OptionsSlots& slots, double cursor);
// Where the highlight starts: the first row with the gamepad or keyboard layout, none (-1) with any other.
double options_highlight_start();
// Up lowers the highlight, otherwise down raises it, within 0 .. max, with the tap sound; false when it stayed.
bool move_options_highlight(double& cursor, double max);

class ob_menu_options_control : public ob_render {
public:
    static constexpr int timer_build = 0;
    static constexpr int timer_close = 1;
    static constexpr int build_frames = 6;
    static constexpr double first_row_dy = 70, row_dy = 50;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;

    // Starts the close on the next frame (the close button, the delete confirmation).
    void request_close() { set_timer(timer_close, 1); }

    OptionsSlots botao{};
    double cursor_posy = 0, cursor_posy_max = 0;
    int texto = 0;
    int fechar = 0;

private:
    void build();
    void close();
};

// The close button at the screen's top-left corner: cancel, back or a press close the screen 4 frames later.
class ob_menu_options_botao_fechar : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    platform::InstanceId janela = platform::noone;

private:
    void press();
};

class ob_menu_options_gear : public ob_render {
public:
    static constexpr double turn = 0.5;  // degrees a frame
    void on_step() override { image_angle += turn; }
};

void register_options_screen_kinds(platform::KindRegistry& reg);

}  // namespace game
