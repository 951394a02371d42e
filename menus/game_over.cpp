// The game-over screen and its two buttons.
#include "menus/game_over.hpp"

#include <algorithm>
#include <filesystem>

#include "assets/sound_globals.hpp"
#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/play_controller.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "hero/death.hpp"
#include "hero/death_lights.hpp"
#include "menus/menu_cursor.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_pollen.hpp"

namespace game {

namespace {

using platform::make_color_rgb;
using platform::World;

constexpr const char* music_file = "bgm_gameover.ogg";
constexpr const char* title_room = "ro_title";
constexpr const char* title_loading_room = "ro_load_title";

constexpr platform::Color title_outline_top = make_color_rgb(255, 204, 64);  // golden
constexpr platform::Color title_outline_bottom = make_color_rgb(96, 0, 0);   // dark red
constexpr platform::Color title_fill_top = make_color_rgb(255, 150, 30);     // orange
constexpr platform::Color title_fill_red = make_color_rgb(220, 30, 20);
constexpr platform::Color title_fill_dark_red = make_color_rgb(120, 0, 0);
constexpr platform::Color label_grey = make_color_rgb(68, 68, 68);

const platform::SpriteName panel_picture{"sp_menu_gameover"};
const platform::SpriteName button_picture{"sp_gameover_botao"};

// In any other layout the screen moves no cursor and its buttons ignore the confirm input, so only
// on_left_pressed can press them.
bool cursor_layout() { return global.mostrar_botoes == 0 || global.mostrar_botoes == 2; }

// A stream no other sound global holds may go: nothing else would ever play or close it.
void close_unless_shared(platform::SoundId sound, const platform::SoundId* keep) {
    // The slot passed as keep is about to be overwritten, so its own match does not count. If a
    // second slot holds the same id, the function returns early and the stream stays open for that
    // slot.
    if (sound == platform::no_sound) return;
    for (const SoundGlobal& g : sound_globals())
        if (g.slot != keep && *g.slot == sound) return;
    World::current().audio().stream_destroy(sound);
}

void stop_playing(platform::SoundId sound) {
    platform::Audio& audio = World::current().audio();
    if (sound != platform::no_sound && audio.is_playing(sound)) audio.stop(sound);
}

}  // namespace

GameOverServices& game_over_services() {
    static GameOverServices services;
    return services;
}

// ---------------------------------------------------------------- the screen

// The save keeps the death's cost; its completion signal on this screen's timer 1 has no use here.
void ob_menu_gameover::on_create() {
    // The result is dropped on purpose of the cast: the screen opens the same way whether or not
    // the save succeeded, or when no save function is set.
    if (auto* save = game_over_services().save_game) (void)save(*this);
    texto = 0;
    cursor_posy = 0;
    panel_alpha = 0;
    sprite_index = panel_picture.get(world().sprites());
    global.pausa = 1;
    start_music();
    // The panel gains 0.02 a step and so is opaque after about 50 steps, before the buttons arrive
    // at frame 60.
    set_timer(timer_buttons, buttons_frames);
}

// global.bgm_stage_1 holds whichever music is current.
void ob_menu_gameover::start_music() {
    platform::Audio& audio = world().audio();
    // Stopping comes before closing because a stream shared with another slot survives
    // close_unless_shared and would otherwise keep sounding under the new music.
    stop_playing(global.bgm_stage_1);
    stop_playing(global.bgm_stage_1_amb);
    close_unless_shared(global.bgm_stage_1, &global.bgm_stage_1);
    const std::filesystem::path path = platform::working_directory().path_of(music_file);
    // The slot is overwritten even when the file is not found, so it never keeps the id of a
    // stream that was just destroyed.
    global.bgm_stage_1 = path.empty() ? platform::no_sound : audio.stream_create(path.string());
    if (global.bgm_stage_1 != platform::no_sound) audio.play(global.bgm, global.bgm_stage_1, false);
}

void ob_menu_gameover::on_step() {
    if (cursor_layout()) {
        // The position moves in whole steps between 0 and 1 and picks the row: 0 puts the cursor
        // at y + 338, 1 at y + 397. Until make_buttons has run, cursor_of finds no cursor of this
        // screen, but the position can already change.
        sc_cursor_mov_y(cursor_posy, 0, 1);
        if (ob_cursor* cursor = cursor_of(id())) {
            cursor->x = x + cursor_x;
            cursor->y = y + cursor_rows_y[cursor_posy >= 1 ? 1 : 0];
        }
    }
    if (panel_alpha < 1) panel_alpha = std::min(1.0, panel_alpha + panel_step);
    // Repeated each step so that lights created after the screen also get this depth. The order
    // from back to front is panel at depth, lights at depth - 1, buttons at depth - 2 and cursor
    // at depth - 5.
    world().for_each<ob_effect_gameover>([this](ob_effect_gameover& light) { light.depth = depth - 1; });
}

void ob_menu_gameover::on_alarm(int n) {
    if (n == timer_buttons) make_buttons();
}

void ob_menu_gameover::make_buttons() {
    World& w = world();
    w.create_depth<ob_gameover_botao_continue>(x + button_x, y + button_rows_y[0], depth - 2);
    w.create_depth<ob_gameover_botao_quit>(x + button_x, y + button_rows_y[1], depth - 2);
    // Passing id() as owner is what lets on_step find this cursor again through cursor_of.
    sc_cursor_create(x + cursor_x, y + cursor_rows_y[0], depth - 5, cursor_half_width, cursor_half_height, id());
    texto = 1;
}

void ob_menu_gameover::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, panel_alpha);
    // The title waits for make_buttons, so it appears together with the buttons while the panel
    // fades in alone.
    if (texto != 1) return;
    draw_set_font(static_cast<platform::FontId>(global.font_large));
    draw_set_halign(platform::HAlign::center);
    draw_text_outline_transformed_colour(x + title_x, y + title_y, text("FIM DE JOGO"), title_outline,
                                         title_outline_top, title_outline_bottom, title_scale, title_scale,
                                         title_fill_top, title_fill_top, title_fill_dark_red, title_fill_red, 1);
    // Alignment is drawing state that outlasts this call, so it is put back to left for whatever
    // draws next.
    draw_set_halign(platform::HAlign::left);
}

// The pause set in on_create ends with the room, whichever way the room is left.
void ob_menu_gameover::on_room_end() { global.pausa = 0; }

// ---------------------------------------------------------------- the buttons

void ob_botao_gameover_parent::on_create() {
    press = 0;
    sprite_index = button_picture.get(world().sprites());
    image_index = 0;
    image_speed = 0;
}

bool ob_botao_gameover_parent::accept_press() {
    // The press flag stays set after the delay has run out, so a button that has acted cannot be
    // pressed again.
    if (timer_running(timer_act) || press != 0) return false;
    image_index = 1;
    set_timer(timer_act, act_delay);
    // The loop reaches this button and its sibling. After a press on the first button both have
    // press at 1, so a press on the second within the 4 frames is refused.
    world().for_each<ob_botao_gameover_parent>([](ob_botao_gameover_parent& b) { b.press = 1; });
    return true;
}

void ob_botao_gameover_parent::on_left_pressed() { accept_press(); }

void ob_botao_gameover_parent::on_step() {
    // A click arrives through on_left_pressed instead; both ways end in accept_press, so they
    // share one lock.
    if (!cursor_layout() || global.b_hud_confirm != 1) return;
    bool marked = false;
    // Any cursor overlapping the button counts, whoever owns it.
    world().for_each<ob_cursor>([&](ob_cursor& c) { marked = marked || cursor_marks(c, *this); });
    if (marked) accept_press();
}

void ob_botao_gameover_parent::on_alarm(int n) {
    if (n == timer_act) act();
}

void ob_botao_gameover_parent::on_draw() {
    draw_self();
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_colour(label_grey);
    draw_text(x + label_dx, y + label_dy, text(std::string(label())));
    draw_set_colour(platform::c_white);
    draw_set_halign(platform::HAlign::left);
}

// Neither the pause nor the room changes here; the button only arms the request and leaves the
// rest to the death code.
void ob_gameover_botao_continue::act() {
    play_ui_sound(ui_sound_confirm);
    arm_respawn_request();
}

// The title's loading room puts the hero back on his feet as the hero, with full HP.
void ob_gameover_botao_quit::act() {
    World& w = world();
    play_ui_sound(ui_sound_confirm);
    global.pausa = 0;
    global.menu_tela = 1;
    global.menu_layer = 0;
    global.cutscene = 0;
    // The final room is left in this global while goto_room below is given the loading room, so
    // the two names must stay in their places.
    global.load_room_end = title_room;
    // The play controller may be absent, hence the null check. It, the particles and the death
    // transition are removed before the room change is requested.
    if (PlayController* play = play_controller()) w.destroy(*play);
    w.destroy_all(platform::kind<ob_particle_stage_1>());
    w.destroy_all(platform::kind<ob_hero_morte_transition>());
    w.goto_room(title_loading_room);
}

// ---------------------------------------------------------------- the kinds

void register_game_over_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_gameover, ob_render>("ob_menu_gameover").not_nameable();
    // Both buttons name this kind as their parent, which is how a loop over it can lock them
    // together.
    reg.add<ob_botao_gameover_parent, ob_render>("ob_botao_gameover_parent").not_nameable();
    reg.add<ob_gameover_botao_continue, ob_botao_gameover_parent>("ob_gameover_botao_continue").not_nameable();
    reg.add<ob_gameover_botao_quit, ob_botao_gameover_parent>("ob_gameover_botao_quit").not_nameable();
    // The death code opens the screen through this hook; the x and y it passes become the origin
    // that the panel, title, buttons and cursor are offset from.
    death_hooks().open_game_over.set(
        [](double x, double y) { World::current().create<ob_menu_gameover>(x, y, "MENU_3"); });
}

}  // namespace game
