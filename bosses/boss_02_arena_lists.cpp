/*
 * Keeps, as tables, what the second boss's arena binds and gives back, with the functions that
 * walk them. The loading scene calls them in a fixed order: release the stage's pictures, start
 * unpacking the packs, then bind them and open the sound streams. The two boss releases come later
 * and cover different parts of her pack. Pictures are listed by file name, and arena_sprite_of
 * finds the sprite for binding, for reading ahead and for the final release, so all three reach
 * the same one.
 */
#include "bosses/boss_02_arena_lists.hpp"

#include <vector>

#include "assets/briefing_only_pictures.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/sound_streams.hpp"

namespace game {
namespace {

using G = Globals;

// Sprite names without an extension, passed as they stand to load_file_sprite_null, unlike the
// picture tables below, which hold file names.
const char* const released[] = {
    "sp_bau", "sp_cristal_base_quebrado", "sp_cristal_gate_brilho", "sp_gate_cristal_dano",
    "sp_gate_cristal_parado", "sp_gate_cristal_ped", "sp_gate_cristal_shild",
    "sp_ini_05_parado", "sp_ini_05_correndo", "sp_ini_05_pulando", "sp_ini_05_dano", "sp_ini_05_dano_2",
    "sp_ini_05_ataque", "sp_ini_05_ataque_2",
    "sp_ini_06_parado", "sp_ini_06_correndo", "sp_ini_06_ataque", "sp_ini_06_ataque_2", "sp_ini_06_ataque_3",
    "sp_ini_06_dano", "sp_ini_06_dano_2", "sp_ini_06_dano_chao", "sp_ini_06_dano_pulo", "sp_ini_06_cair",
    "sp_ini_07_parado", "sp_ini_07_correndo", "sp_ini_07_ataque", "sp_ini_07_dano", "sp_ini_07_dano_2",
    "sp_ini_07_dano_chao", "sp_ini_07_pulo", "sp_ini_07_cair",
    "sp_ini_08_parado", "sp_ini_08_ataque",
    "sp_ini_09_parado", "sp_ini_09_ataque", "sp_ini_09_ataque_2",
    "sp_ini_10_parado", "sp_ini_10_ataque",
    "sp_ini_11_parado", "sp_ini_11_ataque",
    "sp_ini_12_parado", "sp_ini_12_dash", "sp_ini_12_ataque", "sp_ini_12_dano", "sp_ini_12_dano_2",
    "sp_ini_12_effect_esfera", "sp_ini_12_effect_atk", "sp_ini_12_effect_frente",
};

// Columns are file, frames, x origin and y origin. The frame count repeats the number after _strip
// in the file name, and 0 goes with a file that has none. Her five body pictures share the origin
// 184, 435, so switching between them does not shift her on the ground.
constexpr ArenaPicture boss_pictures[] = {
    {"sp_bos_01_barra_fundo.png", 0, 0, 0},
    {"sp_bos_01_barra_hp_strip2.png", 2, 0, 0},
    {"sp_bos_01_barra_sp.png", 0, 0, 0},
    {"sp_bos_01_barra_sp_max_strip2.png", 2, 0, 0},
    {"sp_bos_02_barra_face.png", 0, 0, 0},
    {"sp_bos_02_face_strip2.png", 2, 0, 0},
    {"sp_bos_02_alerta_espinhos_strip5.png", 5, 54, 27},
    {"sp_bos_02_espinho_chao_strip5.png", 5, 54, 240},
    {"sp_bos_02_espinho_giro_chao_strip3.png", 3, 65, 555},
    {"sp_bos_02_espinho_luz.png", 0, 73, 550},
    {"sp_bos_02_cristal_strip3.png", 3, 32, 44},
    {"sp_bos_02_bola_energia_strip4.png", 4, 108, 115},
    {"sp_bos_02_parado_strip29.png", 29, 184, 435},
    {"sp_bos_02_ataque_strip20.png", 20, 184, 435},
    {"sp_bos_02_ataque_2_strip21.png", 21, 184, 435},
    {"sp_bos_02_saindo_strip17.png", 17, 184, 435},
    {"sp_bos_02_cancada_strip21.png", 21, 184, 435},
};
constexpr ArenaPicture balloon_pictures[] = {
    {"sp_balao_fala.png", 0, 0, 0},
    {"sp_balao_fala_enter.png", 0, 0, 0},
};
constexpr ArenaPicture companion_pictures[] = {
    {"sp_riza_foto_strip5.png", 5, 0, 0},
    {"sp_riza_dano_strip4.png", 4, 74, 80},
};
// Each pack is opened by itself while its list is bound, so a picture must stand in the list of
// the pack that holds its file.
const ArenaPack packs[] = {{"bos_02", boss_pictures}, {"hud", balloon_pictures}, {"guiskin00", companion_pictures}};

// Each row pairs a member of Globals with the file its slot will play. The last row reuses the
// stage music's slot for the boss's music: after the load, whatever plays or stops
// global.bgm_stage_1 acts on bgm_boss2.ogg.
const ArenaStream streams[] = {
    {&G::sfx_gate_tremor, "sfx_gate_tremor.ogg"},
    {&G::bos_02_dano, "bos_02_dano.ogg"},
    {&G::bos_02_morte, "bos_02_morte.ogg"},
    {&G::bos_02_risada, "bos_02_risada.ogg"},
    {&G::bos_02_risada_2, "bos_02_risada_2.ogg"},
    {&G::bos_02_risada_3, "bos_02_risada_3.ogg"},
    {&G::bos_02_risada_4, "bos_02_risada_4.ogg"},
    {&G::bos_02_risada_5, "bos_02_risada_5.ogg"},
    {&G::sfx_bos_02_planta_surge, "sfx_bos_02_planta_surge.ogg"},
    {&G::sfx_bos_02_espinho_chao, "sfx_bos_02_espinho_chao.ogg"},
    {&G::sfx_bos_02_espinho_giro, "sfx_bos_02_espinho_giro.ogg"},
    {&G::sfx_bos_02_bola_energia_rebate, "sfx_bos_02_bola_energia_rebate.ogg"},
    {&G::sfx_bos_02_bola_energia_hit, "sfx_bos_02_bola_energia_hit.ogg"},
    {&G::sfx_bos_02_bola_energia_cria, "sfx_bos_02_bola_energia_cria.ogg"},
    {&G::sfx_fala, "sfx_fala.ogg"},
    {&G::bgm_stage_1, "bgm_boss2.ogg"},
};

// Her shared bar pictures and her portrait stay: the bar lives on until the explosion ends.
const char* const explosion_released[] = {
    "sp_bos_02_barra_face", "sp_bos_02_alerta_espinhos", "sp_bos_02_espinho_chao", "sp_bos_02_espinho_giro_chao",
    "sp_bos_02_espinho_luz", "sp_bos_02_cristal", "sp_bos_02_bola_energia", "sp_bos_02_parado",
    "sp_bos_02_ataque", "sp_bos_02_ataque_2", "sp_bos_02_saindo", "sp_bos_02_cancada",
};

}  // namespace

// These spans look straight into the constant tables above, which live as long as the program, so
// callers may keep them.
std::span<const char* const> boss_02_released_sprites() { return released; }
std::span<const ArenaPack> boss_02_packs() { return packs; }
std::span<const ArenaStream> boss_02_streams() { return streams; }
std::span<const char* const> boss_02_explosion_released_sprites() { return explosion_released; }

void bind_arena_packs(std::span<const ArenaPack> list) {
    for (const ArenaPack& p : list) {
        load_file_open(p.pack);
        // The row {"sp_bos_02_parado_strip29.png", 29, 184, 435}, for example, is bound as 29
        // frames with its origin at 184, 435.
        for (const ArenaPicture& pic : p.pictures)
            load_file_sprite(arena_sprite_of(pic.file), pic.file, pic.frames, pic.xorig, pic.yorig);
        load_file_close(p.pack);
    }
}

void unpack_arena_packs_ahead(std::span<const ArenaPack> list) {
    for (const ArenaPack& p : list) {
        std::vector<PictureToBind> pictures;
        // Built from the same rows that bind_arena_packs walks, so what the workers read is what
        // the load step later asks for.
        for (const ArenaPicture& pic : p.pictures) pictures.push_back({pic.file, arena_sprite_of(pic.file)});
        start_unpacking(p.pack, UnpackAhead::in_place, read_pictures_ahead(pictures));
    }
}

// The arrival scenes' people and bosses are not in the fight either; a load after the briefing never bound them.
void release_stage_for_boss_02() {
    for (const char* name : released) load_file_sprite_null(name);
    release_pictures_loaded_only_before_briefing(Destination::stage_2);
}

// open_sound_stream gives back what a slot still holds before opening the new stream.
void load_boss_02_arena() {
    bind_arena_packs(packs);
    // s.slot is a pointer to a member, so global.*s.slot is the sound variable itself and the new
    // stream is stored there.
    for (const ArenaStream& s : streams) open_sound_stream(global.*s.slot, s.file);
}

void release_boss_02_pictures() {
    // Gives back 12 of the 17 pictures in her pack. The four bar pictures and sp_bos_02_face stay
    // bound until release_boss_02_pack.
    for (const char* name : explosion_released) load_file_sprite_null(name);
}

void release_boss_02_pack() {
    // Walks her whole pack, so pictures already given back at the explosion are named here again.
    // The balloon and companion packs are left alone.
    for (const ArenaPicture& pic : boss_pictures) load_file_sprite_null(arena_sprite_of(pic.file));
}

}  // namespace game
