#pragma once
// The reward pseudo-items: item keys that a reward window shows as icons but never puts into the bag or the
// storage; each grants its amount (quant_draw) by itself. Gold, crystals and the bag position are granted when
// the window removes the icon; experience and ad coins one frame after the icon is made. Only an icon that a
// reward window made for one of its rewards grants, and only once: any other picture of a pseudo-item (a
// shop tile, a rebuilt grid) is only a picture.
#include "items/item_definition.hpp"
#include "items/item_icon.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_item_rec_parent : public ob_item_icon_parent {
public:
    static constexpr int timer_grant = 11;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_draw() override;

    // Made by a reward window for one of its rewards: this icon grants its amount, once.
    void take_as_reward();
    bool grants_reward() const { return reward_icon_; }

protected:
    // Grants the amount (the family itself grants nothing).
    virtual void grant() {}
    virtual bool grants_at_creation() const { return false; }
    // The picture drawn behind the icon.
    virtual platform::SpriteId background() const;

private:
    bool reward_icon_ = false;
    bool granted_ = false;
};

class ob_item_rec_gold : public ob_item_rec_parent {
protected:
    void grant() override;
    platform::SpriteId background() const override { return sprite_index; }
};
class ob_item_rec_cristal : public ob_item_rec_parent {
protected:
    void grant() override;
};
class ob_item_rec_exp : public ob_item_rec_parent {
protected:
    void grant() override;
    bool grants_at_creation() const override { return true; }
};
class ob_item_rec_ad_coin : public ob_item_rec_parent {
protected:
    void grant() override;
    bool grants_at_creation() const override { return true; }
};
// One bag position more, whatever the amount, never past the bag's table.
class ob_item_rec_bagslot : public ob_item_rec_parent {
protected:
    void grant() override;
    platform::SpriteId background() const override { return sprite_index; }
};

// Registers ob_item_rec_parent and its five children below ob_item_icon_parent (registered first).
void register_reward_item_kinds(platform::KindRegistry& reg);

// The definition of a reward pseudo-item (kind word "rec", rank 1, no attribute); nullptr for any other key.
const ItemDefinition* reward_item_definition(platform::KindId key);

}  // namespace game
