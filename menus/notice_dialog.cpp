/*
 * Runs the modal notice from opening to fade-out, together with the table-driven buttons that act
 * for it. janela_create_aviso fills in the texts and button kinds, and the buttons and the cursor
 * are made once the panel has had time to open. A press only starts a button's short timer. When
 * that runs out the kind's action runs first, and then, if the kind closes, the notice is asked to
 * close in the next frame. Notice and buttons find each other by instance id, and
 * global.menu_layer decides whether presses count.
 */
#include "menus/notice_dialog.hpp"

#include <memory>
#include <string_view>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/kinds_above.hpp"
#include "core/play_controller.hpp"
#include "core/room_change_hooks.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/quick_toast.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_pollen.hpp"

namespace game {

using platform::World;

// ---- Button kinds ----

struct LanguageLabels {
    std::string_view english, portuguese, japanese;
};

// Declared ahead because make_button takes the struct by reference, while the struct names
// make_button as the default of its make field.
struct NoticeButtonKind;
template <class T>
std::unique_ptr<platform::Instance> make_button(const NoticeButtonKind& k) {
    // The button keeps this pointer for its whole life, so k has to outlive it. The entries of the
    // static tables do; a temporary would leave kind_ dangling.
    return std::make_unique<T>(&k);
}

// One row describes a whole button, and the defaults are those of an ordinary one: translated,
// sprite drawn, closing after its action. The tables use designated initialisers, so their entries
// must name the fields in the order declared here.
struct NoticeButtonKind {
    std::string_view name{};
    std::string_view label{};  // Portuguese source
    bool translate = true;
    LanguageLabels own{};  // labels of their own for English, Portuguese and Japanese, when given
    platform::Color tint = 0;
    bool draws_sprite = true;
    double outline = 1.4;
    // When true the button reads global.b_hud_confirm; when false it reads only the face1 button
    // of the pad in global.maxpads.
    bool confirm_by_hud_flag = true;  // the shared confirm (pad or C key), else the pad's first face button
    bool frame_on_confirm = false;    // the pressed frame shows at a confirm press, not only when acting
    bool takes_back_key = false;
    // Applied when the action runs, not at the press. A confirm press without frame_on_confirm
    // therefore shows frame 0 until the delay is over.
    int frame_on_act = 1;  // < 0 keeps the frame
    // When false, on_alarm leaves the notice as it is, and what becomes of it is up to the action.
    bool closes = true;
    void (*act)(notice_button&) = nullptr;
    // A button with a class of its own is made as it, and its kind<T>() is set as it registers.
    std::unique_ptr<platform::Instance> (*make)(const NoticeButtonKind&) = &make_button<ob_janela_aviso_botao_parent>;
    // Where registration stores the id it gets from add_raw; null for kinds that nothing looks up
    // by type.
    platform::KindId* id = nullptr;
};

namespace {

constexpr platform::Color red = 255;
constexpr platform::Color outline_grey = platform::make_color_rgb(58, 58, 58);
constexpr platform::Color desc_colour = platform::make_color_rgb(64, 56, 77);
constexpr double label_x = 86, label_y = 13;
constexpr double dim_alpha = 0.4;
constexpr double text_centre_x = 512;
constexpr double title_y = 5, desc_y = 53, desc_2_y = 122;
constexpr double text_wrap = 467, text_sep = 20;
// The single button sits midway between the places of the pair: (323 + 545) / 2 = 434.
constexpr double one_button_x = 434, two_buttons_x[2] = {323, 545};
const char* const interface_layer = "MENU_3";

// The kinds above come from their owners' slots; a slot left empty (a world without that owner) means none exists.
void arm_first(platform::KindId kind, int timer, int frames) {
    // Only the first instance found is armed. With none alive the button has no effect beyond
    // closing its notice.
    if (platform::Instance* i = World::current().first(kind)) i->set_timer(timer, frames);
}

// The view is read once, at the call, so what is created here starts at the centre of that
// moment's view.
void create_at_view_centre(platform::KindId kind) {
    if (kind == platform::no_kind) return;
    World& w = World::current();
    w.create(kind, w.view().x + w.view().w / 2, w.view().y + w.view().h / 2, interface_layer);
}

// ---- Actions ----

void act_nothing(notice_button&) {}

// The notice needs about seven frames to go: one until close() and six steps of fading from full
// opacity. The 30 frames here, and the 10 of the two download actions, run out after that.
void act_retry(notice_button&) { arm_first(menu_kinds_above().update_check, 1, 30); }

void act_download(notice_button&) { arm_first(menu_kinds_above().update_download, 4, 10); }

void act_download_cancel(notice_button&) { arm_first(menu_kinds_above().title, 0, 10); }

void act_repair(notice_button&) { create_at_view_centre(menu_kinds_above().repair); }

// The page is opened before the game is told to end. The kind has closes = false, so the notice
// stays up in the meantime.
void act_open_store_page(notice_button&) {
    World::current().device().open_url(store_page_address());
    World::current().device().end_game();
}

// The delete-save sequence closes the notice itself.
void act_reset_save(notice_button&) {
    // Writing layer 5 takes the input away from the notice: accepts_press wants layer 50, so
    // neither of its buttons can be pressed again while the sequence runs.
    arm_first(kinds_above().options_screen, 1, 1);
    global.menu_layer = 5;
    create_at_view_centre(menu_kinds_above().reset_save);
}

// Progress flags, the rooms to load and the hero's position are all written before the fade
// starts. The notice is not closed here or by its kind.
void act_end_chapter_2(notice_button&) {
    global.cena[5] = 1;
    global.story_event[1] = 1;
    global.prox_room = "ro_load_stage_1_lobby";
    global.prox_load_room = "ro_load_stage_1_lobby";
    global.load_room_end = "ro_stage_1_lobby";
    global.hero_pos_x = 382;
    global.hero_pos_y = 832;
    start_room_change_fade();
}

// The globals are set to pause off, menu on and layer 0, and the play controller, if there is one,
// is destroyed before the move to the loading room is requested.
void act_menu_title(notice_button&) {
    play_ui_sound(ui_sound_confirm);
    global.pausa = 0;
    global.menu_tela = 1;
    global.menu_layer = 0;
    global.load_room_end = "ro_title";
    World& w = World::current();
    if (PlayController* play = play_controller()) w.destroy(*play);
    w.destroy_all(platform::kind<ob_particle_stage_1>());
    w.goto_room("ro_load_title");
}

void act_quit(notice_button&) { World::current().device().end_game(); }

void act_gift_confirm(notice_button&) {
    global.menu_tela = 0;
    global.pausa = 1;
    create_at_view_centre(menu_kinds_above().gift_marker);
}

void act_gift_cancel(notice_button& b) {
    const platform::KindId gift_button = menu_kinds_above().gift_button;
    // The test against no_kind matters: a notice opened without a target has alvo equal to
    // no_kind, which would match an empty slot and unpause play.
    if (gift_button != platform::no_kind && b.alvo == gift_button) {
        global.pausa = 0;
        global.menu_tela = 1;
        global.menu_layer = 0;
    }
    play_ui_sound(ui_sound_close);
}

// The plain buttons, children of ob_janela_aviso_botao_parent.
const NoticeButtonKind plain_kinds[] = {
    {.name = "ob_botao_aviso_confirma", .label = "Confirmar", .act = act_nothing},
    {.name = "ob_botao_aviso_rentry", .label = "Repetir", .act = act_retry},
    {.name = "ob_botao_aviso_cancel", .label = "Cancelar", .tint = red, .act = act_nothing},
    {.name = "ob_botao_aviso_atualizar", .label = "Atualizar", .closes = false, .act = act_open_store_page},
    {.name = "ob_botao_aviso_download", .label = "Download", .act = act_download},
    {.name = "ob_botao_aviso_downalod_cancel", .label = "Cancelar", .act = act_download_cancel},
    {.name = "ob_botao_aviso_reparar", .label = "Reparar", .act = act_repair},
    {.name = "ob_botao_aviso_reset_save", .label = "Deletar", .closes = false, .act = act_reset_save},
    {.name = "ob_botao_aviso_fim_cap2", .label = "OK", .translate = false, .closes = false, .act = act_end_chapter_2,
     .make = &make_button<ob_botao_aviso_fim_cap2>, .id = &platform::kind_id_of<ob_botao_aviso_fim_cap2>},
    {.name = "ob_botao_aviso_menu_title", .label = "Confirmar", .act = act_menu_title},
    {.name = "ob_botao_aviso_quit_game", .label = "Sair do Jogo", .frame_on_act = -1, .closes = false, .act = act_quit},
};

// The two buttons of the video-gift notice: their own labels, the pad's face button only, the back key cancels.
const NoticeButtonKind gift_kinds[] = {
    {.name = "ob_botao_aviso_confirmacao", .label = "Confirmar", .own = {"Confirm", "Confirmar", "確認"},
     .outline = 1, .confirm_by_hud_flag = false, .frame_on_confirm = true, .frame_on_act = -1,
     .act = act_gift_confirm},
    {.name = "ob_botao_aviso_cancelando", .label = "Cancelar", .own = {"Cancel", "Cancelar", "キャンセル"},
     .tint = red, .draws_sprite = false, .outline = 1, .confirm_by_hud_flag = false, .frame_on_confirm = true,
     .takes_back_key = true, .frame_on_act = 0, .act = act_gift_cancel},
};

// Used when a button is constructed without a kind. Pressing it shows the pressed frame, and after
// the delay nothing else happens and the notice stays open.
const NoticeButtonKind base_kind{.name = "ob_janela_aviso_botao_parent", .closes = false, .act = act_nothing};

// Languages without a label of the button's own read the Portuguese source through the table.
std::string label_of(const NoticeButtonKind& k) {
    const double lang = global.linguage;
    // Only the English label is tested, so own labels have to be given as a full set of three.
    // With language 2 the gift's confirm button reads 確認; with language 3 the loop finds nothing
    // and "Confirmar" goes through the table.
    if (!k.own.english.empty()) {
        const std::string_view own[] = {k.own.english, k.own.portuguese, k.own.japanese};
        for (int i = 0; i < 3; ++i)
            if (lang == i) return std::string(own[i]);
    }
    return k.translate ? text(std::string(k.label)) : std::string(k.label);
}

// Paints the sprite's shape in one flat colour. It is drawn at scale 1, as the button's own sprite
// is, so the two cover each other exactly.
void draw_silhouette(platform::SpriteId sprite, double frame, double x, double y, platform::Color colour,
                     double alpha) {
    World& w = World::current();
    if (!w.sprites().valid(sprite)) return;
    const platform::SpriteInfo& s = w.sprites().info(sprite);
    if (s.texture == platform::no_texture || s.frames < 1) return;
    // The frame wraps round: frame 3 of a two-frame sprite gives 1. The check above for fewer than
    // one frame also keeps this from dividing by zero.
    const int f = static_cast<int>(frame) % s.frames;
    w.renderer().draw_texture_silhouette(s.texture, f, s.width, s.height, s.origin_x, s.origin_y,
                                         x - w.draw_origin_x(), y - w.draw_origin_y(), 1, 1, colour, alpha);
}

}  // namespace

// ---- The buttons ----

notice_button::notice_button(const NoticeButtonKind* kind) : kind_(kind ? kind : &base_kind) {}

// The label is resolved once, so a change of language does not reach a button that already exists.
void notice_button::on_create() {
    image_speed = 0;
    image_index = 0;
    botao_cor = kind_->tint;
    title = label_of(*kind_);
}

// Looked up afresh at each call instead of keeping a pointer, since the notice may go before its
// button does. The result is null when the id no longer leads to a notice, and callers test for
// that.
ob_janela_aviso* notice_button::notice() const {
    return dynamic_cast<ob_janela_aviso*>(world().find(janela));
}

// One press per notice: once a button of it is pressed, its other button waits until that one has acted.
bool notice_button::accepts_press() const {
    // The layer test makes a button deaf once another screen has taken the input, and the timer
    // test stops a second press from restarting the delay. A button that has no notice is still
    // accepted, as there is no partner to wait for.
    if (global.menu_layer != ob_janela_aviso::input_layer || timer_running(timer_act)) return false;
    const ob_janela_aviso* n = notice();
    return !(n && n->button_pending());
}

// Nothing happens yet: the action waits act_delay frames for on_alarm. While that timer runs,
// button_pending() is true and the other button is held off.
void notice_button::press(bool show_frame) {
    if (show_frame) image_index = 1;
    set_timer(timer_act, act_delay);
}

void notice_button::on_left_pressed() {
    if (accepts_press()) press(true);
}

void notice_button::on_step() {
    const platform::Input& in = world().input();
    // The back key needs no cursor on the button, unlike the confirm below.
    if (kind_->takes_back_key && in.key_pressed(platform::Key::backspace) && accepts_press()) {
        press(true);
        return;
    }
    const bool confirm = kind_->confirm_by_hud_flag
                             ? global.b_hud_confirm == 1
                             : in.pad_pressed(static_cast<int>(global.maxpads), platform::PadButton::face1);
    if (!confirm) return;
    // Both buttons see the same confirm in the same frame; the cursor decides which one takes it.
    // A button whose notice has no cursor, as before make_buttons has run, ignores confirms.
    const ob_cursor* cursor = cursor_of(janela);
    if (cursor && cursor_marks(*cursor, *this) && accepts_press()) press(kind_->frame_on_confirm);
}

void notice_button::on_alarm(int n) {
    if (n != timer_act) return;
    // A negative value leaves the frame set at the press, as for the quit button.
    if (kind_->frame_on_act >= 0) image_index = kind_->frame_on_act;
    if (kind_->act) kind_->act(*this);
    // The close comes after the action, and the notice is looked up only now, so an action that
    // has already removed it does no harm. close() then runs one frame later.
    if (kind_->closes)
        if (ob_janela_aviso* owner = notice()) owner->request_close();
}

// The tint is a half-opaque silhouette over the sprite. The gift's cancel button skips the sprite,
// so there the red shape is all that lies behind the label. Alignment goes back to left because
// the draw state outlasts this call.
void notice_button::on_draw() {
    if (kind_->draws_sprite) draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, platform::c_white, 1);
    if (botao_cor != 0) draw_silhouette(sprite_index, image_index, x, y, botao_cor, 0.5);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::center);
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x + label_x, y + label_y, title, kind_->outline, outline_grey);
    draw_set_halign(platform::HAlign::left);
}

// Tied to the table by position: entry 0 is the confirm and entry 1 the cancel.
// register_notice_kinds takes the names by the same indexes, so reordering gift_kinds would swap
// both.
ob_botao_aviso_confirmacao::ob_botao_aviso_confirmacao() : notice_button(&gift_kinds[0]) {}
ob_botao_aviso_cancelando::ob_botao_aviso_cancelando() : notice_button(&gift_kinds[1]) {}

// ---- The notice ----

void ob_janela_aviso::on_create() {
    // Taking the input layer here blocks whatever checks for another layer from the first frame,
    // although the notice's own buttons come only later.
    play_ui_sound(ui_sound_notice);
    global.menu_layer = input_layer;
    image_yscale = 0.1;
    texto = 0;
    fechar = 0;
    // This reads botao_quant, so the count must be set before on_create runs; setting it
    // afterwards would leave a pair's first button at the single place.
    botao1x = two_buttons() ? two_buttons_x[0] : one_button_x;
    botao2x = two_buttons_x[1];
    // Growing from 0.1 by 0.1 a frame, the panel takes nine steps to full height, so the buttons
    // arrive as it is about to finish.
    set_timer(timer_buttons, opening_frames);
}

// Runs once, from timer_buttons. With one button the second kind and offset are never read, and
// its slot in botoes stays noone.
void ob_janela_aviso::make_buttons() {
    World& w = world();
    const int count = two_buttons() ? 2 : 1;
    const platform::KindId kinds[2] = {botao1, botao2};
    const double offsets[2] = {botao1x, botao2x};
    for (int i = 0; i < count; ++i) {
        // The depths stack the parts: panel, then buttons at depth - 1, then the cursor at depth -
        // 2. The callback gives each button its way back to the notice; without janela it could
        // neither close it nor find the cursor.
        platform::Instance* b = w.create_depth(kinds[i], x + offsets[i], y + botaoy, depth - 1,
                                               [&](platform::Instance& inst) {
                                                   if (auto* nb = dynamic_cast<notice_button*>(&inst)) {
                                                       nb->alvo = alvo;
                                                       nb->janela = id();
                                                   }
                                               });
        if (b) botoes[static_cast<size_t>(i)] = b->id();
    }
    // The highest button index: 1 for a pair, 0 for a single button, which pins the cursor to it.
    cursor_limite_x = count - 1;
    // The vertical offset counts from the panel's top, not the button's: 233 against botaoy 209 is
    // 24 pixels below the button's top edge. Horizontally the first of a pair gives 323 + 78 = 401
    // from the panel's left.
    sc_cursor_create(x + botao1x + cursor_offset_x, y + cursor_offset_y, depth - 2, cursor_half_width,
                     cursor_half_height, id());
    texto = 1;
}

bool ob_janela_aviso::button_pending() const {
    // Buttons that are gone are skipped, so a notice without buttons is never pending.
    for (platform::InstanceId b : botoes)
        if (const platform::Instance* i = world().find(b); i && i->timer_running(notice_button::timer_act))
            return true;
    return false;
}

// Gives the input layer back and starts the fade. Text, buttons and cursor go at once; only the
// panel and the dimming remain until on_end_step destroys the notice.
void ob_janela_aviso::close() {
    World& w = world();
    const bool options_open = w.exists(kinds_above().options_screen);
    // In the title room the layer becomes 2 over the options screen and 1 otherwise. Elsewhere it
    // changes only when the options are open. This runs a frame after the action, so it overrides
    // a layer the action wrote in those cases.
    if (w.room() == "ro_title") global.menu_layer = options_open ? 2 : 1;
    else if (options_open) global.menu_layer = 2;
    texto = 0;
    fechar = 1;
    for (platform::InstanceId b : botoes) w.destroy(b);
    botoes = {platform::noone, platform::noone};
    sc_cursor_delete(id());
    play_ui_sound(ui_sound_close);
}

void ob_janela_aviso::on_alarm(int n) {
    if (n == timer_buttons) make_buttons();
    else if (n == timer_close) close();
}

void ob_janela_aviso::on_end_step() {
    // The return is needed: after destroy the rest of the step must not move a cursor for a notice
    // that has ended.
    if (step_window_animation(*this, fechar == 1)) {
        world().destroy(*this);
        return;
    }
    // Until the buttons exist the limit is 0, so the selection cannot leave the first place before
    // there is a second.
    sc_cursor_mov_x(cursor_posx, 0, cursor_limite_x);
    // The panel settles at its place after the buttons are made: the cursor follows it as the buttons do.
    if (ob_cursor* cursor = cursor_of(id())) {
        cursor->x = x + (cursor_posx == 0 ? botao1x : botao2x) + cursor_offset_x;
        cursor->y = y + cursor_offset_y;
    }
}

void ob_janela_aviso::on_draw_begin() {
    World& w = world();
    // The place is taken from the view every frame and the buttons are moved along, so a scrolling
    // view does not leave the notice behind.
    x = w.view().x;
    y = w.view().y + offset_y;
    const double offsets[2] = {botao1x, botao2x};
    for (size_t i = 0; i < botoes.size(); ++i)
        if (platform::Instance* b = w.find(botoes[i])) {
            b->x = x + offsets[i];
            b->y = y + botaoy;
        }
}

void ob_janela_aviso::on_draw() {
    World& w = world();
    // The dimming is given in screen coordinates and keeps its strength throughout, while the
    // panel grows and fades by image_yscale and image_alpha.
    w.renderer().draw_rect(0, 0, w.view().w, w.view().h, platform::c_black, dim_alpha, false);
    draw_sprite_ext(sprite_index, 0, x, y, 1, image_yscale, 0, platform::c_white, image_alpha);
    if (texto != 1) return;
    draw_set_halign(platform::HAlign::center);
    draw_set_font(static_cast<platform::FontId>(global.font_large));
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x + text_centre_x, y + title_y, title, 1.4, outline_grey);
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_colour(desc_colour);
    draw_text_ext(x + text_centre_x, y + desc_y, desc, text_sep, text_wrap);
    draw_set_colour(outline_grey);
    draw_text_ext(x + text_centre_x, y + desc_2_y, desc_2, text_sep, text_wrap);
    draw_set_halign(platform::HAlign::left);
}

// Any count other than 2 gives one button, and button2 is then ignored. on_draw uses the three
// texts as stored, without a pass through text(), so they should arrive in the player's language.
ob_janela_aviso* janela_create_aviso(const std::string& title, const std::string& desc, const std::string& desc_2,
                                     int button_count, platform::KindId button1, platform::KindId button2,
                                     platform::KindId target) {
    World& w = World::current();
    return w.create<ob_janela_aviso>(w.view().x, w.view().y, interface_layer, [&](platform::Instance& i) {
        auto& n = static_cast<ob_janela_aviso&>(i);
        n.title = title;
        n.desc = desc;
        n.desc_2 = desc_2;
        n.botao_quant = button_count;
        n.botao1 = button1;
        n.botao2 = button2;
        n.alvo = target;
    });
}

// Returned by reference so that a setting can replace it; act_open_store_page reads it at the
// press, so the latest value counts.
std::string& store_page_address() {
    static std::string address = default_store_page_address;
    return address;
}

void register_notice_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_aviso, ob_render>("ob_janela_aviso").sprite("sp_janela_aviso");
    // The parent is registered first because each plain kind needs its id.
    const platform::KindId parent =
        reg.add<ob_janela_aviso_botao_parent, ob_render>("ob_janela_aviso_botao_parent")
            .sprite("sp_janela_aviso_botao")
            .id();
    for (const NoticeButtonKind& k : plain_kinds) {
        // The lambda holds a reference to the table entry itself, which is static, so it stays
        // valid for as long as the registry makes buttons.
        const platform::KindId id = reg.add_raw(std::string(k.name), parent, [&k] { return k.make(k); });
        if (k.id) *k.id = id;
    }
    // These two hang under ob_render, not under the plain buttons' parent, so a search by that
    // parent does not find them.
    reg.add<ob_botao_aviso_confirmacao, ob_render>(std::string(gift_kinds[0].name)).sprite("sp_janela_aviso_botao");
    reg.add<ob_botao_aviso_cancelando, ob_render>(std::string(gift_kinds[1].name)).sprite("sp_janela_aviso_botao");
}

}  // namespace game
