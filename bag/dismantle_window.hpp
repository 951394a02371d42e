#pragma once
// The dismantle window over the item window: confirming turns the opened piece into upgrade fragments of its
// main attribute, of a rank that follows the piece's, round(lv / 2 + 1) of them.
#include <string>

#include "items/item_definition.hpp"
#include "platform/gfx/sprites.hpp"
#include "bag/choice_buttons.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The fragments a piece at level lv gives: which (no_kind for a piece without a main attribute) and how many.
struct DismantleYield {
    platform::KindId fragment = platform::no_kind;
    int fragment_rank = 1;
    double count = 0;
};
DismantleYield dismantle_yield(const ItemDefinition& def, double lv);

// An item's own picture (its icon kind's name with "sp_" for "ob_"), and a material's name from the material
// name table, for the windows that show items that have no icon on screen.
platform::SpriteId item_picture(platform::KindId key);
std::string material_title(platform::KindId key);

class ob_janela_item_desmontar : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    ob_janela_item_desmontar();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // Takes the opened piece out, puts its fragments in with their toast and closes both windows.
    void dismantle();

    double opened_slot = 0;

protected:
    void build() override;
    void unbuild() override;
};

class dismantle_window_button : public choice_button {
public:
    explicit dismantle_window_button(bool confirms = false)
        : choice_button(confirms, confirms ? "Confirmar" : "Cancelar") {}
    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;

protected:
    void act() override;
    void draw_overlay() const override;
};
class ob_janela_desmontar_confirmar : public dismantle_window_button {
public:
    ob_janela_desmontar_confirmar() : dismantle_window_button(true) {}
};
class ob_janela_desmontar_botao_cancel : public dismantle_window_button {
public:
    ob_janela_desmontar_botao_cancel() : dismantle_window_button(false) {}
};

void register_dismantle_window_kinds(platform::KindRegistry& reg);

}  // namespace game
