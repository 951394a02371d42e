#pragma once
// The window every camp shop is: it opens at the top (input layer 1, the play screen hidden, play not paused)
// growing from a tenth of its height, lays out item icons on a grid of five columns, walks the shared cursor
// over that grid and down onto the store shortcut with the arrows or the d-pad, keeps the item window docked beside the grid and closes on
// cancel, by its title-bar close button or the back key. While any shop exists, item windows open sideways and
// keep the layer, and item icons open their window when the cursor reaches them.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "items/item_icon.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_menu_loja_parent : public menu_window {
public:
    static constexpr std::array<double, 5> column_x{104, 191, 278, 365, 452};
    static constexpr int columns = static_cast<int>(column_x.size());
    static constexpr double dock_x = 519, dock_y = 63;  // the item window's place from the shop's corner
    static constexpr double cursor_half = 25;
    static constexpr int cancel_delay = 4;
    static constexpr double close_dx = 10, close_dy = 8;
    static constexpr double shortcut_dx = 60, shortcut_dy = 500;  // the store shortcut, under the rows
    // Built by its stock step instead of by its own opening.
    static constexpr int built_by_stock_step = 0;

    // The parent kind itself: one row, built on the next frame.
    ob_menu_loja_parent();

    void on_create() override;
    void on_step() override;
    void on_draw_begin() override;  // docks the item window
    void on_draw() override;

    // The icon shown at a grid place, or null.
    ob_item_icon_parent* icon_at(int column, int row) const;
    int rows() const { return static_cast<int>(row_y_.size()); }
    // Takes down what build() made (the item window, the icons, the close button, the cursor); the window stays.
    void clear_contents();

protected:
    // build_delay 0 waits for a stock step to set timer 0.
    ob_menu_loja_parent(int build_delay, std::span<const double> row_y);

    // What a shop shows at each place, row by row: an empty key makes no icon; materials show level 0.
    struct Slot {
        platform::KindId key = platform::no_kind;
        double lv = 1;
        bool bought = false;
    };
    virtual std::vector<Slot> stock() const { return {}; }
    // The heading and the labels over the rows, as shown (translated), and the money the shop shows.
    struct Look {
        std::string title;
        std::vector<std::string> row_labels;
        bool crystals = false;
    };
    virtual Look look() const { return {}; }

    void build() override;    // close button, icons, cursor on the first place, the first icon's window
    void unbuild() override;  // item window, icons (their buttons and marker go with the item window)

private:
    void grid_input();
    bool on_shortcut() const;  // the cursor stands below the rows
    void place_cursor();
    void close_item_window();  // with its buttons and sold marker
    bool reward_window_open() const;
    void draw_texts();

    std::span<const double> row_y_;
    bool waits_for_stock_ = false;
    std::vector<platform::InstanceId> icons_;  // row by row, noone for an empty place
};

// The shop's own close: as its cancel does, 4 frames later, unless already on its way.
void close_shop_soon(ob_menu_loja_parent& shop);

}  // namespace game
