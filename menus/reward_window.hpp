#pragma once
// The reward windows: every reward that is not picked up in the world reaches the player through one. The
// window shows up to four rewards under "Recebido", stores them one frame after it opens, can be dismissed 60
// frames later and, when it closes, lets its opener go on (menus/reward_followups.hpp). The mission reward
// window pays out a delivered hunt under a growing "Missão Completa".
//
// Timers: 0 the grant (the window's build), 2 the close, 3 the stars, 4 closable.
#include <array>
#include <span>
#include <vector>

#include "items/item_services.hpp"
#include "items/storage.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_window.hpp"
#include "menus/reward_followups.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The family item icons look for: while one of its members exists they take no press.
class ob_janela_recompensa_parent : public menu_window {
public:
    static constexpr int timer_close_now = 2;
    static constexpr int timer_stars = 3;
    static constexpr int timer_closable = 4;
    static constexpr int closable_after = 60;
    static constexpr int stars_every = 10;
    static constexpr int sparkles = 30;
    static constexpr double offset_x = 266, offset_y = 197;  // from the view's top-left
    static constexpr double reward_y = 79;
    static constexpr double draw_depth = -9990;

    explicit ob_janela_recompensa_parent(double layer = menu_layer::reward);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_global_left_pressed() override;
    void on_draw() override;

    std::array<RewardEntry, 4> items{};
    int item_quant = 0;
    int pode_fechar = 0;
    double rot = 0;
    double brilho_tela = 1;
    // The reward icons it made, in reward order (noone for a reward that made none).
    std::vector<platform::InstanceId> icons;
    // Where each reward went when it was stored.
    std::vector<RewardPlace> places;

protected:
    void build() override;
    virtual void grant() {}
    virtual void close_now() {}
    // The window's own pictures under the reward icons.
    virtual void draw_reward_places() {}
    // Makes the reward's icon at window-relative (x, y); pseudo-items' icons grant by themselves.
    void add_icon(const RewardEntry& entry, double x);
    void destroy_icons();

private:
    bool closes_on_input() const;
    void ask_close();
};

// The reward window (layer 15): shows and stores entries 1 to item_quant.
class ob_janela_recompensa : public ob_janela_recompensa_parent {
public:
    ob_janela_recompensa();

    platform::KindId alvo = platform::no_kind;  // the opener's kind, whose follow-up runs on closing

protected:
    void grant() override;
    void close_now() override;
};

// The mission reward window (layer 50): experience, crystals, the skill book and gold, always four.
class ob_janela_recompensa_missao : public ob_janela_recompensa_parent {
public:
    static constexpr double title_dx = 250, title_dy = -70;
    ob_janela_recompensa_missao();
    void on_create() override;

protected:
    void grant() override;
    void close_now() override;
    void draw_reward_places() override;

private:
    platform::InstanceId title_ = platform::noone;
};

// The white rank frame that flashes where a reward appears.
class ob_effect_item_recompensa : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// The mission window's growing, fading-in title.
class ob_missao_complete_title : public ob_render {
public:
    void on_step() override;
    void on_draw() override;
    double scale = 0.1;
    double alpha = 0;
};

// The window-relative x of each of `count` rewards, 88 px apart around 246; empty for a count outside 1 to 4.
std::span<const double> reward_x_positions(int count);

// The items' ways in (items/item_services.hpp).
void open_reward_window(platform::Instance& source, std::span<const RewardEntry> entries);
// The same for an opener that no longer stands (a store delivery after its overlay is gone); it returns the window.
ob_janela_recompensa* open_reward_window(platform::KindId opener, std::span<const RewardEntry> entries);
void open_mission_reward_window(const std::array<RewardEntry, 4>& entries);

}  // namespace game
