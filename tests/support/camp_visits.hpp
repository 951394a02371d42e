#pragma once
// What the recorded camp visits share: play handed back in the first camp, the save a visit starts from, the
// bag entries of its end state, how their scripted players find a window, an icon or a button and walk a
// window's cursor to it, and the recorder that runs a player through a visit and writes its recording.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag/item_window.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "items/bag_icons.hpp"
#include "items/item_icon.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "save/save_data.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/recorded_runs.hpp"
#include "tests/support/scripted_player.hpp"

namespace test_support {

// The hero walks freely: no menu, no scene.
inline bool hero_in_play() {
    const game::HeroBody* hero = game::the_hero();
    return game::global.menu_layer == game::menu_layer::play && game::global.menu_tela == 1 &&
           game::global.cutscene == 0 && hero && hero->state == game::HeroState::move;
}

// Runs the game until play has begun in the first camp, and a little longer so that it has settled.
inline void wait_for_camp_play(game::Game& game) {
    for (int f = 0; f < 3000 && !(game.world().room() == "ro_stage_1_lobby" && hero_in_play()); ++f) game.step();
    for (int settle = 0; settle < 30; ++settle) game.step();
}

// The save.dat of a continued game once `give` has set up what the visit starts with.
inline std::optional<std::string> camp_visit_save(std::uint64_t seed, const std::string& folder,
                                                  const std::function<void(game::Game&)>& give) {
    ScopedWorkingDirectory workdir(folder);
    HeadlessGame run(HeadlessGame::continued(seed));
    EXPECT_TRUE(run.started) << run.game->start_error();
    if (!run.started) return std::nullopt;
    give(*run.game);
    platform::Instance caller;
    EXPECT_TRUE(game::sc_save_data(caller));
    return platform::working_directory().read_text(game::save_file, game::max_script_save);
}

inline nlohmann::json entries_json(const std::vector<inventory_test::Entry>& entries) {
    nlohmann::json out = nlohmann::json::array();
    for (const inventory_test::Entry& e : entries)
        if (!e.name.empty()) out.push_back({{"item", e.name}, {"quant", e.quant}, {"lv", e.lv}, {"xp", e.xp}});
    return out;
}

// A window that is built and takes the input now.
template <class T>
T* ready(platform::World& w, double layer) {
    T* win = w.first<T>();
    return win && win->texto == 1 && win->fechar == 0 && game::global.menu_layer == layer ? win : nullptr;
}

using IconTest = std::function<bool(const game::ob_item_icon_parent&)>;

inline game::ob_item_icon_parent* icon_where(const IconTest& wanted) {
    game::ob_item_icon_parent* found = nullptr;
    game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
        if (!found && i.icon_destroy == 0 && wanted(i)) found = &i;
    });
    return found;
}
inline IconTest icon_of(const std::string& name, bool worn = false, bool stored = false) {
    const platform::KindId key = inventory_test::key(name);
    return [=](const game::ob_item_icon_parent& i) {
        return i.kind() == key && (i.equipado == 1) == worn && (i.item_armazem == 1) == stored;
    };
}

template <class Button>
Button* button_where(platform::World& w, const std::function<bool(const Button&)>& wanted) {
    Button* found = nullptr;
    w.for_each<Button>([&](Button& b) {
        if (!found && wanted(b)) found = &b;
    });
    return found;
}

// The arrow that brings the cursor toward the target, or confirm once the cursor marks it. Rows first, so that
// a window whose left and right change a value on its first row is left by going down.
inline platform::Key key_toward(platform::World& w, const game::ob_cursor& c, const platform::Instance& target) {
    using platform::Key;
    if (game::cursor_marks(c, target)) return Key::c;
    platform::Rect box;
    if (!w.bbox(target, box)) box = platform::Rect{target.x, target.y, target.x, target.y};
    if (c.y < box.y1) return Key::down;
    if (c.y > box.y2) return Key::up;
    return c.x < box.x1 ? Key::right : Key::left;
}

// A scripted player of the menus, one press at a time: a key is held for a frame, let go, and the menus get a
// few frames to answer before act() chooses the next one.
class PressingPlayer {
public:
    PressingPlayer(platform::World& w, int answer_frames) : w_(w), keys_(w.input()), answer_frames_(answer_frames) {}
    virtual ~PressingPlayer() = default;
    PressingPlayer(const PressingPlayer&) = delete;
    PressingPlayer& operator=(const PressingPlayer&) = delete;

    // Runs before each frame; true once the visit is over.
    bool step() {
        if (held_) {
            keys_.hold(*held_, false);
            held_.reset();
            return false;
        }
        if (wait_ > 0) {
            --wait_;
            return false;
        }
        return act();
    }

protected:
    virtual bool act() = 0;

    // `answer` frames pass after the key is let go before the next one.
    void press(platform::Key k) { press(k, answer_frames_); }
    void press(platform::Key k, int answer) {
        keys_.hold(k, true);
        held_ = k;
        wait_ = answer;
    }
    // Through an item: its icon on the window's grid, then the item window's button.
    template <class Button>
    void use_item(double grid_layer, platform::Instance& grid, const IconTest& icon) {
        if (auto* win = ready<game::ob_janela_item_desc>(w_, game::menu_layer::item_window)) {
            Button* b = button_where<Button>(w_, [](const Button&) { return true; });
            if (game::ob_cursor* c = game::cursor_of(win->id()); c && b) press(key_toward(w_, *c, *b));
            return;
        }
        if (game::global.menu_layer != grid_layer) return;
        game::ob_item_icon_parent* target = icon_where(icon);
        if (game::ob_cursor* c = game::cursor_of(grid.id()); c && target) press(key_toward(w_, *c, *target));
    }
    template <class Button>
    void press_in(platform::Instance& window, const std::function<bool(const Button&)>& wanted) {
        Button* b = button_where<Button>(w_, wanted);
        if (game::ob_cursor* c = game::cursor_of(window.id()); c && b) press(key_toward(w_, *c, *b));
    }

    platform::World& w_;
    ScriptedPlayer keys_;

private:
    int answer_frames_;
    std::optional<platform::Key> held_;
    int wait_ = 0;
};

// A visit recorded from the first camp: `name` is the stem of its working folders, `give` sets up the save it
// starts from.
struct CampVisit {
    std::string name;
    std::string path;  // the recording's file
    std::uint64_t seed = 0;
    std::function<void(game::Game&)> give;
    std::uint64_t max_frames = 20000;
    EndState end_state;
};

// Records the visit: a continued game from its save, the scripted player (made on the run's world) stepped
// before each frame until it is done, 60 frames to settle, and the recording written with the end state it
// reached. `check` looks at the player and the end state before the file is written.
template <class Player>
void record_camp_visit(const CampVisit& visit,
                       const std::function<void(const Player&, const nlohmann::json&)>& check = {}) {
    const std::optional<std::string> save = camp_visit_save(visit.seed, visit.name + "_save", visit.give);
    ASSERT_TRUE(save);
    ScopedWorkingDirectory workdir(visit.name + "_record");
    const game::InputScript begun = recording_from(visit.seed, {}, save);
    const auto run = start_recorded_run(begun);
    ASSERT_TRUE(run->started);
    platform::World& w = run->game->world();
    ASSERT_EQ(w.room(), "ro_stage_1_lobby") << "play did not begin in the camp";
    InputRecorder rec(w, begun);
    Player player(w);
    bool done = false;
    for (; rec.frame < visit.max_frames && !done; ++rec.frame) {
        done = player.step();
        run->game->step();
    }
    for (int settle = 0; settle < 60; ++settle, ++rec.frame) run->game->step();
    rec.script.frames = rec.frame;
    const nlohmann::json end = visit.end_state(w);
    const game::HeroBody* hero = game::the_hero();
    ASSERT_TRUE(done) << "the scripted player stopped at: " << player.stage() << " in " << w.room() << " hero at "
                      << (hero ? hero->x : -1) << "\n" << end.dump();
    if (check) check(player, end);
    write_recording(visit.path, rec.script, end);
}

}  // namespace test_support
