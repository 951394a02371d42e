#pragma once
// Scenery that reacts to the camera or the hero: a piece that follows a background layer, the cover over a
// hidden part of a room, and the bridge trunk the hero sees through from below.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Follows the horizontal offset of the background layer Parallax names (the rooms name the layers
// themselves, as the windmill wheel does); any other value leaves it where it was placed. Hidden while the
// hero's special attack shows its own backdrop.
#define OB_CENARIO_CONTROLE_FIELDS(F) F(std::string, Parallax, "0")
class ob_cenario_controle : public ob_render {
public:
    GAME_FIELDS(ob_cenario_controle, ob_render, OB_CENARIO_CONTROLE_FIELDS)
    void on_step() override;
};

// The horizontal offset of the room layer that a Parallax value names, or nothing for a value that names none
// of the moving backgrounds (or a layer the room lacks).
bool parallax_offset(const platform::World& w, const std::string& parallax, double& offset);

// The first frame the hero comes within 80 px, the room layer "hide_area" goes and the cover with it.
class ob_cenario_hide_area : public platform::Instance {
public:
    static constexpr double reach = 80;
    ob_cenario_hide_area() { visible = false; }
    void on_step() override;
};

// Half see-through while the hero passes more than 70 px below it, within 20 px of its box.
class ob_stage_2_tronco_ponte : public ob_render {
public:
    void on_step() override;
};

void register_prop_kinds(platform::KindRegistry& reg);

}  // namespace game
