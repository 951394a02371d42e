#pragma once
// The combine window over the item window: a material's recipe (some of itself and some of a second material
// make a third), refused when the bag lacks an ingredient or would have no room for the result; confirming
// hands the work to a three-frame animation behind a black screen.
#include "bag/choice_buttons.hpp"
#include "items/item_definition.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// What the bag holds of the recipe's three items, read once at the opening.
struct CombineHeld {
    double first = 0, second = 0, result = 0;
};
struct CombineCheck {
    bool sem_slot = false;      // after the ingredients go, the result would need an entry the bag lacks
    bool sem_material = false;  // an ingredient is short
    bool first_short = false, second_short = false;
};
CombineCheck combine_check(const ItemRecipe& recipe, const CombineHeld& held, double item_slot,
                           double item_slot_max);

class ob_janela_item_combinar : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    ob_janela_item_combinar();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // "Confirmar": the refusal toast, or the animation and the close of both windows.
    void confirm();

    platform::KindId item_1 = platform::no_kind;
    ItemRecipe recipe;
    CombineHeld held;
    CombineCheck check;

protected:
    void build() override;
    void unbuild() override;
};

class combine_window_button : public choice_button {
public:
    explicit combine_window_button(bool confirms = false)
        : choice_button(confirms, confirms ? "Confirmar" : "Cancelar") {}
    void on_create() override;

protected:
    void act() override;
};
class ob_janela_combinar_confirmar : public combine_window_button {
public:
    ob_janela_combinar_confirmar() : combine_window_button(true) {}
};
class ob_janela_combinar_botao_cancel : public combine_window_button {
public:
    ob_janela_combinar_botao_cancel() : combine_window_button(false) {}
};

// The black three frames: the ingredients go, then the result comes with its toast, then the bag has the input.
class ob_item_combina_animacao : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    platform::KindId item_1 = platform::no_kind;
    ItemRecipe recipe;
    int frame = 0;
};

void register_combine_window_kinds(platform::KindRegistry& reg);

}  // namespace game
