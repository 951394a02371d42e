#pragma once
// Stand-ins for the camp's smith, potion seller and captain until the people themselves come: each stands by
// its shop's place in both camps and, talked to (stand still beside it and press attack), opens its shop.
#include "core/interactive_base.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Which shop a stand-in opens.
enum class CampShop { smith, potions, board };

class camp_shop_stand_in : public ob_interativo_parent {
public:
    explicit camp_shop_stand_in(CampShop shop) : shop_(shop) {}
    void on_alarm(int n) override;

private:
    CampShop shop_;
};

// Opens the shop at the view's top-left corner on the menu layer, unless a shop is open.
void open_camp_shop(CampShop shop);

void register_shop_stand_ins(platform::KindRegistry& reg);

}  // namespace game
