#pragma once
// The collected-item toast: slides in at the right edge for every item picked up, bought, dismantled into or
// combined (and for a newly taken mission), up to three stacked, shown for two seconds, then fades.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_janela_item_colect_draw : public ob_render {
public:
    static constexpr int timer_fade = 0;
    static constexpr int shown_frames = 120;
    static constexpr int max_alive = 3;
    static constexpr double row_height = 80, top_offset = 40;  // rows at 120, 200 and 280 below the view's top
    static constexpr double draw_depth = -9995;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    void on_destroy() override;

    std::string item_name;
    platform::SpriteId item_icon = platform::no_sprite;
    double rank = 1;
    double quant = 0;
    std::string tipo;
    int janela_id = 1;  // its place among the toasts alive, 1 the oldest: the later ones move up as one goes
    double brilho = 1;
    int voltar = 0;
};

// The row (1 to 3) of the toast numbered janela_id while `alive` toasts are alive: a later toast takes the row
// below the earlier ones; the rows never pass the third.
int collect_toast_row(int janela_id, int alive);

// Shows the toast on the layer "MENU_3" with the item's Portuguese name, picture, rank, quantity and kind word.
ob_janela_item_colect_draw* sc_janela_item_colect_draw(const std::string& name, platform::SpriteId icon, double rank,
                                                       double quantity, const std::string& type);

void register_collect_toast_kind(platform::KindRegistry& reg);

}  // namespace game
