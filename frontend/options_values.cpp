/*
 * Turns six settings, kept as numbers in the global state, into row texts and steps them. The text
 * shown and the step both go through global_of, so a row shows the very number the last step left.
 * A step changes only that number; apply_option has to be called after it for the language, screen
 * mode or filter to take effect, while volumes and layout need nothing from it.
 */
#include "frontend/options_values.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "frontend/settings_check.hpp"

namespace game {
namespace {

constexpr double volume_step = 0.1;
// These counts size the name tables and bound the wrapping: one raised without a new name would
// leave a null pointer at the table's end.
constexpr int screen_mode_count = 5, filter_count = 2;

constexpr std::array<const char*, language_count> language_names{
    "English", "Português(Br)", "日本語", "Español", "Français", "Deutsch", "Italiano", "Indonesia", "한국어",
    "ภาษาไทย", "Pусский"};
// The four window sizes are shown as they are; only full screen is a word.
constexpr std::array<const char*, screen_mode_count> screen_mode_names{"640 X 360", "1024 X 576", "1280 X 720",
                                                                      "1920 X 1080", "Tela Cheia"};
constexpr std::array<const char*, 3> layout_names{"Gamepad", "Toque", "Teclado"};
constexpr std::array<const char*, filter_count> filter_names{"Nítido", "Suave"};

// Indexed by the OptionValue itself, so the order here must follow the enum.
constexpr std::array<const char*, option_value_count> labels{"Volume Música ", "Volume SFX",   "Idioma",
                                                             "Layout HUD",     "Modo de tela", "Filtro gráfico"};

// Returns a reference so that step_option writes straight into the global.
double& global_of(OptionValue v) {
    switch (v) {
        case OptionValue::music: return global.bgm_volume;
        case OptionValue::sound: return global.sfx_volume;
        case OptionValue::language: return global.linguage;
        case OptionValue::layout: return global.mostrar_botoes;
        case OptionValue::screen_mode: return global.resolucao;
        case OptionValue::filter: return global.filtro;
    }
    return global.bgm_volume;
}

// Steps through 0 .. count-1, the ends joined.
double wrapped(double value, int dir, int count) {
    // With count 5, a step up from 4 gives 5 and comes back to 0, and a step down from 0 gives -1
    // and lands on 4.
    const double next = value + dir;
    if (next < 0) return count - 1;
    if (next > count - 1) return 0;
    return next;
}

// The Android build swaps touch with the others; the desktop swaps gamepad and keyboard and keeps touch.
double next_layout(double layout) {
    if (global.game_versao == "PC") {
        if (layout == layout_keyboard) return layout_gamepad;
        if (layout == layout_gamepad) return layout_keyboard;
        return layout;
    }
    // The direction plays no part: gamepad and keyboard both go to touch, and touch goes to
    // gamepad, so stepping here never reaches the keyboard.
    return layout == layout_touch ? layout_gamepad : layout_touch;
}

// A value read from the settings file may be anything: shown as the nearest name in range.
template <std::size_t N>
const char* name_in(const std::array<const char*, N>& names, double value) {
    const long i = std::lround(value);
    if (i < 0 || static_cast<std::size_t>(i) >= N) return names[0];
    return names[static_cast<std::size_t>(i)];
}

}  // namespace

const char* option_label(OptionValue v) { return labels[static_cast<std::size_t>(v)]; }

const char* language_own_name(int code) { return name_in(language_names, code); }

// Rounded because steps of 0.1 are not exact: eight of them from 0 make 0.7999999999999999, which
// truncation would show as 7.
int volume_level(OptionValue v) { return static_cast<int>(std::lround(global_of(v) * 10)); }

// A step up from 1.0 leaves 1.1 until the volume is next brought into range; the clamp keeps the
// bar from overfilling meanwhile.
double volume_fraction(OptionValue v) { return std::clamp(global_of(v), 0.0, 1.0); }

std::string option_value_text(OptionValue v) {
    const double value = global_of(v);
    switch (v) {
        case OptionValue::music:
        case OptionValue::sound: return std::to_string(volume_level(v));
        case OptionValue::language: return name_in(language_names, value);
        case OptionValue::layout: return text(name_in(layout_names, value));
        case OptionValue::screen_mode:
            return value == screen_mode_count - 1 ? text(screen_mode_names.back()) : name_in(screen_mode_names, value);
        case OptionValue::filter: return text(name_in(filter_names, value));
    }
    return "";
}

void step_option(OptionValue v, int dir) {
    double& value = global_of(v);
    switch (v) {
        // The game controller holds the volumes in range every frame.
        case OptionValue::music:
        case OptionValue::sound: value += dir * volume_step; break;
        case OptionValue::language: value = wrapped(value, dir, language_count); break;
        case OptionValue::layout: value = next_layout(value); break;
        case OptionValue::screen_mode: value = wrapped(value, dir, screen_mode_count); break;
        case OptionValue::filter: value = wrapped(value, dir, filter_count); break;
    }
}

bool apply_option(OptionValue v, platform::World& w) {
    switch (v) {
        case OptionValue::language: inittranslations(); return false;
        // The one case that can return true, since the caller centres the window only after a mode
        // change.
        case OptionValue::screen_mode: return apply_window_option(w.device(), global.resolucao);
        case OptionValue::filter: w.renderer().set_texture_filtering(global.filtro == 1); return false;
        default: return false;
    }
}

}  // namespace game
