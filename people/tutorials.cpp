/*
 * Runs the game's lessons as a chain of overlays, each opened by the close of the one before.
 * Closing balloon 1, 2 or 3 opens the next balloon, and closing balloon 4 opens the combat tip
 * window. When that window has faded out, the button layout decides: gamepad and keyboard get a
 * chart first, any other layout goes straight to end_controls_lesson(). The other two windows
 * stand outside the chain and hand back to the smith's talk or to the wall-jump scene. The first
 * balloon takes control from the hero, and end_controls_lesson() gives it back, so each path
 * through the chain has to reach it.
 */
#include "people/tutorials.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "hero/touch_controls.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/reward_followups.hpp"
#include "people/people_kinds.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/achievements.hpp"
#include "story/box_text.hpp"
#include "story/companion_comment.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::World;

constexpr const char* menu_layer_name = "MENU_3";
constexpr const char* hud_layer = "HUD";
constexpr std::string_view picture_pack = "hud";
constexpr const char* tutorial_sound = "sfx_tutorial.ogg";
constexpr const char* smith_achievement = "Rovor the Blacksmith";
constexpr const char* pc_build = "PC";

const platform::Color text_grey = platform::make_color_rgb(60, 60, 60);
const platform::Color outline_grey = platform::make_color_rgb(40, 40, 40);
const platform::Color label_outline = platform::make_color_rgb(110, 110, 110);

bool is_touch_layout() { return global.mostrar_botoes == layout_touch; }

// ---- The windows ----

struct WindowRow {
    double id;
    const char* title;
    const char* title_a;  // the title's "{a}", or null
    const char* first, *second;
    const char* sprite, *file;
    // Frames in the picture's strip; the same number as in the strip's file name (50, 108), and 1
    // for the still.
    int frames;
};
constexpr std::array<WindowRow, 3> window_rows{{
    {tutorial_upgrade_stones, "Pedras de melhorias", nullptr,
     "O nível dos equipamentos sobe com pedras de melhoria.",
     "Cada peça precisa da pedra que combina com o seu atributo principal.", "sp_tutorial_1", "sp_tutorial_1.png", 1},
    {tutorial_wall_jump, "Wall Jump", "Salto na Parede", "Você tem um novo poder!",
     "Pule contra uma parede e aperte o pulo de novo para saltar mais uma vez.", "sp_tutorial_vidio_1",
     "sp_tutorial_vidio_1_strip50.png", 50},
    {tutorial_combat_tip, "Dica de combate!", nullptr,
     "Segure para baixo e aperte o ataque para dar um golpe ascendente.",
     "Ele lança os inimigos para o alto, ou os empurra para longe depois de um pulo.", "sp_tutorial_vidio_2",
     "sp_tutorial_vidio_2_strip108.png", 108},
}};

// Null for an id without a row. build() and on_draw() both check for it, so such a window shows
// neither picture nor text.
const WindowRow* window_row(double id) {
    for (const WindowRow& r : window_rows)
        if (r.id == id) return &r;
    return nullptr;
}

// Anchored at the view's top-right corner: the picture, the button and the texts sit left of it.
constexpr double picture_dx = -286, picture_dy = 63;
// Offsets from the window's own position, which on_step() keeps at the view's right edge; that is
// why dx is negative.
constexpr double button_dx = -262, button_dy = 460;
constexpr double title_dx = -290, title_dy = 28;
// The first text has 104 pixels of height (320 - 216) before it would run into the second, so
// longer translations need checking against that.
constexpr double text_dx = -290, first_dy = 216, second_dy = 320, text_width = 270, text_sep = 20;
// Measured from the button's corner, not from the window's.
constexpr double cursor_dx = 109, cursor_dy = 20, cursor_half_w = 100, cursor_half_h = 8;
constexpr double window_veil = 0.5;

// Within these lessons only a window opens the stream; balloons and charts play whatever id the
// global holds at that moment.
void play_tutorial_stream() {
    World& w = World::current();
    // The old stream goes before a new one is opened, so repeated windows don't pile up streams.
    // The global is cleared at once, because with no file found it would otherwise keep the id of
    // a destroyed stream.
    if (global.sfx_tutorial != platform::no_sound) w.audio().stream_destroy(global.sfx_tutorial);
    global.sfx_tutorial = platform::no_sound;
    const std::filesystem::path path = platform::working_directory().path_of(tutorial_sound);
    if (!path.empty()) global.sfx_tutorial = w.audio().stream_create(path.string());
    fx::play(global.sfx_tutorial);
}

// Does nothing outside the PC build, and an achievement that is already set is not set again.
void post_smith_achievement() {
    if (global.game_versao != pc_build) return;
    platform::Achievements& a = World::current().achievements();
    if (!a.is_set(smith_achievement)) a.set(smith_achievement);
}

// The chart is placed once from the view's corner. Unlike the window and the balloons, its step
// does not move it along with the view.
void open_chart(bool keyboard) {
    World& w = World::current();
    const platform::View& v = w.view();
    if (keyboard)
        w.create<ob_tutorial_keybord>(v.x + 55, v.y + 123, menu_layer_name);
    else
        w.create<ob_tutorial_gamepad>(v.x + 232, v.y + 100, menu_layer_name);
}

// The counter moves on even when no scene is registered or none is alive; the scene's dialogue
// timer then simply isn't set. With a live scene, its next dialogue step comes 50 frames later.
void back_to_the_wall_jump_scene() {
    constexpr int scene_finish_frames = 50;
    global.t_cont += 1;
    const platform::KindId scene = tutorial_follow_ups().wall_jump_scene;
    if (platform::Instance* s = scene == platform::no_kind ? nullptr : World::current().first(scene))
        s->set_timer(timer_dialogue_step, scene_finish_frames);
}

// ---- The balloons ----

struct BalloonRow {
    // The id the newly opened balloon takes. close() searches for the closed id plus 1, so closing
    // balloon 1 picks row 2, whose place and line belong to balloon 2.
    double id;
    double x, y;           // where the next balloon opens (unused for the first)
    const char* line;      // the line of the balloon that comes after it, or null
};
// Balloon n opens balloon n + 1 with the next row; the fourth opens the combat tip instead.
constexpr std::array<BalloonRow, 3> next_balloons{{
    {2, 533, 308, "Este é o botão de pulo."},
    {3, 533, 212, "Toque aqui para atacar."},
    {4, 533, 212, "O botão de dash dá um impulso, até no ar."},
}};

// A picture of a touch control, placed from the view's corner and not from the balloon, so that it
// lies where x and y say whatever balloon is open.
struct ControlPicture {
    const char* sprite;
    double frame, x, y;
    double first_id;  // shown from this balloon on
    double last_id;
};
// Both ends of the id range count. Balloon 1 shows the two stick frames on the same spot, balloon
// 2 the jump button, balloon 3 jump and attack, and balloon 4 all three buttons.
constexpr std::array<ControlPicture, 5> control_pictures{{
    {"sp_botao_comando_analogico", 0, 115, 459, 1, 1},
    {"sp_botao_comando_analogico", 1, 115, 459, 1, 1},
    {"sp_botao_comando_pulo", 0, 922, 496, 2, 4},
    {"sp_botao_comando_ataque", 0, 852, 409, 3, 4},
    {"sp_botao_comando_dash", 0, 971, 410, 4, 4},
}};
constexpr double balloon_veil = 0.8, balloon_text_dx = 94, balloon_text_dy = 35, balloon_wrap = 320,
                 balloon_sep = 20;

}  // namespace

// The id is written as the window is created, well ahead of build(), which reads it when its timer
// ends 8 frames later.
ob_janela_tutorial_vidio* open_tutorial_window(double id) {
    World& w = World::current();
    const platform::View& v = w.view();
    return w.create<ob_janela_tutorial_vidio>(v.x + global.wscreen, v.y, menu_layer_name, [id](platform::Instance& i) {
        static_cast<ob_janela_tutorial_vidio&>(i).tutorial_id = id;
    });
}

// Built on the first call, so a kind may register its scene here whatever the order of
// registration.
TutorialFollowUps& tutorial_follow_ups() {
    static TutorialFollowUps f;
    return f;
}

// ---- Window ----

void ob_janela_tutorial_vidio::on_create() {
    fechar = 0;
    texto = 0;
    // The picture, the button and the cursor take their depths from this one (1, 2 and 3 below
    // it), so a change here moves the whole group together.
    depth = -10000;
    image_xscale = start_scale;
    set_timer(timer_build, build_after);
    // The button comes 120 frames in, long after the picture and text at 8. As the button is what
    // calls close(), the player can't dismiss the window before then.
    set_timer(timer_button, button_after);
    play_tutorial_stream();
}

void ob_janela_tutorial_vidio::on_alarm(int n) {
    World& w = world();
    if (n == timer_build) {
        build();
    } else if (n == timer_button) {
        auto* b = w.create_depth<ob_janela_tutorial_botao>(x + button_dx, y + button_dy, depth - 2);
        if (!b) return;
        // The link goes both ways: the button needs the window's id to close it, and the window
        // needs the button's to move it and remove it.
        b->window = id();
        button = b->id();
        if (!is_touch_layout())
            sc_cursor_create(b->x + cursor_dx, b->y + cursor_dy, depth - 3, cursor_half_w, cursor_half_h, id());
    } else if (n == timer_close) {
        // Picture and button go before the shrinking starts, since neither is scaled or faded with
        // the window. Clearing the ids keeps on_step() from looking for them again.
        w.destroy(picture);
        w.destroy(button);
        picture = button = platform::noone;
        fechar = 1;
    }
}

void ob_janela_tutorial_vidio::build() {
    const WindowRow* row = window_row(tutorial_id);
    if (!row) return;
    // The pack has to be open while the sprite is read from it, and the sprite has to be loaded
    // before fx::sprite() looks it up by name below.
    load_file_open(picture_pack);
    load_file_sprite(row->sprite, row->file, row->frames, 0, 0);
    load_file_close(picture_pack);
    if (auto* p = world().create_depth<ob_janela_tutorial_vidio_sp>(x + picture_dx, y + picture_dy, depth - 1)) {
        p->sprite_index = fx::sprite(row->sprite);
        picture = p->id();
    }
    // The quest value changes as the window is built, not when the player closes it.
    if (tutorial_id == tutorial_upgrade_stones) global.craft_missao_complete = 5;
    texto = 1;
}

void ob_janela_tutorial_vidio::on_step() {
    World& w = world();
    // The view can move while the window is open, so the window is put back at its right edge each
    // step and then carries picture and button along.
    x = w.view().x + global.wscreen;
    y = w.view().y;
    if (platform::Instance* p = w.find(picture)) p->x = x + picture_dx, p->y = y + picture_dy;
    if (platform::Instance* b = w.find(button)) b->x = x + button_dx, b->y = y + button_dy;
    // Opening: the width grows from 0.1 by 0.1 a step and stops at 1.
    if (fechar == 0) {
        image_xscale = std::min(1.0, image_xscale + scale_step);
        return;
    }
    // Closing: from an alpha of 1, five steps of 0.2 bring it to about 0, which is not yet below
    // 0, so finish() comes on the sixth.
    image_xscale -= closing_step;
    image_alpha -= closing_step;
    if (image_alpha < 0) finish();
}

void ob_janela_tutorial_vidio::finish() {
    World& w = world();
    w.destroy(picture);
    sc_cursor_delete(id());
    // Copied first, because the window's own fields must not be read once it has been destroyed.
    const double closed = tutorial_id;
    w.destroy(*this);
    if (closed == tutorial_upgrade_stones) {
        npc_conversa_end();
        post_smith_achievement();
    } else if (closed == tutorial_wall_jump) {
        back_to_the_wall_jump_scene();
    } else if (closed == tutorial_combat_tip) {
        // A chart ends the lesson itself when it closes. The touch layout has no chart, as the
        // balloons have already shown its buttons, so the lesson ends here.
        if (global.mostrar_botoes == layout_gamepad)
            open_chart(false);
        else if (global.mostrar_botoes == layout_keyboard)
            open_chart(true);
        else
            end_controls_lesson();
    }
}

void ob_janela_tutorial_vidio::on_draw() {
    fill_view(platform::c_black, window_veil);
    draw_self();
    const WindowRow* row = window_row(tutorial_id);
    // The veil and the frame are drawn from the first step to the last; the texts wait for build()
    // and vanish as soon as the closing starts.
    if (texto != 1 || fechar == 1 || !row) return;
    {
        fx::TextStyle style(global.font_large, platform::HAlign::left, platform::VAlign::top);
        const std::string title = row->title_a ? text(row->title, row->title_a) : text(row->title);
        draw_text_outline(x + title_dx, y + title_dy, title, platform::c_white, outline_grey, 1.2);
    }
    const auto font = static_cast<platform::FontId>(global.font_medium);
    fx::TextStyle style(font, platform::HAlign::left, platform::VAlign::top);
    const TextLook look = [] {
        TextLook l = text_look(text_grey, 1);
        l.line_sep = text_sep;
        return l;
    }();
    draw_text_look(x + text_dx, y + first_dy, box_text(font, text(row->first), text_width), look);
    draw_text_look(x + text_dx, y + second_dy, box_text(font, text(row->second), text_width), look);
}

// ---- Continue button ----

void ob_janela_tutorial_botao::on_create() {
    // Frame 0 is the button at rest and frame 1 the button held down; speed 0 keeps it from
    // animating between them.
    image_index = 0;
    image_speed = 0;
}

void ob_janela_tutorial_botao::on_step() {
    // On touch the button is pressed directly through on_left_pressed(), so the confirm input is
    // left out there.
    if (!is_touch_layout() && global.b_hud_confirm == 1) press();
}

void ob_janela_tutorial_botao::press() {
    // A press during the 4 frames is ignored; otherwise repeated presses would restart the timer
    // and put off the close.
    if (timer_running(0)) return;
    image_index = 1;
    set_timer(0, press_frames);
}

void ob_janela_tutorial_botao::on_alarm(int n) {
    if (n != 0) return;
    play_ui_sound(ui_sound_confirm);
    // The cast gives null when the window is already gone. close() merely starts a one-frame
    // timer, so the window is still there when the button destroys itself.
    if (auto* w = dynamic_cast<ob_janela_tutorial_vidio*>(world().find(window))) w->close();
    world().destroy(*this);
}

void ob_janela_tutorial_botao::on_draw() {
    draw_self();
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    constexpr double half_w = 109, half_h = 22;  // the button picture's middle
    draw_text_outline(x + half_w, y + half_h, text("Continuar"), platform::c_white, outline_grey, 1);
}

// ---- Balloons ----

ob_balao_tutorial* sc_balao_tutorial(double pos_x, double pos_y, double tutorial_id, const std::string& line) {
    World& w = World::current();
    return w.create<ob_balao_tutorial>(w.view().x + pos_x, w.view().y + pos_y, hud_layer, [&](platform::Instance& i) {
        auto& b = static_cast<ob_balao_tutorial&>(i);
        // The offset is kept besides the position, because on_step() works the position out again
        // from the moving view.
        b.pos_x = pos_x;
        b.pos_y = pos_y;
        b.tutorial_id = tutorial_id;
        b._text = line;
    });
}

void ob_balao_tutorial::on_create() {
    // Each balloon sets these again, and closing one does not undo them; the hero stays held
    // between lessons until end_controls_lesson().
    global.menu_tela = 0;
    if (HeroBody* hero = the_hero()) hero->state = HeroState::cutscene;
    fx::play(global.sfx_tutorial);
    time = 0;
    alpha = 1;
    set_timer(0, closable_after);
}

void ob_balao_tutorial::on_alarm(int n) {
    // A flag, not a count: 1 means the 80 frames are over and the balloon may be closed.
    if (n == 0) time = 1;
}

void ob_balao_tutorial::on_step() {
    x = world().view().x + pos_x;
    y = world().view().y + pos_y;
    // The opening flash: from 1 down by 0.05 a step, gone after about 20 steps.
    alpha = std::max(0.0, alpha - flash_step);
    if (time == 1 && !is_touch_layout() && global.b_hud_confirm == 1) close();
}

void ob_balao_tutorial::on_global_left_pressed() {
    // A press anywhere on the screen counts, and in any layout; the confirm input in on_step() is
    // an addition for the layouts without touch.
    if (time == 1) close();
}

// The next lesson opens from the close, not the destruction, so a room change never starts one.
void ob_balao_tutorial::close() {
    const double closed = tutorial_id;
    world().destroy(*this);
    for (const BalloonRow& next : next_balloons)
        if (next.id == closed + 1) {
            sc_balao_tutorial(next.x, next.y, next.id, text(next.line));
            return;
        }
    // Closing balloon 4 finds no row 5 and gets here, where the last row's id is 4. An id outside
    // the chain opens nothing.
    if (closed == next_balloons.back().id) open_tutorial_window(tutorial_combat_tip);
}

void ob_balao_tutorial::on_draw() {
    fill_view(platform::c_black, balloon_veil);
    draw_self();
    {
        const auto font = static_cast<platform::FontId>(global.font_medium);
        fx::TextStyle style(font, platform::HAlign::left, platform::VAlign::top);
        TextLook look = text_look(text_grey, 1);
        look.line_sep = balloon_sep;
        draw_text_look(x + balloon_text_dx, y + balloon_text_dy, box_text(font, _text, balloon_wrap), look);
    }
    // The control pictures come after the veil, so they stand out at full brightness against the
    // darkened game.
    const platform::View& v = world().view();
    for (const ControlPicture& c : control_pictures)
        if (tutorial_id >= c.first_id && tutorial_id <= c.last_id)
            draw_sprite_ext(fx::sprite(c.sprite), c.frame, v.x + c.x, v.y + c.y, 1, 1, 0, platform::c_white, 1);
    if (alpha > 0) fx::draw_like(*this, platform::c_white, alpha, platform::BlendMode::additive);
}

// ---- Charts ----

std::span<const ob_tutorial_gamepad::Label> ob_tutorial_gamepad::labels() const {
    // Places are relative to the chart's corner. The number is a suffix kept out of text(), so the
    // three skills share one translated word. Being static, the table outlives the call and the
    // returned span stays valid.
    static constexpr std::array<Label, 9> gamepad{{
        {"Habilidade", " 1", 50, 20},  {"Habilidade", " 2", 50, 50},  {"Habilidade", " 3", 329, 50},
        {"Poções", "", 329, 20},       {"Pulo", "", 496, 126},        {"Dash", "", 496, 157},
        {"Ataque", "", 496, 188},      {"Especial", "", 496, 219},    {"Menu", "", 212, 302},
    }};
    return gamepad;
}

std::span<const ob_tutorial_gamepad::Label> ob_tutorial_keybord::labels() const {
    static constexpr std::array<Label, 9> keyboard{{
        {"Habilidade", " 1", 59, 86},  {"Habilidade", " 2", 59, 117}, {"Habilidade", " 3", 59, 148},
        {"Poções", "", 59, 179},       {"Pulo", "", 750, 86},         {"Dash", "", 750, 117},
        {"Ataque", "", 750, 148},      {"Especial", "", 750, 179},    {"Menu", "", 436, 286},
    }};
    return keyboard;
}

void ob_tutorial_gamepad::on_create() {
    pode_fechar = 0;
    fechando = 0;
    alpha = 0.1;
    // picture_name() is virtual, so the keyboard chart runs this same method and gets its own
    // picture.
    sprite_index = fx::sprite(picture_name());
    fx::play(global.sfx_tutorial);
    set_timer(0, closable_after);
}

void ob_tutorial_gamepad::on_alarm(int n) {
    if (n == 0) pode_fechar = 1;
}

void ob_tutorial_gamepad::on_step() {
    if (fechando == 0) {
        // The veil goes from 0.1 to 0.8 in about 70 steps, so it is at its full strength well
        // before the chart can be closed at 200 frames.
        alpha = std::min(veil_max, alpha + fade_in);
        if (pode_fechar == 1 && global.b_hud_confirm == 1) fechando = 1;
        return;
    }
    // Once fechando is 1 no input is read any more; from 0.8 the fade takes about 40 steps.
    alpha -= fade_out;
    if (alpha < 0) finish();
}

void ob_tutorial_gamepad::on_global_left_pressed() {
    if (pode_fechar == 1) fechando = 1;
}

void ob_tutorial_gamepad::finish() {
    world().destroy(*this);
    end_controls_lesson();
    // Both names are passed whichever chart was shown, since the two charts share this method.
    load_file_sprite_null("sp_tutorial_keybord");
    load_file_sprite_null("sp_tutorial_gamepad");
}

void ob_tutorial_gamepad::on_draw() {
    fill_view(platform::c_black, alpha);
    // The picture stays 0.2 ahead of the veil: 0.3 at the start, and fully opaque when the veil
    // reaches 0.8.
    draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, std::min(1.0, alpha + picture_over_veil));
    fx::TextStyle style(global.font_medium, platform::HAlign::left, platform::VAlign::top);
    for (const Label& l : labels())
        draw_text_outline(x + l.x, y + l.y, text(l.text) + l.suffix, platform::c_white, label_outline, 1);
}

// ---- The end of the controls lesson ----

void end_controls_lesson() {
    // Undoes what the balloons set as they opened: the hero's state and menu_tela.
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
    global.menu_tela = 1;
    sc_cutscene_end();
    World& w = World::current();
    w.create<ob_botao_comando_analogico>(w.view().x, w.view().y, hud_layer);
    sc_balao_comentario(text("Venha comigo! Vamos destruir o cristal!"));
}

void register_tutorial_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_tutorial_vidio, ob_render>("ob_janela_tutorial_vidio").sprite("sp_janela_tutorial_vidio");
    // Registered without a sprite, because build() gives it the one from the window's row.
    reg.add<ob_janela_tutorial_vidio_sp, ob_render>("ob_janela_tutorial_vidio_sp");
    reg.add<ob_janela_tutorial_botao, ob_render>("ob_janela_tutorial_botao").sprite("sp_janela_tutorial_botao");
    reg.add<ob_balao_tutorial, ob_render>("ob_balao_tutorial").sprite("sp_balao_tutorial");
    reg.add<ob_tutorial_gamepad, ob_render>("ob_tutorial_gamepad").sprite("sp_tutorial_gamepad");
    reg.add<ob_tutorial_keybord, ob_tutorial_gamepad>("ob_tutorial_keybord").sprite("sp_tutorial_keybord");
    // The reward code opens the upgrade stones window through this hook, so it has no need to know
    // the window's class.
    reward_followup_hooks().video_lesson_opens = [] { open_tutorial_window(tutorial_upgrade_stones); };
}

}  // namespace game
