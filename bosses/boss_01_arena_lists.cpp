/*
 * Holds the fixed tables of pictures and sounds that change hands when the stage gives way to the
 * fight, and the two steps that walk them. release_stage_for_arena gives back the stage's sprites
 * and streams, then load_arena binds the packs and opens the streams. Release has to run first,
 * because the bgm_stage_1 slot is in both lists: released as the stage's music, it is opened again
 * on bgm_boss.ogg. Pictures are listed by file, and arena_sprite_of turns a file into its sprite
 * name for both steps.
 */
#include "bosses/boss_01_arena_lists.hpp"

#include <cctype>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/sound_globals.hpp"
#include "assets/sound_streams.hpp"

namespace game {
namespace {

using G = Globals;

// These are files, not sprite names: release_by_file puts each through arena_sprite_of, so
// "sp_bau_strip4.png" releases sp_bau. An entry must reduce to the very name the sprite was bound
// under.
const char* const stage_sprites[] = {
    "sp_bau_strip4.png", "sp_bau_ouro_strip3.png", "sp_barril_strip2.png", "sp_barril_ped_strip6.png",
    "sp_stage_1_tocha_chao_strip8.png", "sp_stage_1_tocha_strip8.png", "sp_stage_1_trocha_chao_ped_strip5.png",
    "sp_cristal_base_quebrado.png", "sp_cristal_gate_brilho_strip2.png", "sp_gate_cristal_dano_strip6.png",
    "sp_gate_cristal_parado_strip16.png", "sp_gate_cristal_ped_strip5.png", "sp_gate_cristal_shild.png",
};

// By their names: the enemies' voices are the kinds' own sounds, not globals.
const char* const released_streams[] = {
    "bgm_stage_1", "sfx_mainmenu_botao_start", "sfx_mainmenu_mouse_on", "sfx_colect_item", "sfx_cristal",
    "sfx_cristal_2", "sfx_cristal_3", "sfx_cristal_chao", "sfx_bau_hit", "sfx_bau_open", "sfx_item_secret",
    "sfx_item_secret_voando", "sfx_item_create", "sfx_cave_gota", "sfx_cave_gota_2", "sfx_madeira_quebra",
    "sfx_gate_cristal_hit", "sfx_gate_cristal_hit_2", "sfx_cristal_complete", "sfx_ini_explosao",
    "sfx_ini_00_dano", "sfx_ini_00_dano_2", "sfx_ini_00_dano_3", "sfx_ini_00_morte", "sfx_ini_01_dano",
    "sfx_ini_01_dano_2", "sfx_ini_01_dano_3", "sfx_ini_01_morte", "sfx_ini_03_dano", "sfx_ini_03_dano_2",
    "sfx_ini_03_dano_3", "sfx_ini_03_morte", "sfx_ini_04_morte", "sfx_ini_04_ataque", "sfx_ini_04_ataque_2",
};

// A trailing number without "_strip" belongs to the name: "sp_ini_01_dano_2.png" releases
// sp_ini_01_dano_2, a different sprite from sp_ini_01_dano.
const char* const enemy_sprites[] = {
    "sp_ini_00_parado_strip31.png", "sp_ini_00_correndo_strip23.png", "sp_ini_00_ataque_strip9.png",
    "sp_ini_00_ataque_2_strip9.png", "sp_ini_00_ataque_3_strip24.png", "sp_ini_00_dano_2.png",
    "sp_ini_01_parado_strip46.png", "sp_ini_01_correndo_strip15.png", "sp_ini_01_dano.png",
    "sp_ini_01_dano_2.png", "sp_ini_01_ataque_1_strip14.png", "sp_ini_01_ataque_2_strip13.png",
    "sp_ini_01_ataque_correndo_strip26.png", "sp_ini_02_parado_strip31.png", "sp_ini_02_correndo_strip23.png",
    "sp_ini_02_ataque_strip9.png", "sp_ini_02_ataque_2_strip9.png", "sp_ini_02_dano.png", "sp_ini_02_dano_2.png",
    "sp_ini_02_dano_chao.png", "sp_ini_03_parado_strip7.png", "sp_ini_03_correndo_strip12.png",
    "sp_ini_03_ataque_strip15.png", "sp_ini_03_ataque_2_strip6.png", "sp_ini_03_dano.png",
    "sp_ini_03_dano_2.png", "sp_ini_03_dano_chao.png", "sp_ini_03_pulando_strip16.png",
    "sp_ini_04_parado_strip2.png", "sp_ini_04_voando_strip6.png",
};

constexpr ArenaPicture captain_pictures[] = {
    {"sp_npc_03_parado_strip9.png", 9, 75, 146},
    {"sp_npc_03_parado_ataque_strip9.png", 9, 75, 146},
    {"sp_npc_03_foto_strip4.png", 4, 0, 0},
};

// The frame count repeats the number after "_strip" in the file name, or is 0 where there is none,
// so a re-cut strip needs both changed. The body's poses share the origin 215, 230, which keeps
// the boss in place when one replaces another; the stone throw alone has its origin 47 px lower.
constexpr ArenaPicture boss_pictures[] = {
    {"sp_bos_01_andando_strip12.png", 12, 215, 230},
    {"sp_bos_01_ataque_pulo_caindo_strip7.png", 7, 215, 230},
    {"sp_bos_01_ataque_pulo_carregando_strip20.png", 20, 215, 230},
    {"sp_bos_01_ataque_pulo_levantando_strip13.png", 13, 215, 230},
    {"sp_bos_01_ataque_pulo_strip6.png", 6, 215, 230},
    {"sp_bos_01_carregando_strip12.png", 12, 215, 230},
    {"sp_bos_01_correndo_strip29.png", 29, 215, 230},
    {"sp_bos_01_parado_strip32.png", 32, 215, 230},
    {"sp_bos_01_cancado_strip21.png", 21, 215, 230},
    {"sp_bos_01_chifrada_cena_strip6.png", 6, 215, 230},
    {"sp_bos_01_jogando_pedra_strip26.png", 26, 215, 277},
    {"sp_bos_01_pedra.png", 0, 78, 63},
    {"sp_bos_01_pedra_ped_strip5.png", 5, 40, 34},
    {"sp_bos_01_bola_especial.png", 0, 118, 118},
    {"sp_bos_01_bola_especial_2.png", 0, 147, 147},
    {"sp_bos_01_face.png", 0, 0, 0},
    {"sp_bos_01_barra_face.png", 0, 0, 0},
    {"sp_bos_01_barra_fundo.png", 0, 0, 0},
    {"sp_bos_01_barra_hp_strip2.png", 2, 0, 0},
    {"sp_bos_01_barra_sp.png", 0, 0, 0},
    {"sp_bos_01_barra_sp_max_strip2.png", 2, 0, 0},
};

constexpr ArenaPicture balloon_pictures[] = {
    {"sp_balao_fala.png", 0, 0, 0},
    {"sp_balao_fala_enter.png", 0, 0, 0},
};
constexpr ArenaPicture companion_pictures[] = {{"sp_riza_foto_strip5.png", 5, 0, 0}};
constexpr ArenaPicture portal_pictures[] = {
    {"sp_gate_aberto_strip12.png", 12, 0, 0},
    {"sp_gate_abrindo_strip13.png", 13, 0, 0},
};

const ArenaPack first_visit_packs[] = {{"npc_03", captain_pictures}};
// Named for later visits, yet load_arena binds it without looking at global.cena[1], so a first
// visit gets it too.
const ArenaPack later_visit_packs[] = {{"bos_01", boss_pictures}};
const ArenaPack common_packs[] = {
    {"hud", balloon_pictures}, {"guiskin00", companion_pictures}, {"cenario", portal_pictures}};

const ArenaStream first_visit_streams[] = {
    {&G::sfx_npc_03_dano, "sfx_npc_03_dano.ogg"},
    {&G::bgm_boss_cutscene, "bgm_boss_cutscene.ogg"},
};
// A slot and its file need not share a name. Code that plays bgm_stage_1 gets bgm_boss.ogg once
// this list is open, and sfx_absorcao gets sfx_cristal_carregando_raio.ogg.
const ArenaStream streams[] = {
    {&G::sfx_bos_01_step, "sfx_bos_01_step.ogg"},
    {&G::sfx_bos_01_step_2, "sfx_bos_01_step_2.ogg"},
    {&G::sfx_bos_01_ataque_pulo, "sfx_bos_01_ataque_pulo.ogg"},
    {&G::sfx_gate_voice, "sfx_gate_voice.ogg"},
    {&G::sfx_gate_voice_2, "sfx_gate_voice_2.ogg"},
    {&G::sfx_gate_voice_3, "sfx_gate_voice_3.ogg"},
    {&G::sfx_fala, "sfx_fala.ogg"},
    {&G::bgm_stage_1, "bgm_boss.ogg"},
    {&G::sfx_bos_01_especial_bola, "sfx_bos_01_especial_bola.ogg"},
    {&G::sfx_gate_tremor, "sfx_gate_tremor.ogg"},
    {&G::sfx_gate_tremor_open, "sfx_gate_tremor_open.ogg"},
    {&G::sfx_gate_heart_p, "sfx_gate_heart_p.ogg"},
    {&G::sfx_trovao, "sfx_trovao.ogg"},
    {&G::sfx_chuva, "sfx_chuva.ogg"},
    {&G::sfx_absorcao, "sfx_cristal_carregando_raio.ogg"},
    {&G::sfx_bos_01_voice, "sfx_bos_01_voice.ogg"},
};

void release_by_file(std::span<const char* const> files) {
    for (const char* file : files) load_file_sprite_null(arena_sprite_of(file));
}

void bind(std::span<const ArenaPack> packs) {
    for (const ArenaPack& p : packs) {
        // Each pack is opened, read and closed before the next one, so a picture has to be listed
        // under the pack that holds it.
        load_file_open(p.pack);
        for (const ArenaPicture& pic : p.pictures)
            load_file_sprite(arena_sprite_of(pic.file), pic.file, pic.frames, pic.xorig, pic.yorig);
        load_file_close(p.pack);
    }
}

void open(std::span<const ArenaStream> list) {
    // The slot is a pointer to a member of Globals, so global.*s.slot is the sound variable itself
    // and the stream is opened in place.
    for (const ArenaStream& s : list) open_sound_stream(global.*s.slot, s.file);
}

}  // namespace

// Cuts ".png" first, then a final "_strip" and its digits: "sp_ini_00_parado_strip31.png" becomes
// "sp_ini_00_parado_strip31" and then "sp_ini_00_parado". A name with neither comes back
// unchanged.
std::string arena_sprite_of(std::string_view file) {
    std::string name(file);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    const size_t strip = name.rfind("_strip");
    // 6 is the length of "_strip". At least one character must follow it, so a name that ends in
    // "_strip" stays whole.
    if (strip != std::string::npos && strip + 6 < name.size()) {
        bool digits = true;
        // A single non-digit keeps the whole tail: "_strip2b" would not be cut. The cast is needed
        // because isdigit is undefined for a negative char.
        for (size_t i = strip + 6; i < name.size(); ++i) digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
        if (digits) name.resize(strip);
    }
    return name;
}

// The spans look straight at tables with static storage, so a caller may keep one without copying
// it.
std::span<const char* const> arena_released_stage_sprites() { return stage_sprites; }
std::span<const char* const> arena_released_streams() { return released_streams; }
std::span<const char* const> arena_released_enemy_sprites() { return enemy_sprites; }
std::span<const ArenaPack> arena_first_visit_packs() { return first_visit_packs; }
std::span<const ArenaPack> arena_later_visit_packs() { return later_visit_packs; }
std::span<const ArenaPack> arena_common_packs() { return common_packs; }
std::span<const ArenaStream> arena_first_visit_streams() { return first_visit_streams; }
std::span<const ArenaStream> arena_streams() { return streams; }

void release_stage_for_arena() {
    release_by_file(stage_sprites);
    // A name that has no sound global gives null and is passed over, so a misspelt entry releases
    // nothing and raises no error.
    for (const char* name : released_streams)
        if (platform::SoundId* slot = find_sound_global(name)) release_sound_stream(*slot);
    release_by_file(enemy_sprites);
}

void load_arena() {
    // While cena[1] is 0 the captain's pictures and two more streams are added; everything below
    // is loaded whatever its value.
    if (global.cena[1] == 0) {
        bind(first_visit_packs);
        open(first_visit_streams);
    }
    bind(later_visit_packs);
    bind(common_packs);
    open(streams);
}

}  // namespace game
