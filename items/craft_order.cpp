/*
 * Sets up a craft order when its icon is created and works out at each step whether its materials
 * are held. Creation reads the order's row, counts both materials in the bag, then fills two
 * rewards: experience, and either a bag place or one piece drawn from the metal or cloth list. The
 * other functions answer questions about an order, such as its row, the rank to draw, the room
 * that paying frees and whether it is lit. They read the bag without changing it.
 */
#include "items/craft_order.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/drops_table.hpp"
#include "items/item_data.hpp"
#include "items/item_pictures.hpp"
#include "items/item_select.hpp"
#include "items/pickups_rewards.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The reward texts in on_create spell out 33% and +4% as literals, so they must change together
// with these two constants.
constexpr double product_rank_chance = 33;
constexpr double experience_percent = 4;
// One fixed picture on the product line: the piece is drawn anew at each creation, so it shows none of them.
constexpr std::string_view product_picture = "sp_item_rec_equip_icon";

std::string rank_frame(int rank) { return "sp_item_icon_fundo_r" + std::to_string(rank); }

std::string material_name(platform::KindId key) {
    const ItemDefinition* d = item_definition(key);
    const auto& names = global.item_mate_name;
    if (!d || d->item_id < 0 || static_cast<std::size_t>(d->item_id) >= names.size()) return " ";
    return names[static_cast<std::size_t>(d->item_id)];
}

platform::SpriteId picture_of(platform::KindId key) {
    const ItemDefinition* d = item_definition(key);
    return d ? fx::sprite(item_picture_name(d->name)) : platform::no_sprite;
}

const CraftProductList* product_list(const CraftOrderRow& order) {
    const CraftOrderTable& t = item_data().craft_orders;
    switch (order.products) {
        case CraftProducts::metal: return &t.metal;
        case CraftProducts::cloth: return &t.cloth;
        case CraftProducts::bag_capacity: return nullptr;
    }
    return nullptr;
}

std::vector<CraftProduct> products_at(const CraftProductList& list, int rank) {
    std::vector<CraftProduct> out;
    // part_1 goes in first, so its pieces form the front of the result; on_create depends on this
    // when it limits the draw to that part.
    for (const auto* part : {&list.part_1, &list.part_2})
        for (const CraftFamily& f : *part) out.push_back({item_key_named(piece_definition_name(f.piece, rank)), f.kind});
    return out;
}

// The first bag entry holding the key, which a removal takes from; nullptr when none does.
const BagSlot* first_entry_of(platform::KindId key) {
    for (std::size_t i = 1; i <= bag_capacity(); ++i)
        if (global.item[i].item == key) return &global.item[i];
    return nullptr;
}

// The removal empties an entry when less than 1 would remain in it.
bool taking_empties_entry(platform::KindId key, double quant) {
    // Asks in advance what the bag's removal would do: with 5 held, a need of 4 leaves 1 and frees
    // nothing, while a need of 5 empties the entry.
    const BagSlot* e = first_entry_of(key);
    return e && !is_empty_item_key(key) && !(e->quant > 1 && e->quant - quant >= 1);
}

}  // namespace

const CraftOrderRow* craft_order_row(std::string_view name) {
    for (const CraftOrderRow& r : item_data().craft_orders.orders)
        if (r.name == name) return &r;
    return nullptr;
}

const CraftOrderRow* craft_order_row(platform::KindId key) {
    const ItemDefinition* d = item_definition(key);
    return d ? craft_order_row(d->name) : nullptr;
}

std::vector<platform::KindId> craft_order_pool() {
    std::vector<platform::KindId> pool;
    for (const CraftOrderRow& r : item_data().craft_orders.orders)
        if (r.in_pool) pool.push_back(item_key_named(r.name));
    return pool;
}

int draw_craft_product_rank(const CraftOrderRow& order) {
    // Rank 1 has no lower rank to fall to. A rank 3 order gives rank 3 with a 33 percent chance
    // and rank 2 otherwise.
    if (order.rank <= 1) return 1;
    return chance(product_rank_chance) ? order.rank : order.rank - 1;
}

double craft_experience_reward() { return por(global.hero_xp_max, experience_percent); }

bool craft_frees_a_place(const ob_item_craft_order& order) {
    // A capacity reward puts no item in the bag; for a piece, one entry emptied by either material
    // is enough.
    if (order.row().products == CraftProducts::bag_capacity) return true;
    return taking_empties_entry(order.item_mate_1, order.item_mate_1_quant_max) ||
           taking_empties_entry(order.item_mate_2, order.item_mate_2_quant_max);
}

bool craft_order_lit(const ob_item_icon_parent& icon) {
    const auto* order = dynamic_cast<const ob_item_craft_order*>(&icon);
    if (!order || order->missao_completa != 1) return false;
    return order->comprado == 0 || order->row().products == CraftProducts::bag_capacity;
}

void ob_item_craft_order::on_create() {
    ob_item_missao_icon::on_create();
    // The base creation may have ended this icon, and nothing below should be set up for a dead
    // instance.
    if (!alive()) return;
    // register_item_kinds picks this class only for names that have an order row, so the lookup
    // finds one.
    row_ = craft_order_row(def().key);
    const CraftOrderRow& r = *row_;
    item_mate_1 = item_key_named(r.materials[0].name);
    item_mate_2 = item_key_named(r.materials[1].name);
    item_mate_1_quant_max = r.materials[0].needed;
    item_mate_2_quant_max = r.materials[1].needed;
    item_mate_1_sp = picture_of(item_mate_1);
    item_mate_2_sp = picture_of(item_mate_2);
    item_mate_1_name = material_name(item_mate_1);
    item_mate_2_name = material_name(item_mate_2);
    item_mate_1_quant = sc_inv_item_quant_check(item_mate_1);
    item_mate_2_quant = sc_inv_item_quant_check(item_mate_2);

    item_rec[0] = {platform::kind<ob_item_rec_exp>(), 0, "rec", fx::sprite("sp_item_rec_exp_icon"),
                   fx::sprite(rank_frame(1))};
    item_rec_1_name = "+4% " + text("Experiência");

    const CraftProductList* list = product_list(r);
    if (!list) {
        item_rec[1] = {platform::kind<ob_item_rec_bagslot>(), 1, "rec", fx::sprite("sp_item_rec_bagslot_icon"),
                       fx::sprite(rank_frame(1))};
        item_rec_2_name = text("+1 de capacidade da mochila.");
        return;
    }
    equip = products_at(*list, draw_craft_product_rank(r));
    // The second part is in the list from the start, but drawn from only after the second region's briefing.
    const std::size_t open = global.cena[2] != 0 ? equip.size() : list->part_1.size();
    // The bound passed is the last index: with 6 open pieces it is 5, for a position from 0 to 5.
    // equip_sorteado stores the same draw counted from 1.
    const auto drawn = static_cast<std::size_t>(world().random().integer(static_cast<std::int64_t>(open) - 1));
    equip_sorteado = static_cast<double>(drawn + 1);
    // The frame shows the order's own rank even when the piece drawn is one rank lower.
    item_rec[1] = {equip[drawn].item, 1, equip[drawn].kind, fx::sprite(product_picture), fx::sprite(rank_frame(r.rank))};
    item_rec_2_name = "33% " + text("chance de obter") + " " + text(item_rank_word(r.rank));
}

void ob_item_craft_order::on_step() {
    ob_item_missao_icon::on_step();
    if (!alive()) return;
    // Judged anew each step, so the order stops being complete if a quantity falls below its need.
    missao_completa = item_mate_1_quant >= item_mate_1_quant_max && item_mate_2_quant >= item_mate_2_quant_max;
}

}  // namespace game
