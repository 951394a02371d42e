#pragma once
// The purchase overlay: dims the view over the bag's shop while the store carries out a purchase, and hands
// the outcome on. Whatever the outcome, the shop gets its input layer back as the overlay goes.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/services/store.hpp"

namespace game {

class ob_compra_iap : public ob_render {
public:
    static constexpr double picture_speed = 0.15;
    static constexpr double dim_alpha = 0.5;

    void on_create() override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;

    int iap_id = 0;             // the store product being bought
    int cancelando_compra = 0;  // 1 once the purchase was cancelled or failed

private:
    void end(const platform::PurchaseResult& result);
    bool started_ = false;
};

}  // namespace game
