#pragma once
// The sold marker in place of a shop item's button once its slot is bought: "Vendido", or for a mission
// "Completa" (a crafted order) or "Adquirido" (a hunt taken).
#include <string>

#include "core/base_kinds.hpp"

namespace game {

class ob_botao_item_vendido : public ob_render {
public:
    static constexpr double width = 230, height = 40;
    // Its centre from its position: the middle of the button it stands for.
    static constexpr double centre_dx = 75, centre_dy = 24;

    void on_draw() override;
    // The source text it shows for the selected item.
    static std::string label();
};

}  // namespace game
