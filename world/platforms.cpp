#include "world/platforms.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
constexpr double tremble_depth = 4;     // px below its place at the deepest
constexpr double tremble_period = 0.5;  // seconds
}  // namespace

void ob_stage_2_plataforma::on_begin_step() {
    ob_chao_medio::on_begin_step();
    tremer = solid() ? 1 : 0;
}

void ob_stage_2_plataforma::on_draw() {
    const double drop = tremer == 1 ? wave(0, tremble_depth, tremble_period, 0) : 0;
    draw_sprite_ext(sprite_index, 0, x, y + drop, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void ob_stage_2_plataforma_mov::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void register_platform_kinds(platform::KindRegistry& reg) {
    reg.add<ob_stage_2_plataforma, ob_chao_medio>("ob_stage_2_plataforma").sprite("sp_stage_2_plataforma");
    reg.add<ob_stage_2_plataforma_mov>("ob_stage_2_plataforma_mov");
}

}  // namespace game
