#include "save/server_data.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "platform/io/ini.hpp"

namespace game {
namespace {

constexpr int timer_after_server_data = 3;
constexpr int frames_after_server_data = 30;
constexpr int timer_adjust_save = 2;
constexpr double missing_gift_wait = 53940;
// A gift wait beyond a year is no wait the server meant; it keeps the missing-key value.
constexpr double longest_gift_wait = 365.0 * 24 * 3600;
// The file is a few hundred bytes; anything far larger is not it.
constexpr std::size_t largest_server_file = 64 * 1024;

// The "Vidio" keys are texts in the file and numbers in the globals: a number reads as itself, and any other
// present text as 1, a value that is not 0 (the purchase switch only asks whether vidio_login is 0).
double switch_value(const platform::IniValues& ini, const std::string& key) {
    const std::optional<std::string> text = ini.text("Vidio", key);
    if (!text) return 0;
    return platform::parse_number(*text).value_or(1);
}

double* video_slot(int n) {
    const std::array<double*, 18> slots{
        &global.vidio_1,  &global.vidio_2,  &global.vidio_3,  &global.vidio_4,  &global.vidio_5,  &global.vidio_6,
        &global.vidio_7,  &global.vidio_8,  &global.vidio_9,  &global.vidio_10, &global.vidio_11, &global.vidio_12,
        &global.vidio_13, &global.vidio_14, &global.vidio_15, &global.vidio_16, &global.vidio_17, &global.vidio_18};
    return slots[static_cast<std::size_t>(n - 1)];
}

void read_server_file(const platform::FileFolder& folder, const char* name) {
    const std::optional<std::string> text = folder.read_text(name, largest_server_file);
    if (!text) return;
    const platform::IniValues ini = platform::IniValues::parse(*text);
    global.vidio_login = switch_value(ini, "vidio_login");
    global.vidio_test = switch_value(ini, "vidio_test");
    for (int n = 1; n <= 18; ++n) *video_slot(n) = switch_value(ini, "vidio_" + std::to_string(n));
    const double wait = ini.number_or("Vidio_espera", "presente_time_espera", missing_gift_wait);
    global.presente_time_espera = wait >= 0 && wait <= longest_gift_wait ? wait : missing_gift_wait;
}

}  // namespace

void sc_serve_data(platform::Instance& caller, const platform::FileFolder& folder) {
    if (global.vidio_escolido == 0) read_server_file(folder, "servedata.ini");
    else if (global.vidio_escolido == 1) read_server_file(folder, "servedata2.ini");
    if (global.vidio_login == 0) global.conexao = 0;
    caller.set_timer(timer_after_server_data, frames_after_server_data);
}

void sc_serve_data(platform::Instance& caller) { sc_serve_data(caller, platform::working_directory()); }

void sc_serve_ajustesave(platform::Instance& caller) { caller.set_timer(timer_adjust_save, 1); }

}  // namespace game
