/*
 * Carries a talk from the request to the shop that may follow it. The interact alarm checks
 * whether a talk is allowed and takes the input layer; a short delay later the cutscene starts and
 * the dialogue timer is armed for the derived class to answer. When that class sets one of the
 * shop timers, the alarm here opens the matching shop. Each step also refreshes the person's
 * visibility and the icon's in-reach mark.
 */
#include "people/npc_base.hpp"

#include <array>

#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/later_timer.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_layers.hpp"
#include "people/people_kinds.hpp"
#include "platform/runtime/world.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::World;

constexpr const char* shop_layer = "MENU";

// Holds a function instead of a kind id, so the id is asked for when the alarm fires and the table
// itself can be constexpr.
struct HandOver {
    int timer;
    platform::KindId (*shop)();
};
constexpr std::array<HandOver, 3> hand_overs{{
    {ob_npc_parent::timer_potion_shop, &platform::kind<ob_menu_loja_dadu>},
    {ob_npc_parent::timer_mission_board, &platform::kind<ob_menu_loja_missoes>},
    {ob_npc_parent::timer_smith_shop, &platform::kind<ob_menu_loja_equip_control>},
}};

// Each faces the other; standing at the same x, both face right.
double facing_towards(double from, double to) { return to < from ? -1 : 1; }

}  // namespace

void ob_npc_parent::on_create() {
    image_speed = animation_speed;
}

// The sprite must be set before this call, as the icon's height is measured from it. If no icon is
// created the id stays unset and on_step skips it.
void ob_npc_parent::make_icon(NpcIcon which) {
    const platform::KindId kind = npc_icon_kinds()[static_cast<std::size_t>(which)];
    const double top = y - fx::drawn_height(*this) - ob_npc_icon_parent::owner_above;
    if (platform::Instance* i = fx::create(kind, x + ob_npc_icon_parent::owner_dx, top, depth)) icon = i->id();
}

// Derived classes handle their own timers first and pass the rest here; a number with no match
// does nothing.
void ob_npc_parent::on_alarm(int n) {
    if (n == timer_interact) return request_talk();
    if (n == timer_talk_start) return start_talk();
    for (const HandOver& h : hand_overs)
        if (n == h.timer) return hand_over(h.shop());
}

// The null test must stay ahead of box_gap, which dereferences the hero. A gap equal to talk_reach
// is already too far.
void ob_npc_parent::request_talk() {
    const HeroBody* hero = the_hero();
    if (global.menu_layer != menu_layer::play || global.hero_especial != 0 || hero == nullptr ||
        global.menu_tela != 1 || falar != 1 || fx::box_gap(*this, *hero) >= talk_reach)
        return;
    sc_camera_alvo(*this, camera_dx, camera_dy);
    // Step lists count from 1, so this makes the talk open on its first line.
    global.t_cont = 1;
    // Leaving the play layer also makes a second request during the delay fail the first test
    // above.
    global.menu_layer = 1;
    set_timer(timer_talk_start, start_delay);
}

// The request took the input layer from play four frames ago: the talk's end gives play that layer back.
void ob_npc_parent::start_talk() {
    sc_cutscene_start_from_layer(menu_layer::play);
    // Looked up again because the hero may have gone during the delay.
    if (HeroBody* hero = the_hero()) {
        image_xscale = facing_towards(x, hero->x);
        hero->image_xscale = facing_towards(hero->x, x);
    }
    play_ui_sound(ui_sound_confirm);
    arm_later_timer(*this, timer_dialogue_step, first_line_delay);
}

// The talk stays a cutscene with the camera on the person while the shop is open; its close ends the talk.
void ob_npc_parent::hand_over(platform::KindId shop) {
    remove_dialogue_balloon();
    World& w = world();
    // An open shop of whatever kind blocks another, so a repeated alarm cannot stack two.
    if (w.exists<ob_menu_loja_parent>()) return;
    w.create(shop, w.view().x, w.view().y, shop_layer);
}

void ob_npc_parent::on_step() {
    // Set anew on each step, so hiding a person by writing visible elsewhere does not last.
    visible = global.hero_especial != 1;
    const HeroBody* hero = the_hero();
    if (hero == nullptr) return;
    if (auto* i = dynamic_cast<ob_npc_icon_parent*>(world().find(icon)))
        i->in_reach = fx::box_gap(*this, *hero) <= global.npc_distancia;
}

void ob_npc_parent::on_draw() { sc_sombra_personagem(*this); }

// make_icon reads this table by NpcIcon, so a new icon value needs its own entry here before such
// a person is created.
void register_npc_base_kinds(platform::KindRegistry& reg) {
    kinds_above().people = reg.add<ob_npc_parent, ob_interativo_parent>("ob_npc_parent").id();
    auto& icons = npc_icon_kinds();
    icons[static_cast<std::size_t>(NpcIcon::dadu)] = reg.add<ob_npc_00_icon, ob_npc_icon_parent>("ob_npc_00_icon").id();
    icons[static_cast<std::size_t>(NpcIcon::rovor)] = reg.add<ob_npc_01_icon, ob_npc_icon_parent>("ob_npc_01_icon").id();
    icons[static_cast<std::size_t>(NpcIcon::radiru)] =
        reg.add<ob_npc_02_icon, ob_npc_icon_parent>("ob_npc_02_icon").id();
    icons[static_cast<std::size_t>(NpcIcon::captain)] =
        reg.add<ob_npc_03_icon, ob_npc_icon_parent>("ob_npc_03_icon").id();
}

}  // namespace game
