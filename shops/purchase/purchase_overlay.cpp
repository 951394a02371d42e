#include "shops/purchase/purchase_overlay.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/view_fill.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/store.hpp"
#include "shops/purchase/store_delivery.hpp"

namespace game {
namespace {

const platform::SpriteName waiting_picture{"sp_load_icon"};

}  // namespace

void ob_compra_iap::on_create() {
    sprite_index = waiting_picture.find(world().sprites());
    image_speed = picture_speed;
}

// The layer goes back to the shop before a delivery's window opens, so that window returns to the shop too.
void ob_compra_iap::end(const platform::PurchaseResult& result) {
    const bool paid = result.outcome == platform::PurchaseOutcome::finished;
    if (!paid) cancelando_compra = 1;
    global.menu_layer = menu_layer::top;
    if (paid) deliver_paid_purchase(result.transaction, result.product);
    world().destroy(*this);
}

// The purchase starts on the first step, once the creator has set the product.
void ob_compra_iap::on_step() {
    platform::Store& store = platform::store();
    if (!started_) {
        started_ = true;
        if (!store.start_purchase(iap_id)) end({platform::PurchaseOutcome::failed, iap_id, {}});
        return;
    }
    store.tick();
    if (const std::optional<platform::PurchaseResult> result = store.poll()) end(*result);
}

void ob_compra_iap::on_draw_begin() {
    const platform::View& v = world().view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_compra_iap::on_draw() {
    draw_self();
    fill_view(platform::c_black, dim_alpha);
}

}  // namespace game
