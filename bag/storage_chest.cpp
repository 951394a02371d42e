/*
 * Runs the chest's use as a chain of events. The interaction timer leads to use(), which starts
 * the scene, the lid, the window's pictures and the sound; the end of the lid's animation opens
 * the storage window, and that window's close ends the scene and shuts the lid. A non-zero
 * image_speed is the sign that the lid is moving. The sound's handle lives in global, where the
 * window's removal can reach it.
 */
#include "bag/storage_chest.hpp"

#include <array>
#include <filesystem>
#include <string_view>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "bag/storage_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "menus/menu_layers.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

using platform::World;

namespace {

constexpr std::string_view window_pack = "mainmenu";
constexpr const char* chest_sound = "sfx_bau_armazem.ogg";

// The storage window's pictures, bound from their pack only while the chest has the window open.
struct WindowPicture {
    std::string_view sprite, file;
    int frames;
};
// Binding and release both walk this table, so a picture added here is also released.
constexpr std::array<WindowPicture, 2> window_pictures{{
    {"sp_armazem_botao_seta", "sp_armazem_botao_seta_strip2.png", 2},
    {"sp_menu_armazem_fundo", "sp_menu_armazem_fundo.png", 1},
}};


void destroy_chest_sound() {
    World& w = World::current();
    if (global.sfx_bau_armazem != platform::no_sound) w.audio().stream_destroy(global.sfx_bau_armazem);
    // Clearing the handle makes a second call harmless and keeps a destroyed stream from being
    // used again.
    global.sfx_bau_armazem = platform::no_sound;
}

void bind_window_pictures() {
    load_file_open(window_pack);
    for (const WindowPicture& p : window_pictures) load_file_sprite(p.sprite, p.file, p.frames, 0, 0);
    load_file_close(window_pack);
}

void play_chest_sound() {
    destroy_chest_sound();  // a stream left open would be lost
    const std::filesystem::path path = platform::working_directory().path_of(chest_sound);
    // If the file is not found, the handle stays no_sound, as the call above left it.
    if (!path.empty()) global.sfx_bau_armazem = World::current().audio().stream_create(path.string());
    fx::play(global.sfx_bau_armazem);
}

}  // namespace

// ---- The chest ----

void ob_bau_armazem::on_create() {
    shut();
    World& w = world();
    // Measured from the drawn height, so the icon follows the chest's picture if that changes
    // size.
    const double top = y - fx::drawn_height(*this) - ob_npc_icon_parent::owner_above;
    if (auto* i = w.create_depth<ob_bau_icon>(x + ob_npc_icon_parent::owner_dx, top, depth)) icon = i->id();
}

void ob_bau_armazem::shut() {
    image_index = 0;
    image_speed = 0;
}

void ob_bau_armazem::on_alarm(int n) {
    if (n == timer_interact) use();
}

// The hero asks from close by with no window open; anything else is ignored.
void ob_bau_armazem::use() {
    HeroBody* hero = the_hero();
    // The gap must be below 70 px; at exactly 70 nothing happens.
    if (!hero || global.menu_layer != menu_layer::play || fx::box_gap(*this, *hero) >= use_reach) return;
    sc_cutscene_start();
    // The hero turns to the chest. At equal x he keeps the way he faces.
    if (x != hero->x) hero->image_xscale = x > hero->x ? 1 : -1;
    image_index = 0;
    image_speed = opening_speed;
    // Must come before the window exists, because the window looks its picture up by name when
    // created.
    bind_window_pictures();
    play_chest_sound();
}

void ob_bau_armazem::on_animation_end() {
    // An animation end reported while the lid is still must not open the window.
    if (!opening()) return;
    image_speed = 0;
    // Holds the lid on its last frame: 8 frames give index 7, and max keeps an empty sprite at 0.
    image_index = std::max(0, image_number() - 1);
    World& w = world();
    if (!w.exists<ob_menu_armazem>()) w.create<ob_menu_armazem>(w.view().x, w.view().y, "MENU");
}

void ob_bau_armazem::on_step() {
    const HeroBody* hero = the_hero();
    if (!hero) return;
    // The icon is looked up by id each step, so one that has gone is skipped.
    if (auto* i = dynamic_cast<ob_bau_icon*>(world().find(icon)))
        i->in_reach = fx::box_gap(*this, *hero) <= icon_reach;
}

// A thin white outline first: the chest's own frame, a little larger, in pure white behind it.
void ob_bau_armazem::on_draw() {
    fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale * outline_scale, image_yscale * outline_scale,
                    platform::c_white, 1);
    draw_self();
}

// ---- The storage window's side ----

void storage_chest_window_closed() {
    sc_cutscene_end();
    World::current().for_each<ob_bau_armazem>([](ob_bau_armazem& chest) { chest.shut(); });
}

void release_storage_chest_assets() {
    for (const WindowPicture& p : window_pictures) load_file_sprite_null(p.sprite);
    // Destroying the sound needs a current world, and this may be called when there is none.
    if (World::has_current()) destroy_chest_sound();
}

void register_storage_chest_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bau_armazem, ob_interativo_parent>("ob_bau_armazem").sprite("sp_bau_armazem");
    reg.add<ob_bau_icon, ob_npc_icon_parent>("ob_bau_icon");
}

}  // namespace game
