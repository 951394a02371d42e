#pragma once
// The settings check of the splash room: at once it gives left-open packs their names back and reads (or
// creates) the settings file; 180 frames later it applies the texture filter, the window mode of the PC build
// and the language. It has no exit of its own: the logo beside it ends the room.
#include "core/base_kinds.hpp"
#include "platform/services/device.hpp"

namespace game {

class ob_verificando_dados : public ob_render {
public:
    static constexpr int timer_settings = 0;
    static constexpr int timer_centre = 1;
    static constexpr int settings_frames = 180;
    static constexpr int centre_after_window = 5;
    static constexpr int centre_after_full_screen = 2;

    void on_create() override;
    void on_alarm(int n) override;

private:
    void apply_window_mode();
};

// Sets the window to the settings' mode 0 to 4; false, leaving the window as it is, for any other value.
bool apply_window_option(platform::Device& device, double option);

void register_settings_check_kinds(platform::KindRegistry& reg);

}  // namespace game
