#pragma once
// The store's restock run, made by the shop screen when it opens: five steps 10 frames apart check the video
// shop's, the daily offers' and the featured pack's clocks, draw new stock where a wait has passed, then ask the
// screen to fill its first page, and the run removes itself.
#include "core/base_kinds.hpp"

namespace game {

class ob_menubag_aba_loja_iap : public ob_render {
public:
    static constexpr int step_gap = 10;
    static constexpr int first_step_after = 1;  // the run starts the frame after the screen opens
    static constexpr int screen_fill_after = 10;

    void on_create() override;
    void on_alarm(int n) override;
};

// The current time from the device clock (the headless clock follows the frames).
void refresh_current_time();

// One step each; true when it drew new stock.
bool restock_video_shop();
// Offers due: the new start and the draw together, so a screen closed in between loses no period.
bool restock_daily_offers();
bool restock_featured_pack();

}  // namespace game
