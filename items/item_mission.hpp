#pragma once
// The icon of a mission definition: a craft order, a hunt or the bag order. On creation it copies its entry of
// the mission table; a hunt then marks itself complete every frame once its kills reach the kills needed.
#include <string>

#include "items/item_icon.hpp"
#include "items/item_mission_fields.hpp"

namespace game {

// missao_tipo: "coleta" or "cacada"; missao_objetivo: a hunt's target; missao_hunt, missao_hunt_max: kills so far
// and kills needed; missao_completa: 1 while the mission is done.
#define OB_ITEM_MISSAO_FIELDS(F)            \
    F(std::string, missao_tipo, "")         \
    F(std::string, missao_objetivo, "")     \
    F(double, missao_hunt, 0)               \
    F(double, missao_hunt_max, 0)           \
    F(double, missao_completa, 0)

// Its order materials and hunt rewards (ItemMissionFields) come with the shops.
class ob_item_missao_icon : public ob_item_icon_parent, public ItemMissionFields {
public:
    GAME_FIELDS(ob_item_missao_icon, ob_item_icon_parent, OB_ITEM_MISSAO_FIELDS)

    void on_create() override;
    void on_step() override;
};

}  // namespace game
