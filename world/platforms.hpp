#pragma once
// The second region's platforms: the trembling one-way platform and the moving-platform placeholder.
#include "core/ground.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// A one-way platform that bobs while it is solid, so the player sees it will hold him.
#define OB_STAGE_2_PLATAFORMA_FIELDS(F) F(int, tremer, 0)
class ob_stage_2_plataforma : public ob_chao_medio {
public:
    GAME_FIELDS(ob_stage_2_plataforma, ob_chao_medio, OB_STAGE_2_PLATAFORMA_FIELDS)
    void on_begin_step() override;
    void on_draw() override;
};

// Stand-in for a moving platform that never came: it only removes itself a moment after the room starts.
class ob_stage_2_plataforma_mov : public platform::Instance {
public:
    static constexpr int life_frames = 20;
    void on_create() override { set_timer(0, life_frames); }
    void on_alarm(int n) override;
};

void register_platform_kinds(platform::KindRegistry& reg);

}  // namespace game
