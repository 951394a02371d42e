#pragma once
// The second boss's defeat: the hero walks to his mark, she speaks her last, bursts in a string of explosions
// behind a white veil and is gone; then something strikes the arena's far wall four times and breaks through:
// the companion, who found the portal. Both run off and the black teleport screen carries them to it. The
// victory is only an achievement; the chapter counts as finished at the ending's notice.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

inline constexpr const char* boss_02_achievement = "Protector of the forest";

// The scenes' black teleport screen, whose timer 2 leaves the arena for the portal's room; its owner fills it.
struct Boss02FollowUps {
    platform::KindId arena_exit_screen = platform::no_kind;
};
Boss02FollowUps& boss_02_follow_ups();
inline constexpr int arena_exit_timer = 2;

#define OB_CENA_BOS_02_FINAL_FIELDS(F)       \
    /* 1 once the hero is sent to his mark */ \
    F(double, para_hero, 0)                  \
    /* blows on the wall so far */           \
    F(double, bate_parede, 0)
class ob_cena_bos_02_final : public ob_cenas_parent {
public:
    static constexpr int timer_explosion = 3, timer_blow = 4, timer_break = 5, timer_companion_stops = 6;
    static constexpr double mark_x = 540, mark_reach = 5, walk_speed = 2;
    static constexpr double wall_scene_x = 76;
    static constexpr int blows = 4, blow_every = 100, break_after = 200, companion_runs = 160;
    static constexpr double dust_x1 = 0, dust_x2 = 110, dust_y1 = 2734, dust_y2 = 2936;
    static constexpr double companion_x = -64, companion_y = 2880;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    GAME_FIELDS(ob_cena_bos_02_final, ob_cenas_parent, OB_CENA_BOS_02_FINAL_FIELDS)

private:
    void dialogue_step();
    void blow();
    void wall_breaks();
    bool sent_off_ = false;
};

#define OB_CENA_BOS_02_EXPLOSAO_FIELDS(F) \
    F(double, alpha, 0)                   \
    /* the glow's angle in degrees */     \
    F(double, rot, 0)                     \
    /* 1 while the veil clears */         \
    F(double, volta, 0)
class ob_cena_bos_02_explosao : public ob_cenas_parent {
public:
    static constexpr int timer_gone = 0, timer_blast = 1, timer_voice = 2;
    static constexpr int gone_at = 400, voice_at = 350, blast_every = 14;
    static constexpr double veil_step = 0.004;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_02_explosao, ob_cenas_parent, OB_CENA_BOS_02_EXPLOSAO_FIELDS)

private:
    void finish();
};

}  // namespace game
