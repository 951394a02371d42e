#pragma once
// A craft order's icon: the smith's orders turn two materials and a fee into a piece of equipment. At each
// creation it counts its materials in the bag and draws the piece it will give; it lights up while the bag holds
// both materials in the quantities needed. The craft itself (fee, animation, rewards) is the craft button's.
#include <string>
#include <vector>

#include "items/craft_order_table.hpp"
#include "items/item_mission.hpp"
#include "platform/gfx/sprites.hpp"

namespace game {

// One entry of an order's product list: a piece at the rank of this creation, and its kind.
struct CraftProduct {
    platform::KindId item = platform::no_kind;
    std::string kind;
};

// item_mate_1_quant_max, item_mate_2_quant_max: how many of each material the order needs. item_mate_1_name,
// item_mate_2_name: the materials' source names (shown through text()). item_rec_1_name, item_rec_2_name: the
// labels of the two reward lines. equip_sorteado: the entry of equip drawn (from 1).
#define OB_ITEM_CRAFT_ORDER_FIELDS(F)        \
    F(double, item_mate_1_quant_max, 0)      \
    F(double, item_mate_2_quant_max, 0)      \
    F(std::string, item_mate_1_name, "")     \
    F(std::string, item_mate_2_name, "")     \
    F(std::string, item_rec_1_name, "")      \
    F(std::string, item_rec_2_name, "")      \
    F(double, equip_sorteado, 0)

// The materials and their bag counts are ItemMissionFields' item_mate_1, item_mate_2, item_mate_1_quant and
// item_mate_2_quant; the rewards are its item_rec[0] (the experience, its amount reckoned when the craft ends)
// and item_rec[1] (the product: key, quantity 1, kind, picture, frame). The fee and the rank are the
// definition's item_compra and rank.
class ob_item_craft_order : public ob_item_missao_icon {
public:
    GAME_FIELDS(ob_item_craft_order, ob_item_missao_icon, OB_ITEM_CRAFT_ORDER_FIELDS)

    platform::SpriteId item_mate_1_sp = platform::no_sprite, item_mate_2_sp = platform::no_sprite;
    std::vector<CraftProduct> equip;  // this creation's product list, part 1 first

    void on_create() override;
    void on_step() override;

    // The order's row; every icon of this class has one.
    const CraftOrderRow& row() const { return *row_; }

private:
    const CraftOrderRow* row_ = nullptr;
};

// The row of an order's definition; nullptr for any other key or name.
const CraftOrderRow* craft_order_row(platform::KindId key);
const CraftOrderRow* craft_order_row(std::string_view name);
// The orders the smith draws her row from, in table order.
std::vector<platform::KindId> craft_order_pool();

// The rank the order's product is drawn at: a rank-1 order's is 1; rank R's is R one time in three, else R - 1.
int draw_craft_product_rank(const CraftOrderRow& order);

// The experience a finished craft gives: 4 % of what the next level needs, rounded, at that moment.
double craft_experience_reward();
// True when crafting the order leaves room for its product in a full bag: taking a material empties its
// entry, or the product goes into no container (the bag order's position). The craft button asks it before
// refusing a full bag.
bool craft_frees_a_place(const ob_item_craft_order& order);
// True while the icon is an order whose materials are held and that is not crafted yet (the bag order lights
// whenever its materials are held): its highlight and badge show.
bool craft_order_lit(const ob_item_icon_parent& icon);

}  // namespace game
