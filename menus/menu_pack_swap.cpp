/*
 * Three fixed picture lists, each tied to one pack of the manifest, drive the binding and
 * releasing done here. A script looks entries up in the manifest, binds them or releases their
 * sprites, and ends by arming a one-frame timer on its caller, so the transition moves on only
 * after the work is done. Opening releases the hero's sprites and binds a menu's list; closing
 * releases the menu's list and then binds the hero's again. The hero's release takes its names
 * from the pack release steps, not from the hero list.
 */
#include "menus/menu_pack_swap.hpp"

#include <filesystem>
#include <string_view>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/pack_housekeeping.hpp"
#include "assets/pack_release.hpp"
#include "assets/pack_report.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr std::string_view menubag_pack = "menubag";
constexpr std::string_view menuskill_pack = "mainmenu";
constexpr std::string_view hero_pack = "heroskin00";
constexpr std::string_view bag_portrait = "sp_hero_menubag";

// The flag is set entry by entry, not by name: the venda and desmontar pictures share the
// sp_janela_item_desc prefix yet are released on close. Flagged ones are still bound again at
// every open.
constexpr SwapPicture menubag_list[] = {
    {"sp_menubag_fundo.png"},
    {"sp_menubag_botao_status_strip2.png"},
    {"sp_menubag_botao_inventario_strip2.png"},
    {"sp_menubag_botao_mapa_strip2.png"},
    {"sp_menubag_botao_loja_strip2.png"},
    {"sp_menubag_botao_options_strip2.png"},
    {"sp_menubag_aba_itens_fundo.png"},
    {"sp_menu_itens_barra_hp.png"},
    {"sp_menu_itens_barra_sp.png"},
    {"sp_menu_itens_barra_xp.png"},
    {"sp_janela_item_desc.png", true},
    {"sp_janela_item_desc_botao_1_strip2.png", true},
    {"sp_janela_item_desc_botao_2_strip2.png", true},
    {"sp_janela_item_desc_botao_3_strip2.png", true},
    {"sp_janela_item_desc_icon_atk.png", true},
    {"sp_janela_item_desc_icon_crit.png", true},
    {"sp_janela_item_desc_icon_cure.png", true},
    {"sp_janela_item_desc_icon_def.png", true},
    {"sp_janela_item_desc_icon_red.png", true},
    {"sp_janela_item_desc_icon_spup.png", true},
    {"sp_janela_item_desc_icon_tec.png", true},
    {"sp_janela_item_desc_icon_vit.png", true},
    {"sp_janela_item_desc_lock.png", true},
    {"sp_janela_item_desc_venda.png"},
    {"sp_janela_item_desc_desmontar.png"},
    {"sp_janela_item_venda_botao_mais_strip2.png"},
    {"sp_janela_item_venda_botao_menos_strip2.png"},
    {"sp_menubag_aba_status_fundo.png"},
    {"sp_menubag_aba_status_botao_mais_strip2.png"},
};

constexpr SwapPicture menuskill_list[] = {
    {"sp_menuskill_up_strip2.png"},
    {"sp_menuloja_skill_lvup_confirma_strip2.png"},
    {"sp_skill_icon_off_strip9.png"},
    {"sp_menuloja_skill_fundo.png"},
    {"sp_menuskill_1_vidio_strip29.png"},
    {"sp_menuskill_2_vidio_strip26.png"},
    {"sp_menuskill_3_vidio_strip46.png"},
    {"sp_menuskill_4_vidio_strip87.png"},
    {"sp_menuskill_5_vidio_strip79.png"},
    {"sp_menuskill_6_vidio_strip90.png"},
    {"sp_menuskill_7_vidio_strip28.png"},
    {"sp_menuskill_8_vidio_strip40.png"},
};

// Used for binding, not for releasing. A hero sprite added to the pack's release steps needs its
// file here too, or closing a menu would not bind it again.
constexpr SwapPicture hero_list[] = {
    {"sp_hero_parado_arma_strip24.png"},
    {"sp_hero_correr_arma_strip31.png"},
    {"sp_hero_pulo_arma_strip8.png"},
    {"sp_hero_cair_arma_strip8.png"},
    {"sp_hero_dash_arma_strip8.png"},
    {"sp_hero_menubag_strip8.png"},
    {"sp_hero_dano_forte_strip72.png"},
    {"sp_hero_dano_strip35.png"},
    {"sp_hero_ataque_1_strip7.png"},
    {"sp_hero_ataque_2_strip5.png"},
    {"sp_hero_ataque_3_strip13.png"},
    {"sp_hero_ataque_1_aerio_strip7.png"},
    {"sp_hero_ataque_2_aerio_strip8.png"},
    {"sp_hero_ataque_3_aerio_strip9.png"},
    {"sp_hero_ataque_down_strip13.png"},
    {"sp_hero_ataque_down_aerio_strip32.png"},
    {"sp_hero_ataque_down_effect_strip5.png"},
    {"sp_hero_ataque_carregado_strip19.png"},
    {"sp_hero_ataque_carregado_effect_strip7.png"},
    {"sp_hero_dash_ataque_strip26.png"},
    {"sp_hero_especial_corte.png"},
    {"sp_hero_defesa_strip8.png"},
    {"sp_hero_defesa_hit_strip6.png"},
    {"sp_hero_skill_8_strip11.png"},
};

// Null covers both an unknown pack and an unknown file; a hit points at the manifest's own record,
// not at a copy.
const PictureRecord* listed_picture(std::string_view pack, std::string_view file) {
    if (const PackRecord* p = asset_manifest().find_pack(pack))
        for (const PictureRecord& picture : p->pictures)
            if (picture.file == file) return &picture;
    return nullptr;
}

// A listed picture the manifest lacks is said once and skipped; the rest of the list still goes through.
const PictureRecord* picture_or_report(std::string_view pack, std::string_view file) {
    const PictureRecord* p = listed_picture(pack, file);
    if (p == nullptr) {
        const std::string where = std::string(pack) + "/" + std::string(file);
        report_pack_problem_once("menu picture " + where, "menus: the manifest has no picture " + where);
    }
    return p;
}

// One open and one close bracket the whole list. A missing picture skips only its own bind, so the
// loop still reaches the close.
void bind_list(std::string_view pack, std::span<const SwapPicture> list) {
    const std::string name(pack);
    load_file_open(name);
    for (const SwapPicture& s : list)
        if (const PictureRecord* p = picture_or_report(pack, s.file)) bind_picture(*p);
    load_file_close(name);
}

void release_list(std::string_view pack, std::span<const SwapPicture> list) {
    for (const SwapPicture& s : list) {
        // Tested before the lookup, so a kept picture the manifest lacks is reported by the bind
        // and not here.
        if (s.kept_on_close) continue;
        if (const PictureRecord* p = picture_or_report(pack, s.file)) load_file_sprite_null(p->sprite);
    }
}

struct BagStream {
    platform::SoundId* slot;
    const char* file;
};
// A stream added here is both opened and destroyed, since both walk this table; its slot points
// into global, where the id stays between the two calls.
BagStream bag_streams[] = {
    {&global.sfx_item_broken, "sfx_item_broken.ogg"},
    {&global.sfx_menubag_bau_rise, "sfx_menubag_bau_rise.ogg"},
};

platform::Audio* audio_or_null() {
    return platform::World::has_current() ? &platform::World::current().audio() : nullptr;
}

void destroy_stream(platform::SoundId& slot) {
    if (platform::Audio* audio = audio_or_null(); audio && slot != platform::no_sound) audio->stream_destroy(slot);
    // Cleared even without audio, so a repeated call finds no_sound and destroys nothing twice.
    slot = platform::no_sound;
}

void open_bag_streams() {
    platform::Audio* audio = audio_or_null();
    for (const BagStream& s : bag_streams) {
        destroy_stream(*s.slot);  // a stream left open would be lost
        const std::filesystem::path path = platform::working_directory().path_of(s.file);
        // With no audio or an empty path the slot keeps the no_sound that destroy_stream just gave
        // it.
        if (audio && !path.empty()) *s.slot = audio->stream_create(path.string());
    }
}

// The scripts run inside the transition's earlier-numbered timers.
void arm_next_frame(platform::Instance& caller, int timer) { arm_later_timer(caller, timer, 1); }

}  // namespace

std::span<const SwapPicture> menubag_pictures() { return menubag_list; }
std::span<const SwapPicture> menuskill_pictures() { return menuskill_list; }
std::span<const SwapPicture> hero_pictures() { return hero_list; }

std::vector<std::string> hero_sprites_released_by_menus() {
    std::vector<std::string> sprites;
    // Steps of other packs are skipped; a sprite named by two hero steps comes out twice, in step
    // order.
    for (const ReleaseStep& step : pack_release_steps()) {
        if (step.pack != hero_pack) continue;
        for (const std::string& s : step.sprites)
            if (s != bag_portrait) sprites.push_back(s);
    }
    return sprites;
}

// Takes no caller and arms nothing: the opening transition binds the menu's list straight after
// it, and that script's timer carries both on.
void menu_open_file_null() {
    for (const std::string& sprite : hero_sprites_released_by_menus()) load_file_sprite_null(sprite);
}

void menu_close_file_load(platform::Instance& caller) {
    bind_list(hero_pack, hero_list);
    sc_load_file_delete_all();
    // The lift is relative and reaches every hero in the world, so a second run would make it 4
    // px; without a world it is skipped.
    if (platform::World::has_current())
        platform::World::current().for_each(global.hero, [](platform::Instance& hero) { hero.y -= 2; });
    // Timer 2, not the 1 that the release script armed on the same transition, keeps the two
    // closing steps apart.
    arm_next_frame(caller, swap_timer_hero);
}

void menu_load_menubag(platform::Instance& caller) {
    bind_list(menubag_pack, menubag_list);
    // Done before the timer is armed, so the slots are settled by the time the transition makes
    // the bag.
    open_bag_streams();
    arm_next_frame(caller, swap_timer_pack);
}

void menu_null_menubag(platform::Instance& caller) {
    release_list(menubag_pack, menubag_list);
    for (const BagStream& s : bag_streams) destroy_stream(*s.slot);
    arm_next_frame(caller, swap_timer_pack);
}

void menu_load_menuskill(platform::Instance& caller) {
    bind_list(menuskill_pack, menuskill_list);
    arm_next_frame(caller, swap_timer_pack);
}

void menu_null_menuskill(platform::Instance& caller) {
    release_list(menuskill_pack, menuskill_list);
    arm_next_frame(caller, swap_timer_pack);
}

std::vector<std::string> menu_swap_problems() {
    std::vector<std::string> problems;
    // Asks listed_picture directly, so the check reports nothing and binds nothing; a result reads
    // like menubag/sp_menubag_fundo.png.
    const std::pair<std::string_view, std::span<const SwapPicture>> lists[] = {
        {menubag_pack, menubag_list}, {menuskill_pack, menuskill_list}, {hero_pack, hero_list}};
    for (const auto& [pack, list] : lists)
        for (const SwapPicture& s : list)
            if (!listed_picture(pack, s.file)) problems.push_back(std::string(pack) + "/" + s.file);
    return problems;
}

}  // namespace game
