/*
 * Shows gold, crystals, experience, ad coins and bag slots as item icons and pays them out through
 * the icon's own events. Registration stores each kind's key in a static table of definitions,
 * which an icon searches at creation to describe itself. take_as_reward marks an icon as paying;
 * some kinds then pay from a timer and the others from on_destroy, with granted_ keeping the
 * payment single.
 */
#include "items/pickups_rewards.hpp"

#include <array>
#include <string_view>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "items/bag.hpp"
#include "items/pickups_hooks.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr platform::Color outline_colour = platform::make_color_rgb(33, 33, 50);
constexpr double outline_size = 1.2;
constexpr double amount_dx = 32, amount_dy = 14;

struct RewardKind {
    std::string_view name, sprite;
};
// In registration order; the definitions below follow it.
constexpr std::array<RewardKind, 5> reward_kinds{{
    {"ob_item_rec_gold", "sp_item_rec_gold_icon"},
    {"ob_item_rec_cristal", "sp_item_rec_cristal_icon"},
    {"ob_item_rec_exp", "sp_item_rec_exp_icon"},
    {"ob_item_rec_ad_coin", "sp_item_rec_ad_coin_icon"},
    {"ob_item_rec_bagslot", "sp_item_rec_bagslot_icon"},
}};

// The five definitions, keyed by the registry that registered them last.
std::array<ItemDefinition, reward_kinds.size()>& definitions() {
    // The fixed parts are filled once, at first use; the keys are written later, by add_reward.
    static std::array<ItemDefinition, reward_kinds.size()> defs = [] {
        std::array<ItemDefinition, reward_kinds.size()> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].name = std::string(reward_kinds[i].name);
            out[i].type = "rec";
            out[i].rank = 1;
            out[i].lv_max = 0;
        }
        return out;
    }();
    return defs;
}

template <class T>
void add_reward(platform::KindRegistry& reg, std::size_t i) {
    // The index must be the row that holds T's own name, as 2 does for ob_item_rec_exp; otherwise
    // the type would be registered under another reward's name and picture.
    definitions()[i].key = reg.add<T, ob_item_rec_parent>(std::string(reward_kinds[i].name))
                               .sprite(std::string(reward_kinds[i].sprite))
                               .id();
}

// Makes a new toast for each grant, unlike count_into_gain_toast, which first looks for a live one
// to add to.
void gain_toast(Currency c, const platform::Instance& at, double amount) {
    if (auto* made = filled(pickup_hooks().gain_toast_new, "items: gain_toast_new")) made(c, at.x, at.y, amount);
}

}  // namespace

void ob_item_rec_parent::on_create() {
    if (const ItemDefinition* d = reward_item_definition(kind())) use_definition(*d);
    // Set after use_definition, so these zeros stand whatever the definition brought.
    lv = 0;
    xp = 0;
    atri_base = 0;
    menu_layer = global.menu_layer;
}

void ob_item_rec_parent::take_as_reward() {
    reward_icon_ = true;
    // The grant reads quant_draw when the timer fires, one frame on, so an amount set after this
    // call but within the frame still counts.
    if (grants_at_creation()) set_timer(timer_grant, 1);
}

// A pseudo-item only follows its window; none of an item icon's hints or presses apply.
void ob_item_rec_parent::on_step() {
    // For gold, crystals and the bag slot this removal is also the moment of payment, through
    // on_destroy.
    if (icon_destroy == 1) world().destroy(*this);
}

void ob_item_rec_parent::on_alarm(int n) {
    if (n == timer_grant && reward_icon_ && !granted_) {
        granted_ = true;
        grant();
    }
}

void ob_item_rec_parent::on_destroy() {
    // Kinds that grant at creation leave here whether or not their timer has fired; the timer is
    // their only way to pay.
    if (!reward_icon_ || grants_at_creation() || granted_) return;
    // Set before the call, so anything grant() sets off finds the icon already paid.
    granted_ = true;
    grant();
}

platform::SpriteId ob_item_rec_parent::background() const { return fx::sprite("sp_item_icon_fundo_r3"); }

void ob_item_rec_parent::on_draw() {
    draw_sprite_ext(background(), 0, x, y, 1, 1, 0, platform::c_white, image_alpha);
    draw_self();
    // The text settings are shared by all drawing, so they are saved here and put back after the
    // amount is drawn.
    const DrawState saved = draw_state;
    draw_set_font(static_cast<platform::FontId>(global.font_medium));
    draw_set_halign(platform::HAlign::right);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    // With right alignment the number ends 32 px right of the icon's x and grows to the left as it
    // gets longer.
    draw_text_outline_ext(x + amount_dx, y + amount_dy, string_thousands(quant_draw), outline_size, outline_colour);
    draw_state = saved;
}

void ob_item_rec_gold::grant() {
    global.gold += quant_draw;
    gain_toast(Currency::gold, *this, quant_draw);
}

void ob_item_rec_cristal::grant() {
    global.cristal += quant_draw;
    gain_toast(Currency::cristal, *this, quant_draw);
}

void ob_item_rec_exp::grant() { global.hero_xp += quant_draw; }

void ob_item_rec_ad_coin::grant() { global.ad_coin += quant_draw; }

void ob_item_rec_bagslot::grant() { raise_bag_capacity(); }

void register_reward_item_kinds(platform::KindRegistry& reg) {
    // The parent comes first because the five kinds below are registered as its children; their
    // indices follow the rows of reward_kinds.
    reg.add<ob_item_rec_parent, ob_item_icon_parent>("ob_item_rec_parent").not_nameable();
    add_reward<ob_item_rec_gold>(reg, 0);
    add_reward<ob_item_rec_cristal>(reg, 1);
    add_reward<ob_item_rec_exp>(reg, 2);
    add_reward<ob_item_rec_ad_coin>(reg, 3);
    add_reward<ob_item_rec_bagslot>(reg, 4);
}

const ItemDefinition* reward_item_definition(platform::KindId key) {
    // Turned away before the search, so the empty key can never match a definition whose key is
    // not filled in yet.
    if (key == platform::no_kind) return nullptr;
    for (const ItemDefinition& d : definitions())
        if (d.key == key) return &d;
    return nullptr;
}

}  // namespace game
