#pragma once
// The mission panels at the left edge of the play screen: one per hunt mission, with its title, a kill bar and
// the count, turning into "Missão Completa" when the target is reached. Five slots from the top; a panel that
// goes lets the others close up one frame later.
#include "core/base_kinds.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_JANELA_MISSAO_HUD_FIELDS(F) \
    F(double, missao_id, 0)            \
    F(double, timer, 600)

class ob_janela_missao_hud : public ob_render {
public:
    GAME_FIELDS(ob_janela_missao_hud, ob_render, OB_JANELA_MISSAO_HUD_FIELDS)

    static constexpr int timer_reslot = 0;
    static constexpr int shown_frames = 600;
    static constexpr int max_slots = 5;
    static constexpr double slot_height = 60;

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    int pos_id = 1;  // its slot, from the top
    int expandir = 0;
    int missao_completa = 0;
    int som_toca = 0;
    double angle = 0;
    int voltar = 0;
};

// The hunt's picture (missions 2 to 15); no_sprite for any other index.
platform::SpriteId mission_hud_picture(double missao_id);

// A panel for the hunt on the layer "HUD" at the view's top-left.
ob_janela_missao_hud* open_mission_hud(double missao_id);
// The delivered hunt's panel goes.
void remove_mission_hud(int missao_id);

void register_mission_hud_kind(platform::KindRegistry& reg);

}  // namespace game
