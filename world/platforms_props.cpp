#include "world/platforms_props.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The moving backgrounds, each known by the layer the rooms give it.
const platform::LayerName parallax_layers[] = {
    platform::LayerName("sp_parallax_fundo"),
    platform::LayerName("sp_parallax_fundo_2"),
    platform::LayerName("sp_parallax_frente"),
};

constexpr const char* hide_area = "hide_area";

constexpr double trunk_reach = 20;
constexpr double trunk_below = 70;
constexpr double trunk_see_through = 0.5;

}  // namespace

bool parallax_offset(const platform::World& w, const std::string& parallax, double& offset) {
    for (const platform::LayerName& name : parallax_layers) {
        if (name.name() != parallax) continue;
        const int index = name.index(w);
        if (index < 0) return false;
        offset = w.layers()[static_cast<std::size_t>(index)].x;
        return true;
    }
    return false;
}

void ob_cenario_controle::on_step() {
    double offset = 0;
    if (parallax_offset(world(), Parallax, offset)) x = xstart + offset;
    visible = global.hero_especial != 1;
}

void ob_cenario_hide_area::on_step() {
    const HeroBody* hero = the_hero();
    if (!hero || fx::box_gap(*this, *hero) > reach) return;
    platform::World& w = world();
    // The layer comes back with the room's next entry.
    if (platform::Layer* cover = w.layer(hide_area)) cover->visible = false;
    w.destroy(*this);
}

void ob_stage_2_tronco_ponte::on_step() {
    const HeroBody* hero = the_hero();
    if (!hero || fx::box_gap(*this, *hero) >= trunk_reach) return;
    image_alpha = hero->y > y + trunk_below ? trunk_see_through : 1;
}

void register_prop_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cenario_controle, ob_render>("ob_cenario_controle").sprite("sp_cenario_controle");
    reg.add<ob_cenario_hide_area>("ob_cenario_hide_area").sprite("sp_mask_chao");
    reg.add<ob_stage_2_tronco_ponte, ob_render>("ob_stage_2_tronco_ponte").sprite("sp_stage_2_tronco_ponte");
}

}  // namespace game
