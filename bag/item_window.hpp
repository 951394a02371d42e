#pragma once
// The item window: one item with its name, kind and rank, its picture with level, stars and badges, and by
// kind its equipment values, mission progress or description, with the buttons that act on it. Every open
// item window shows the latest item opened.
#include "items/item_icon.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

class ob_janela_item_desc : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    static constexpr double cursor_half_width = 34, cursor_half_height = 15;

    ob_janela_item_desc();
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_global_left_pressed() override;
    void on_draw_begin() override;
    void on_draw() override;

    platform::InstanceId item_select = platform::noone;  // the icon that opened the window
    int _equipado = 0;
    double _lv = 1, _lv_max = 1, _xp = 0, _xp_max = 0, _atri_base = 0;
    int _aviso_melhorar = 0;
    int cursor_pos = 0;  // bottom row: 0 right, -1 middle, -2 left
    double desc_pos = 60;
    int loja = 0;  // 1 when opened beside a shop: sideways, on the shop's layer, with the shop's button

    // The icon that opened it, while it exists.
    ob_item_icon_parent* icon() const;

protected:
    void build() override;
    void unbuild() override;

private:
    void navigate();
    void place_cursor();
    void draw_content(const ob_item_icon_parent& icon) const;
    void draw_picture_block(const ob_item_icon_parent& icon) const;
    void draw_equipment_block(const ob_item_icon_parent& icon) const;
    void draw_mission_block(const ob_item_icon_parent& icon) const;
};

// Opens a window at (x, y) for the calling icon and shows the icon's item in every item window.
ob_janela_item_desc* janela_create_item_desc(ob_item_icon_parent& item, double x, double y, double lv,
                                             double lv_max, double xp, double atri_base);

}  // namespace game
