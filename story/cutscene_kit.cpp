#include "story/cutscene_kit.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/play_controller.hpp"
#include "core/room_change_hooks.hpp"
#include "core/ui_sound.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr int touch_controls_frames = 5;
constexpr double skip_create_view_x = 867;
constexpr platform::Color skip_outline = platform::make_color_rgb(96, 61, 25);

// Walks the hero in the way he faces.
void walk_hero(HeroBody& hero, double speed) { hero.xvel = hero.image_xscale > 0 ? speed : -speed; }

}  // namespace

// ---------------------------------------------------------------- the mode

namespace {

// Who holds the mode since it came on, outermost first (noone for a start from no scene), and the layer to give
// back. Only good while global.cutscene is 1: the flag is the truth, and whoever writes it directly ends the hold.
struct Hold {
    std::vector<platform::InstanceId> scenes;
    double give_back_layer = 0;
};
Hold hold;

void take_mode(platform::InstanceId scene, double give_back_layer) {
    World& w = World::current();
    if (global.cutscene == 0) {
        hold.scenes.clear();
        hold.give_back_layer = give_back_layer;
    }
    if (std::find(hold.scenes.begin(), hold.scenes.end(), scene) == hold.scenes.end()) hold.scenes.push_back(scene);
    // Plain starts and ends pair up by themselves; a scene's hold needs someone to see the flag written directly.
    const bool scene_holds = hold.scenes.size() > 1 || hold.scenes.front() != platform::noone;
    if (scene_holds && !w.exists<ob_cutscene_hold>())
        if (Instance* watch = w.create_depth<ob_cutscene_hold>(0, 0, 0)) watch->persistent = true;
    global.cutscene = 1;
    global.menu_tela = 0;
    global.menu_layer = 1;
    global.hero_especial = 0;
    if (HeroBody* hero = the_hero()) {
        hero->xvel = 0;
        hero->state = HeroState::cutscene;
    }
}

// True when this end is the outermost scene's (or nothing holds the mode any more).
bool release_mode(platform::InstanceId scene) {
    // No hold stands once the flag is off: an end then gives plain play back.
    if (global.cutscene == 0) {
        hold.give_back_layer = 0;
        return true;
    }
    World& w = World::current();
    std::erase_if(hold.scenes, [&](platform::InstanceId id) { return id != platform::noone && !w.find(id); });
    if (hold.scenes.empty() || hold.scenes.front() == scene) return true;
    std::erase(hold.scenes, scene);
    return false;
}

void give_play_back() {
    World& w = World::current();
    hold.scenes.clear();
    global.cutscene = 0;
    global.menu_tela = 1;
    global.menu_layer = hold.give_back_layer;
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
    global.camera_alvo = CameraTarget{platform::noone, global.hero};
    if (PlayController* play = play_controller())
        play->set_timer(PlayController::timer_touch_controls, touch_controls_frames);
    w.destroy_all(platform::kind<ob_cutscene_botao_skip>());
}

}  // namespace

void ob_cutscene_hold::on_step() {
    if (global.cutscene != 0) return;
    hold.scenes.clear();
    world().destroy(*this);
}

void sc_cutscene_start() { take_mode(platform::noone, global.menu_layer); }
void sc_cutscene_start(const Instance& scene) { take_mode(scene.id(), global.menu_layer); }
void sc_cutscene_start_from_layer(double give_back_layer) { take_mode(platform::noone, give_back_layer); }

void sc_cutscene_start_warp_load() {
    // The walk-out comes from play, so its end gives play back.
    if (global.cutscene == 0) {
        hold.scenes.clear();
        hold.give_back_layer = 0;
    }
    global.cutscene = 1;
    global.menu_tela = 0;
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
}

void sc_cutscene_end() {
    if (release_mode(platform::noone)) give_play_back();
}

void sc_cutscene_end(const Instance& scene) {
    if (release_mode(scene.id())) give_play_back();
}

// ---------------------------------------------------------------- letterbox bars

void ob_faixa_cutscene::on_step() {
    if (global.cutscene != 0) return;
    abrir -= shrink_per_frame;
    if (abrir <= -height) world().destroy(*this);
}

// The bars sit in view coordinates, whatever their own position; the death sequence and loading rooms show none.
void ob_faixa_cutscene::on_draw() {
    if (global.load == 1 || world().exists(kinds_above().dying_hero)) return;
    draw_band(global.wscreen, global.hscreen);
}

void ob_faixa_cutscene::on_room_end() { world().destroy(*this); }

void ob_faixa_up_cutscene::draw_band(double screen_w, double) const {
    world().renderer().draw_rect(0, 0, screen_w, height + abrir, fade_colour, 1, false);
}

void ob_faixa_donw_cutscene::draw_band(double screen_w, double screen_h) const {
    world().renderer().draw_rect(0, screen_h - height - abrir, screen_w, screen_h, fade_colour, 1, false);
}

// ---------------------------------------------------------------- walk-out and walk-in

void ob_cutscene_warp_load_in::on_create() { sc_cutscene_start_warp_load(); }

void ob_cutscene_warp_load_in::on_step() {
    if (global.hero_noar == 0) alpha += veil_per_frame;
    if (alpha >= veil_commit) {
        global.cutscene_warp_load = 1;
        global.load_room_end = global.prox_room;
        start_room_change_fade();
    }
    if (HeroBody* hero = the_hero()) walk_hero(*hero, walk_speed);
}

void ob_cutscene_warp_load_in::on_draw() {
    if (global.load == 0) fill_view(platform::c_white, alpha);
}

void ob_cutscene_warp_load_out::on_create() {
    alpha = 1;
    hero_para = 0;
    set_timer(timer_end, walk_frames);
}

void ob_cutscene_warp_load_out::on_step() {
    if (world().room() == global.prox_room) alpha -= veil_per_frame;
    HeroBody* hero = the_hero();
    if (hero == nullptr) return;
    // An exit without an arrival facing keeps the hero's own instead of flattening it to nothing.
    if (global.cutscene_dir != 0) hero->image_xscale = global.cutscene_dir;
    if (hero_para == 0) walk_hero(*hero, walk_speed);
}

void ob_cutscene_warp_load_out::on_alarm(int n) {
    if (n != timer_end) return;
    hero_para = 1;
    if (HeroBody* hero = the_hero()) hero->xvel = 0;
    // The camp arrival's controller belongs to the play screen above the scenes, which fills its slot.
    if (!world().exists(kinds_above().camp_arrival)) sc_cutscene_end();
    global.cutscene_warp_load = 0;
    world().destroy(*this);
}

void ob_cutscene_warp_load_out::on_draw() {
    if (global.load == 0) fill_view(platform::c_white, alpha);
}

// ---------------------------------------------------------------- facing flip

void ob_charge_xscale::on_alarm(int n) {
    if (n != timer_turn) return;
    World& w = world();
    if (alvo.instance != platform::noone) {
        if (Instance* target = w.find(alvo.instance)) target->image_xscale = dir;
    } else {
        w.for_each(alvo.kind, [&](Instance& target) { target.image_xscale = dir; });
    }
    w.destroy(*this);
}

void sc_cutscene_image_xscale(const Instance& caller, SceneTarget target, int frames, double facing) {
    auto* flip = caller.world().create_depth<ob_charge_xscale>(caller.x, caller.y, caller.depth);
    flip->alvo = target;
    flip->dir = facing;
    flip->set_timer(ob_charge_xscale::timer_turn, std::max(frames, 1));
}

// ---------------------------------------------------------------- skip button

bool ob_cutscene_botao_skip::released_over_me() const {
    World& w = world();
    const platform::Input& in = w.input();
    if (!in.touch_released(0)) return false;
    platform::Rect box;
    if (!w.bbox(*this, box)) return false;
    const double px = w.view().x + in.touch_x(0), py = w.view().y + in.touch_y(0);
    return px >= box.x1 && px < box.x2 && py >= box.y1 && py < box.y2;
}

void ob_cutscene_botao_skip::on_step() {
    if (tela_preta == 0 && !timer_running(timer_skip) && released_over_me()) {
        global.cutscene_skip = 1;
        tela_preta = 1;
        set_timer(timer_skip, press_delay);
        sprite_index = world().sprites().get("sp_null");
    }
    if (tela_preta == 1 && sumir == 0) alpha += veil_per_frame;
    if (sumir == 1) {
        alpha -= veil_per_frame;
        if (alpha < 0) world().destroy(*this);
    }
}

// The scene may be gone by the time the press takes effect; the veil clears all the same, or the screen would
// stay black until some later scene ends.
void ob_cutscene_botao_skip::on_alarm(int n) {
    World& w = world();
    if (n == timer_skip) {
        if (Instance* scene = w.find(cena_skip)) {
            global.t_cont = t_fala;
            const int timer = static_cast<int>(alarm_event);
            if (timer >= 0 && timer < platform::timer_count) scene->set_timer(timer, skip_delay);
            play_ui_sound(ui_sound_confirm);
        }
        // Counted down in this same pass of the timers, so one frame more.
        set_timer(timer_clear, skip_delay + 1);
    } else if (n == timer_clear) {
        sumir = 1;
    }
}

void ob_cutscene_botao_skip::on_draw_begin() {
    x = world().view().x + view_x;
    y = world().view().y + view_y;
}

void ob_cutscene_botao_skip::on_draw() {
    draw_self();
    World& w = world();
    if (sprite_index != w.sprites().find("sp_null")) {
        draw_set_font(static_cast<platform::FontId>(global.font_large));
        draw_set_halign(platform::HAlign::left);
        draw_set_valign(platform::VAlign::top);
        draw_text_outline(x + 38, y + 3, "SKIP", platform::c_white, skip_outline, 2);
    }
    if (tela_preta == 1) fill_view(platform::c_black, alpha);
}

void sc_cutscene_skip(platform::InstanceId scene, int timer, double line) {
    World& w = World::current();
    if (w.exists<ob_cutscene_botao_skip>()) return;
    auto* button = w.create<ob_cutscene_botao_skip>(w.view().x + skip_create_view_x, w.view().y, "HUD");
    button->cena_skip = scene;
    button->alarm_event = timer;
    button->t_fala = line;
    if (const Instance* bar = w.first<ob_faixa_up_cutscene>()) button->depth = bar->depth - 1;
}

void register_cutscene_kit_kinds(platform::KindRegistry& reg) {
    reg.add<ob_faixa_up_cutscene, ob_render>("ob_faixa_up_cutscene");
    reg.add<ob_faixa_donw_cutscene, ob_render>("ob_faixa_donw_cutscene");
    reg.add<ob_cutscene_warp_load_in, ob_render>("ob_cutscene_warp_load_in");
    reg.add<ob_cutscene_warp_load_out, ob_render>("ob_cutscene_warp_load_out");
    reg.add<ob_charge_xscale, ob_render>("ob_charge_xscale");
    reg.add<ob_cutscene_hold, ob_render>("ob_cutscene_hold");
    reg.add<ob_cutscene_botao_skip, ob_render>("ob_cutscene_botao_skip").sprite("sp_cutscene_botao_skip");
}

}  // namespace game
