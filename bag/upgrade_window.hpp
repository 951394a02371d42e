#pragma once
// The upgrade window over the item window: fragments of the piece's main attribute are added one at a time,
// the level, xp bar and attribute follow in the preview, and "Aplicar" pays half the xp added in crystals,
// writes the level and xp into the piece and starts the level-up effect; the fragments go when it closes.
#include <array>

#include "items/item_definition.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The preview of an upgrade: what the piece becomes with the xp added so far.
struct UpgradePreview {
    double lv = 1, lv_max = 1, xp = 0, xp_max = 0, atri_base = 0;
    double xp_total = 0;            // added since the window opened
    std::array<int, 3> used{};      // fragments of rank 1..3 added
};
// The preview for a copy at level lv with xp.
UpgradePreview upgrade_preview_of(const ItemDefinition& def, double lv, double xp);
// Adds one fragment of rank 1..3; false (nothing added) at the level cap.
bool upgrade_add_fragment(UpgradePreview& p, int rank);
// One level of the preview, when its xp reaches the next level below the cap; false when none. The attribute
// follows the one rule every icon, the equipment and the totals use.
bool upgrade_preview_level(UpgradePreview& p, const ItemDefinition& def);
// The price in crystals: half the xp added.
double upgrade_price(const UpgradePreview& p);

class ob_janela_item_melhorar : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    static constexpr int timer_success = 2;

    ob_janela_item_melhorar();
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;

    // A fragment of that rank from its add button; the cap's refusal shows as a toast.
    void add_fragment(int rank);
    // "Aplicar": charges, writes the piece and starts the effect, or refuses.
    void apply();

    UpgradePreview preview;
    double atri_base = 0;  // before the upgrade
    std::array<platform::KindId, 3> item_r{platform::no_kind, platform::no_kind, platform::no_kind};
    int comprado = 0;
    bool equipped = false;  // the item window showed its unequip button at the opening

protected:
    void build() override;
    void unbuild() override;

private:
    const ItemDefinition* def() const;
    void navigate();
    void consume_fragments();
};

enum class UpgradeButton { add, apply, cancel };

class upgrade_window_button : public menu_button {
public:
    explicit upgrade_window_button(UpgradeButton role = UpgradeButton::cancel) : role_(role) {}
    void on_create() override;
    void on_draw() override;
    UpgradeButton role() const { return role_; }
    int _id = 0;             // an add button's fragment rank
    double item_quant = 0;   // an add button's fragments left to add

protected:
    void act() override;
    bool accepts_press() const override;

private:
    ob_janela_item_melhorar* window() const;
    UpgradeButton role_;
};

#define BAG_UPGRADE_BUTTON(name, role)                         \
    class name : public upgrade_window_button {                \
    public:                                                    \
        name() : upgrade_window_button(UpgradeButton::role) {} \
    };
BAG_UPGRADE_BUTTON(ob_janela_item_melhorar_mais, add)
BAG_UPGRADE_BUTTON(ob_janela_item_melhorar_aplicar, apply)
BAG_UPGRADE_BUTTON(ob_janela_item_melhorar_cancelar, cancel)
#undef BAG_UPGRADE_BUTTON

void register_upgrade_window_kinds(platform::KindRegistry& reg);

}  // namespace game
