/*
 * Draws the two bosses' bars and plays the slow-motion break that opens a special. A bar finds its
 * boss by the kind in look(), copies HP and gauge from it each step and eases the drawn values
 * toward them in on_draw. The break takes over the camera and the world's speed when it is
 * created; timer 0 gives the speed back and on_destroy the camera.
 */
#include "bosses/boss_bars.hpp"

#include <algorithm>

#include "bosses/boss_01.hpp"
#include "bosses/boss_02.hpp"
#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// Both bars draw these same strips; only the face and the trailing speed differ by boss.
const platform::SpriteName sp_fundo{"sp_bos_01_barra_fundo"}, sp_hp{"sp_bos_01_barra_hp"},
    sp_sp{"sp_bos_01_barra_sp"}, sp_sp_max{"sp_bos_01_barra_sp_max"}, sp_break{"sp_efeito_quebra_barra_especial"};

constexpr int hp_now = 0, hp_trailing = 1;

// The gauge of either boss: both keep it in the shared boss body.
const boss_body* gauge_of(const platform::Instance* boss) { return dynamic_cast<const boss_body*>(boss); }

}  // namespace

// A full of 0 or less gives 0 instead of a division; 45 of 180 gives 0.25.
double bar_scale(double value, double full) { return full > 0 ? std::max(0.0, value / full) : 0; }

void boss_bar::on_create() {
    image_speed = 0.1;
    // hp_max is read only here, so the boss must already exist with its hp_max set; otherwise the
    // default of 1 stays and the HP strips are scaled far too long.
    if (const auto* boss = dynamic_cast<const ob_inimigo_parent*>(world().first(look().boss())))
        hp_max = boss->hp_max;
}

void boss_bar::on_step() {
    const platform::Instance* boss = world().first(look().boss());
    // Once the boss is gone the last copied values stay, so the trailing values still settle.
    if (!boss) return;
    hp = static_cast<const ob_inimigo_parent*>(boss)->hp;
    if (const boss_body* b = gauge_of(boss)) sp = b->sp;
}

void boss_bar::on_draw() {
    if (global.menu_tela != 1) return;
    platform::SpriteRegistry& sprites = world().sprites();
    const platform::View& v = world().view();
    const double left = v.x, top = v.y;
    draw_sprite_ext(sp_fundo.get(sprites), 0, left + 46, top + 93, 1, 1, 0, platform::c_white, 1);
    // Closes a fixed share of the gap per drawn frame: at 0.1 a gap of 100 shrinks to 90, then 81.
    // The trailing strip is drawn before the current one, so only its part past the current HP
    // stands out.
    draw_hp += look().hp_step * (hp - draw_hp);
    const platform::SpriteId strip = sp_hp.get(sprites);
    draw_sprite_ext(strip, hp_trailing, left + 48, top + 95, bar_scale(draw_hp, hp_max), 1, 0, platform::c_white, 1);
    draw_sprite_ext(strip, hp_now, left + 48, top + 95, bar_scale(hp, hp_max), 1, 0, platform::c_white, 1);
    draw_sp += gauge_step * (sp - draw_sp);
    // Tested on the real gauge, not the eased one, so the full picture comes on while the strip is
    // still growing.
    const bool full = sp >= gauge_full;
    draw_sprite_ext((full ? sp_sp_max : sp_sp).get(sprites), full ? image_index : 0, left + 48, top + 114,
                    bar_scale(draw_sp, sp_max), 1, 0, platform::c_white, 1);
    draw_sprite_ext(world().sprites().get(look().face), 0, left, top + 64, 1, 1, 0, platform::c_white, 1);
}

const boss_bar::Look& ob_bos_01_barra::look() const {
    static const Look l{&platform::kind<ob_bos_01>, 0.1, "sp_bos_01_barra_face"};
    return l;
}

const boss_bar::Look& ob_bos_02_barra::look() const {
    static const Look l{&platform::kind<ob_bos_02>, 0.01, "sp_bos_02_barra_face"};
    return l;
}

// ---------------------------------------------------------------- the break

ob_efeito_quebra_barra_especial_bos* create_special_break(const platform::Instance& creator,
                                                         const platform::Instance& target, platform::SoundId voice) {
    auto* e = creator.world().create_depth<ob_efeito_quebra_barra_especial_bos>(creator.x, creator.y - 50,
                                                                                ob_efeito_quebra_barra_especial_bos::fixed_depth);
    if (!e) return nullptr;
    e->alvo = target.id();
    e->voice = voice;
    return e;
}

void ob_efeito_quebra_barra_especial_bos::on_create() {
    sprite_index = sp_break.get(world().sprites());
    // At 16 frames a second the 20 frames of life last 1.25 seconds.
    world().set_game_speed(slow_fps);
    depth = fixed_depth;
    image_alpha = 1;
    set_timer(0, life_frames);
    set_timer(1, voice_frames);
    sc_camera_alvo(*this, 0, 0);
}

void ob_efeito_quebra_barra_especial_bos::on_alarm(int n) {
    if (n == 1) fx::play(voice);
    if (n != 0) return;
    // The speed is restored only here, so the break has to live until timer 0.
    world().set_game_speed(global.frame_rate);
    world().destroy(*this);
}

void ob_efeito_quebra_barra_especial_bos::on_step() {
    image_angle += 6;
    image_xscale += 0.1;
    image_yscale += 0.1;
    image_alpha -= 0.01;
    if (const platform::Instance* target = world().find(alvo)) x = target->x;
}

void ob_efeito_quebra_barra_especial_bos::on_destroy() { sc_camera_alvo(global.hero, 0, 0); }

void ob_efeito_quebra_barra_especial_bos::on_draw() {
    const platform::View& v = world().view();
    // The black goes first, or it would cover the break's own picture.
    fx::draw_rect(v.x - 5, v.y - 5, v.x + v.w, v.y + v.h, platform::c_black, 1);
    draw_self();
}

void register_boss_bar_kinds(platform::KindRegistry& reg) {
    // The full gauge's two pictures alternate at the bar's own pace.
    reg.add<ob_bos_01_barra>("ob_bos_01_barra").sprite("sp_bos_01_barra_sp_max");
    reg.add<ob_bos_02_barra>("ob_bos_02_barra").sprite("sp_bos_01_barra_sp_max");
    reg.add<ob_efeito_quebra_barra_especial_bos>("ob_efeito_quebra_barra_especial_bos")
        .sprite("sp_efeito_quebra_barra_especial");
}

}  // namespace game
