#pragma once
// The save portal's travel windows: the chapters window with one button per world and its exit, and the region
// map that shows a world's exploration map with a marker on every save portal already discovered. Choosing a
// marker hands its destination to the portal's journey.
#include <string>

#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Creates the chapters window at the view's top-left corner on the HUD layer.
void open_chapters_window();

class ob_menu_portalsave_janela : public menu_window {
public:
    static constexpr int build_frames = 10;
    ob_menu_portalsave_janela();
    void on_create() override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;
    void on_destroy() override;

protected:
    void build() override;
    void unbuild() override;
};

class ob_portalsave_sair : public menu_button {
public:
    void act() override;

protected:
    bool accepts_press() const override;
};

// A world button: its number, the source text of its world's name and what a press does.
class ob_portalmap_stage_parent : public menu_button {
public:
    void on_draw() override;
    int mundo_cont = 0;
    std::string stage_name;
    bool locked() const;

protected:
    void act() override {}
    bool accepts_press() const override;
};
class ob_portalmap_stage_1 : public ob_portalmap_stage_parent {
    void act() override;
};
class ob_portalmap_stage_2 : public ob_portalmap_stage_parent {
    void act() override;
};
// Worlds 3 and 4 answer nothing.
class ob_portalmap_stage_3 : public ob_portalmap_stage_parent {
    void act() override;
};
class ob_portalmap_stage_4 : public ob_portalmap_stage_parent {
    void act() override;
};

class ob_portalmap_menu_regiao_map : public menu_window {
public:
    static constexpr int build_frames = 10;
    static constexpr double grow_step = 0.2;
    ob_portalmap_menu_regiao_map();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    int map_id = 0;
    std::string title;
    double scala = 0;

protected:
    void build() override;
    void unbuild() override;

private:
    void move_cursor();
};

// One row of the portal table, chosen by the loading-room rule when the marker was made.
class ob_portalmap_regiao_portais : public menu_button {
public:
    static constexpr int ring_first = 20, ring_every = 60;
    static constexpr int timer_ring = 1;
    void on_create() override;
    void on_alarm(int n) override;
    void act() override;
    int portal = 0;
    std::string portal_room, portal_load_room;
    double portal_x = 0, portal_y = 0;

protected:
    bool accepts_press() const override;
};

// Where the region map's cursor stands for a position: the portal whose marker it marks, kept where it was
// (0) when the rule leaves it there. `discovered` tells whether a portal's marker exists.
struct RegionCursorStep {
    double position;
    int portal;  // the marker the cursor marks, 0 for none
};
// One frame of the cursor rule of `region` after the input moved the position to `position`; `at_portal` is
// the portal the cursor marked before.
RegionCursorStep region_cursor_step(int region, double position, int at_portal, bool (*discovered)(int portal));
// The last position of a region's cursor.
double region_cursor_max(int region);

void register_chapters_window_kinds(platform::KindRegistry& reg);

}  // namespace game
