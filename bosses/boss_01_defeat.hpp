#pragma once
// The first boss's defeat: the victory is recorded, the boss is knocked into the air, drops back tired, speaks,
// charges and leaps away; then the portal closes in a white glare, the companion comes back and the hero walks
// off into the first region's camp, where the arrival saves.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

inline constexpr const char* boss_01_achievement = "Zozez the warrior of another dimension";
inline constexpr double boss_01_victory_xp = 225;

#define OB_CENA_BOS_FINAL_FIELDS(F)      \
    /* 1 while the white flashes run */  \
    F(double, tela_branca, 0)
class ob_cena_bos_final : public ob_cenas_parent {
public:
    static constexpr int timer_move = 0, timer_drop = 1, timer_tired = 2, timer_flash = 3, timer_charge = 4,
                         timer_leap = 5, timer_hand_over = 6;
    // Where the boss drops back, tired, to speak.
    static constexpr double rest_x = 2400, rest_y = 813;
    void on_create() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_cena_bos_final, ob_cenas_parent, OB_CENA_BOS_FINAL_FIELDS)
};

#define OB_CENA_PORTAL_DESTRUINDO_FIELDS(F) \
    /* 1 while the portal shakes */         \
    F(double, terremoto, 1)                 \
    /* the white veil; never clamped */     \
    F(double, alpha, 0)
class ob_cena_portal_destruindo : public ob_cenas_parent {
public:
    static constexpr int timer_quake_end = 0, timer_companion = 1, timer_companion_stops = 2, timer_walk_out = 3,
                         timer_hand_over = 4;
    static constexpr double veil_rise = 0.002, veil_fall = 0.004;
    static constexpr double camp_x = 382, camp_y = 832;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_portal_destruindo, ob_cenas_parent, OB_CENA_PORTAL_DESTRUINDO_FIELDS)

private:
    // The companion that comes running back; the one the portal threw off on a first visit is another.
    platform::InstanceId companion_ = platform::noone;
};

void register_boss_01_defeat_kinds(platform::KindRegistry& reg);

}  // namespace game
