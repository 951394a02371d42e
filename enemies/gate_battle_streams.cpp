/*
 * Opens and gives back the sounds and pictures of a wave battle. One table lists the effect
 * streams and another the meter's pictures, and each drives both its opening and its release, so
 * an entry added there is covered at both ends. Every stream change passes through
 * open_battle_stream or release_battle_stream, which keep a slot at either one live stream or
 * no_sound.
 */
#include "enemies/gate_battle_streams.hpp"

#include <string>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "core/globals.hpp"
#include "enemies/gate_battle_table.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct EffectStream {
    platform::SoundId Globals::*slot;
    const char* file;
};
constexpr EffectStream effect_streams[] = {
    {&Globals::sfx_quicktime_botao, "sfx_quicktime_botao.ogg"},
    {&Globals::sfx_quicktime_botao_tap, "sfx_quicktime_botao_tap.ogg"},
    {&Globals::sfx_voice_narrador, "sfx_voice_narrador.ogg"},
    {&Globals::sfx_cria_ini, "sfx_cria_ini.ogg"},
};

constexpr const char* gate_music = "bgm_stage_1_gate.ogg";

struct MeterPicture {
    const char* sprite;
    const char* file;
    int frames;  // 0 for a single picture
    double xorig, yorig;
};
constexpr MeterPicture meter_pictures[] = {
    {"sp_barra_quicktime", "sp_barra_quicktime.png", 0, 0, 0},
    {"sp_barra_quicktime_fundo", "sp_barra_quicktime_fundo.png", 0, 0, 0},
    {"sp_effect_quicktime_botao", "sp_effect_quicktime_botao_strip4.png", 4, 101, 100},
};

platform::Audio& audio() { return platform::World::current().audio(); }

}  // namespace

void open_battle_stream(platform::SoundId& slot, std::string_view file) {
    release_battle_stream(slot);
    const std::filesystem::path path = platform::working_directory().path_of(file);
    // A file that is not found leaves the slot at no_sound, and a later release then has nothing
    // to do.
    slot = path.empty() ? platform::no_sound : audio().stream_create(path.string());
}

void release_battle_stream(platform::SoundId& slot) {
    if (slot == platform::no_sound) return;
    audio().stop(slot);
    audio().stream_destroy(slot);
    slot = platform::no_sound;
}

void open_effect_streams() {
    for (const EffectStream& s : effect_streams) open_battle_stream(global.*s.slot, s.file);
}

void release_effect_streams() {
    for (const EffectStream& s : effect_streams) release_battle_stream(global.*s.slot);
}

void swap_in_gate_music() {
    // If the stage music is not playing, the slot keeps what it holds and no gate music is opened.
    if (global.bgm_stage_1 == platform::no_sound || !audio().is_playing(global.bgm_stage_1)) return;
    open_battle_stream(global.bgm_stage_1, gate_music);
}

bool reopen_stage_music(std::string_view room, bool& restart_ambience) {
    const GateRow* gate = gate_table().find(room);
    // restart_ambience is left untouched here, so the caller has to give it a value beforehand.
    if (!gate) return false;
    open_battle_stream(global.bgm_stage_1, gate->music_after);
    restart_ambience = gate->ambience_after;
    return true;
}

void bind_meter_pictures() {
    load_file_open("hud");
    // The pictures can be loaded only between the open and the close of their pack.
    for (const MeterPicture& p : meter_pictures) load_file_sprite(p.sprite, p.file, p.frames, p.xorig, p.yorig);
    load_file_close("hud");
}

void release_meter_pictures() {
    for (const MeterPicture& p : meter_pictures) load_file_sprite_null(p.sprite);
}

}  // namespace game
