/*
 * Places and draws the on-screen stick, item shortcut, skill buttons and ultra button, and turns
 * touches, keys and pad presses into stick movement, item use and pressed looks. One table gives
 * the screen position of each control per layout; drawing uses that position, while x and y get it
 * shifted by the view at the end of the step. The stick publishes its reading in
 * global.analogico_movx and analogico_movy, and the item button empties or runs the shortcut slot.
 * The skill and ultra buttons display state held in global, and their own press field changes just
 * their look here.
 */
#include "hero/touch_controls.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/null_values.hpp"
#include "core/rounding.hpp"
#include "core/script_caller.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

using platform::Key;

// One control's screen places. The second place has meaning only when other_layouts is true;
// otherwise the control has no place outside the touch layout.
struct ControlRow {
    Control control;
    ScreenPoint touch;
    bool other_layouts;  // also drawn in the gamepad and keyboard layouts
    ScreenPoint other;
};

const ControlRow control_rows[] = {
    {Control::stick, {115, 459}, false, {}},
    {Control::attack, {852, 409}, false, {}},
    {Control::jump, {922, 496}, false, {}},
    {Control::dash, {971, 410}, false, {}},
    {Control::item_shortcut, {968, 310}, true, {948, 388}},
    {Control::skill_1, {772, 490}, true, {679, 510}},
    {Control::skill_2, {714, 412}, true, {768, 510}},
    {Control::skill_3, {674, 506}, true, {858, 510}},
    {Control::ultra, {615, 428}, true, {947, 510}},
};

constexpr double stick_alpha_max = 0.6;
constexpr double button_alpha_max = 0.8;
constexpr double pressed_scale = 0.8, idle_scale = 1.2;
constexpr double pressed_circle_radius = 35;
constexpr double hint_below = 30;
// The window must stay above 0, because the flash starts only while some cooldown is left.
constexpr double ready_flash_start = 0.3;  // seconds of cooldown left
constexpr int ready_flash_frames = 10;
// Slightly under 100, so a gauge that falls short by a tiny fraction still counts as full.
constexpr double full_gauge = 99.9;
constexpr double glow_gauge = 20;

bool play_screen_up() { return global.menu_tela == 1 && global.cutscene == 0; }
bool layout_is(double layout) { return global.mostrar_botoes == layout; }
int read_pad() { return static_cast<int>(global.maxpads); }

// Shows the control while the play screen is up; hides it at opacity 0 otherwise.
void show_with_play_screen(platform::Instance& self) {
    // Because opacity restarts from 0, a control fades in again on return: a skill button gaining
    // 0.02 a step needs about 40 steps to reach 0.8.
    self.visible = play_screen_up();
    if (!self.visible) self.image_alpha = 0;
}

void place_at(Control control, double& pos_x, double& pos_y) {
    ScreenPoint p;
    // With no place in the current layout the old position is kept, so callers needn't test for
    // it.
    if (!control_place(control, global.mostrar_botoes, p)) return;
    pos_x = p.x;
    pos_y = p.y;
}

void follow_view(platform::Instance& self, double pos_x, double pos_y) {
    // Places are screen positions while x and y are room positions. Place (922, 496) with the
    // view's corner at (1000, 200) gives (1922, 696).
    const platform::View& v = fx::world().view();
    self.x = v.x + pos_x;
    self.y = v.y + pos_y;
}

void draw_at(std::string_view sprite, double frame, double x, double y, double scale, double alpha) {
    draw_sprite_ext(fx::sprite(sprite), frame, x, y, scale, scale, 0, platform::c_white, alpha);
}

void draw_outlined(double x, double y, std::string_view text, platform::HAlign h) {
    fx::TextStyle style(global.font_large, h, platform::VAlign::middle);
    draw_text_outline(x, y, text, platform::c_white, platform::c_black, 1.5);
}

// The pressed look of a round button: smaller, over a filled circle.
double round_button_scale(double press, double x, double y, double alpha) {
    // This draws as well as returning a scale, so it has to be called before the icon or the
    // circle would cover it.
    if (press != 1) return idle_scale;
    // The circle goes straight to the renderer, so the draw origin is subtracted by hand here.
    fx::world().renderer().draw_circle(x - fx::world().draw_origin_x(), y - fx::world().draw_origin_y(),
                                       pressed_circle_radius, platform::c_white, alpha * 0.5, false);
    return pressed_scale;
}

// The layout hint under a control: the gamepad or keyboard picture of the input that fires it.
void draw_hint(double x, double y, HintAction action, double pad_left, double key_left, double below) {
    // In the touch layout neither test holds and nothing is drawn.
    const PadHint pad = pad_hint(action);
    if (layout_is(layout_gamepad)) draw_at(pad.sprite, pad.frame, x - pad_left, y + below, 1, 1);
    if (layout_is(layout_keyboard))
        draw_at("sp_keybord_botao_icon", keyboard_hint_frame(action), x - key_left, y + below, 1, 1);
}

}  // namespace

// Gives false and leaves out untouched when the control has no place in that layout. Any layout
// other than touch shares the second place: the item shortcut moves from (968, 310) to (948, 388),
// while jump gives false.
bool control_place(Control control, double layout, ScreenPoint& out) {
    for (const ControlRow& r : control_rows) {
        if (r.control != control) continue;
        if (layout == layout_touch) {
            out = r.touch;
            return true;
        }
        if (!r.other_layouts) return false;
        out = r.other;
        return true;
    }
    return false;
}

bool in_stick_zone(double screen_x, double screen_y) { return screen_x <= 400 && screen_y >= 200; }

StickReading stick_reading(const platform::Input& in, StickReading previous) {
    StickReading r = previous;
    // The previous reading survives only while both points are held. A second finger on a button
    // then leaves the stick as it was, while a single finger outside the zone gives zero.
    if (!in.touch_held(0) || !in.touch_held(1)) r = {};
    // The second point is preferred when held, so with two fingers down the first one is not read
    // at all.
    const int point = in.touch_held(1) ? 1 : 0;
    const double tx = in.touch_x(point), ty = in.touch_y(point);
    if (!in.touch_held(point) || !in_stick_zone(tx, ty)) return r;
    const double dx = tx - stick_centre.x, dy = ty - stick_centre.y;
    const double d = std::hypot(dx, dy);
    const double angle = std::atan2(-dy, dx);  // counter-clockwise, y down
    // The finger's distance is capped at stick_travel and then halved. A touch 30 right of and 40
    // below the centre has distance 50 and, if the cap is no smaller, gives (15, 20).
    const double reach = std::min(stick_travel, d) / 2;
    // The sine is negated to undo the flip in atan2, so a positive y again means down.
    return {std::cos(angle) * reach, -std::sin(angle) * reach};
}

double bag_quantity(platform::KindId item) {
    // Slots count from 1, and the clamp keeps the loop within slots 1 to 20 whatever the global
    // holds.
    const auto last = static_cast<std::size_t>(std::clamp(global.item_slot_max, 0.0, 20.0));
    double quant = 0;
    for (std::size_t i = 1; i <= last; ++i)
        if (global.item[i].item == item) quant = global.item[i].quant;
    // An item not in the bag gives 0. If several slots hold it, the last one's quantity is
    // returned, not their sum.
    return quant;
}

std::string cooldown_text(double seconds) {
    // Under a second one decimal is shown, otherwise a rounded whole number: 0.42 gives "0.4" and
    // 2.6 gives "3".
    if (seconds < 1) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", seconds);
        return buf;
    }
    return number_text(round_nearest(seconds));
}

// Frame 0 stands for an empty slot, and the buttons test for an index below 1. An id of 3.7 gives
// 3, while 0, 8.5 and 9 give 0.
double skill_icon(double id) { return id >= 1 && id <= 8 ? std::floor(id) : 0; }

// ---- Stick ----

// Read at the start of the frame, so the hero's step sees this frame's reading whichever was made first.
void ob_botao_comando_analogico::on_begin_step() {
    show_with_play_screen(*this);
    // Cleared before stick_reading receives these values as the previous reading, so a deflection
    // from before the controls were hidden isn't held on to.
    if (!visible) global.analogico_movx = global.analogico_movy = 0;
    image_alpha = std::min(stick_alpha_max, image_alpha + 0.04);
    const StickReading r = stick_reading(world().input(), {global.analogico_movx, global.analogico_movy});
    global.analogico_movx = r.x;
    global.analogico_movy = r.y;
}

void ob_botao_comando_analogico::on_end_step() {
    ScreenPoint p;
    // The stick has a place in the touch layout alone, so that layout is asked for whatever the
    // current one is.
    if (control_place(Control::stick, layout_touch, p)) follow_view(*this, p.x, p.y);
}

void ob_botao_comando_analogico::on_draw_gui() {
    // The button flags below live in HeroFields; the cast gives null for a missing hero or a body
    // without them, and then nothing is drawn.
    const auto* hero = dynamic_cast<const HeroFields*>(the_hero());
    if (!layout_is(layout_touch) || !hero) return;
    ScreenPoint base;
    control_place(Control::stick, layout_touch, base);
    draw_at("sp_botao_comando_analogico", 0, base.x, base.y, 1, image_alpha);
    // The knob is shifted by the published reading, so it travels half as far as the finger.
    draw_at("sp_botao_comando_analogico", 1, base.x + global.analogico_movx, base.y + global.analogico_movy, 1,
            image_alpha);
    const struct {
        Control control;
        std::string_view sprite;
        double HeroFields::*held;
    } buttons[] = {{Control::attack, "sp_botao_comando_ataque", &HeroFields::b_ataque},
                   {Control::jump, "sp_botao_comando_pulo", &HeroFields::b_pulo},
                   {Control::dash, "sp_botao_comando_dash", &HeroFields::b_dash}};
    for (const auto& b : buttons) {
        ScreenPoint p;
        control_place(b.control, layout_touch, p);
        // The size follows the hero's own flags rather than the touches, so it shows what the hero
        // has registered.
        const double scale = hero->*b.held != 0 ? 0.9 : 1;
        draw_at(b.sprite, 0, p.x, p.y, scale, image_alpha);
    }
}

// ---- Item shortcut ----

void ob_botao_item_atalho::on_step() {
    const platform::Input& in = world().input();
    botao = in.pad_pressed(read_pad(), platform::PadButton::shoulder_r) || in.key_pressed(Key::f) ? 1 : 0;
    const platform::KindId empty = platform::kind<ob_null>();
    // Two values mean an empty slot: the ob_null kind and no_kind.
    auto holds_item = [&] { return global.item_atalho[1] != empty && global.item_atalho[1] != platform::no_kind; };
    if (holds_item()) {
        item_select = global.item_atalho[1];
        quant = bag_quantity(item_select);
    } else {
        quant = 0;
    }
    // Once the bag has none left, the picture, script and item are reset together, so the slot
    // can't keep the script of an item that is gone.
    if (quant < 1) {
        global.item_atalho_sp[1] = platform::no_sprite;
        global.item_atalho_sc[1] = &sc_null;
        global.item_atalho[1] = empty;
    }
    // visible still has its value from the previous step here. If the slot was emptied just above,
    // use() runs sc_null.
    if (botao == 1 && can_use()) use();
    visible = holds_item() && global.menu_tela == 1;
    sprite_index = visible ? fx::sprite("sp_botao_item_atalho") : platform::no_sprite;
}

void ob_botao_item_atalho::on_end_step() {
    double px = 0, py = 0;
    place_at(Control::item_shortcut, px, py);
    follow_view(*this, px, py);
}

bool ob_botao_item_atalho::can_use() const { return visible && global.menu_layer == 0; }

void ob_botao_item_atalho::use() { run_script_for(global.item_atalho_sc[1], *this, item_select); }

void ob_botao_item_atalho::on_left_pressed() {
    // When botao is 1 the step handles the use, so a click in the same frame doesn't spend a
    // second item.
    if (botao == 0 && can_use()) use();
}

void ob_botao_item_atalho::on_draw_gui() {
    ScreenPoint p;
    control_place(Control::item_shortcut, global.mostrar_botoes, p);
    if (global.menu_layer == 0) {
        draw_at("sp_botao_item_atalho", 0, p.x, p.y, 1, 1);
        draw_sprite_ext(global.item_atalho_sp[1], 0, p.x, p.y, 1, 1, 0, platform::c_white, 1);
        // A single item shows no count; numbers start at 2.
        if (quant > 1) draw_outlined(p.x + 25, p.y + 12, number_text(quant), platform::HAlign::right);
    }
    draw_hint(p.x, p.y, HintAction::item_shortcut, 22, 22, 45);
}

// ---- Skill buttons ----

namespace {
// Pointers to members of Globals let one class serve all three skills, each reading its own id and
// cooldown.
const SkillButtonRow skill_button_rows[] = {
    {"ob_botao_comando_skill_1", Control::skill_1, &Globals::hero_skill_1, &Globals::hero_skill_1_time, Key::a, HintAction::skill_1},
    {"ob_botao_comando_skill_2", Control::skill_2, &Globals::hero_skill_2, &Globals::hero_skill_2_time, Key::s, HintAction::skill_2},
    {"ob_botao_comando_skill_3", Control::skill_3, &Globals::hero_skill_3, &Globals::hero_skill_3_time, Key::d, HintAction::skill_3},
};
std::array<platform::KindId, std::size(skill_button_rows)> skill_button_kinds{platform::no_kind, platform::no_kind,
                                                                            platform::no_kind};
constexpr std::string_view icon_sprite = "sp_botao_comando_skill_icon";
constexpr std::string_view ring_sprite = "sp_botao_comando_skill_time";
}  // namespace

void ob_botao_comando_skill_parent::on_create() {
    image_alpha = 0;
    image_speed = 0;
    skill_time = 0;
    brilho = 1;
    skill_carregado = 0;
    press = 0;
    // The icon is chosen once, at creation; the step refreshes the cooldown and the position but
    // not the picture.
    image_index = skill_icon(global.*row_.skill);
    place_at(row_.place, pos_x, pos_y);
}

void ob_botao_comando_skill_parent::on_alarm(int n) {
    if (n == 0) skill_carregado = 0;
}

void ob_botao_comando_skill_parent::on_step() {
    show_with_play_screen(*this);
    image_alpha = std::min(button_alpha_max, image_alpha + 0.02);
    skill_time = global.*row_.cooldown;
    place_at(row_.place, pos_x, pos_y);
    const platform::Input& in = world().input();
    // A latch: the key going down sets it and it stays until a key release is seen.
    if (in.key_pressed(row_.key)) press = 1;
    if (in.any_key_released()) press = 0;
}

void ob_botao_comando_skill_parent::on_end_step() { follow_view(*this, pos_x, pos_y); }

void ob_botao_comando_skill_parent::on_draw_gui() {
    const double px = pos_x, py = pos_y;
    // An empty slot is drawn dimmed, with no pressed look, ring or flash.
    if (image_index < 1) {
        draw_at(icon_sprite, 0, px, py, idle_scale, 0.5);
    } else {
        const double scale = round_button_scale(press, px, py, image_alpha);
        draw_at(icon_sprite, image_index, px, py, scale, image_alpha);
        if (skill_time > 0) {
            fx::draw_silhouette(fx::sprite(icon_sprite), image_index, px, py, scale, scale, platform::c_black, 0.4);
            // The ring's frame is the remaining seconds, rounded and held to 0 to 8: 3.4 seconds
            // uses frame 3 and 12 seconds uses frame 8.
            draw_at(ring_sprite, std::clamp(round_nearest(skill_time), 0.0, 8.0), px, py, scale, image_alpha);
            draw_outlined(px, py - 12, cooldown_text(skill_time), platform::HAlign::center);
        }
        if (skill_time > 0 && skill_time < ready_flash_start) {
            skill_carregado = 1;
            // Set back to 1 at every draw inside the last 0.3 seconds, so the white stays bright
            // until the cooldown ends and only then loses 0.03 a draw.
            brilho = 1;
        }
        if (skill_carregado == 1) {
            fx::draw_silhouette(fx::sprite(icon_sprite), image_index, px, py, scale, scale, platform::c_white, brilho);
            brilho -= 0.03;
            // Started only when idle, otherwise each draw would put off the alarm that ends the
            // flash.
            if (!timer_running(0)) set_timer(0, ready_flash_frames);
        }
    }
    draw_hint(px, py, row_.hint, 20, 10, hint_below);
}

// ---- Ultra button ----

void ob_botao_comando_skill_ultra::on_create() {
    image_speed = 0;
    press = 0;
    image_index = skill_icon(global.hero_skill_ultra);
    place_at(Control::ultra, pos_x, pos_y);
}

void ob_botao_comando_skill_ultra::on_step() {
    show_with_play_screen(*this);
    image_alpha = std::min(button_alpha_max, image_alpha + 0.04);
    const platform::Input& in = world().input();
    // The key counts for as long as it is held, the pad button only when its press is reported.
    press = in.key_held(Key::v) || in.pad_pressed(read_pad(), platform::PadButton::face4) ? 1 : 0;
    place_at(Control::ultra, pos_x, pos_y);
}

void ob_botao_comando_skill_ultra::on_end_step() { follow_view(*this, pos_x, pos_y); }

void ob_botao_comando_skill_ultra::on_draw_gui() {
    const double px = pos_x, py = pos_y;
    if (image_index < 1) {
        draw_at(icon_sprite, 0, px, py, idle_scale, 0.5);
    } else {
        const double scale = round_button_scale(press, px, py, image_alpha);
        // Drawn before the icon and 0.15 larger, so it shows as a rim. The frame is the gauge in
        // tens less 2: 50 gives 3 and 100 gives 8, and the test above 20 keeps it from going
        // negative.
        if (global.hero_sp > glow_gauge)
            fx::draw_silhouette(fx::sprite(ring_sprite), round_nearest(global.hero_sp / 10 - 2), px, py, scale + 0.15,
                                scale + 0.15, platform::c_white, wave(0.2, 1, 4, 0));
        draw_at(icon_sprite, image_index, px, py, scale, image_alpha);
        // A full gauge adds the ready effect; below that the icon is covered by a dark silhouette.
        if (global.hero_sp >= full_gauge)
            draw_at("sp_botao_skill_ultra_effect", 0, px, py, scale, wave(0.2, 1.1, 1.1, 0));
        else
            fx::draw_silhouette(fx::sprite(icon_sprite), image_index, px, py, scale, scale, platform::c_black, 0.4);
    }
    draw_hint(px, py, HintAction::special, 15, 10, hint_below);
}

void register_touch_control_kinds(platform::KindRegistry& reg) {
    reg.add<ob_botao_comando_analogico, ob_render>("ob_botao_comando_analogico");
    reg.add<ob_botao_item_atalho, ob_render>("ob_botao_item_atalho");
    const platform::KindId parent = reg.add_raw("ob_botao_comando_skill_parent", platform::kind<ob_render>(), {});
    for (std::size_t i = 0; i < std::size(skill_button_rows); ++i) {
        const SkillButtonRow& row = skill_button_rows[i];
        // The lambda keeps a reference into the static table, so each button's row outlives it.
        skill_button_kinds[i] = reg.add_raw(std::string(row.name), parent,
                                            [&row] { return std::make_unique<ob_botao_comando_skill_parent>(row); });
        platform::KindRegistry::Builder(reg, skill_button_kinds[i]).sprite(std::string(icon_sprite));
    }
    reg.add<ob_botao_comando_skill_ultra, ob_render>("ob_botao_comando_skill_ultra").sprite(std::string(icon_sprite));
}

std::array<platform::KindId, 6> touch_control_kinds() {
    // The three skill buttons share one class, so their kinds come from the array, which holds
    // no_kind until register_touch_control_kinds has run.
    return {platform::kind<ob_botao_comando_analogico>(), platform::kind<ob_botao_item_atalho>(), skill_button_kinds[0],
            skill_button_kinds[1], skill_button_kinds[2], platform::kind<ob_botao_comando_skill_ultra>()};
}

}  // namespace game
