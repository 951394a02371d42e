// Cutscene mode and its kit: the two switches, the letterbox bars, the walk-out and walk-in of a loading exit,
// the delayed facing flip and the skip button, with what each draws over the screen.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "platform/runtime/world.hpp"
#include "play/load_room.hpp"
#include "play/room_change.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/support/test_world.hpp"

using game::HeroState;

namespace {

using game::global;
using platform::Color;
using platform::Instance;
using test_support::TestWorld;

// The null renderer, keeping the filled rectangles of the last frame.
class RectRecorder final : public platform::Renderer {
public:
    // Filled rectangles stay in the order they were drawn, so the back of the list is what lies on
    // top; the bar tests rely on that.
    struct Fill {
        double x1, y1, x2, y2;
        Color colour;
        double alpha;
    };
    std::vector<Fill> fills;

    void set_logical_size(int w, int h) override { inner_->set_logical_size(w, h); }
    int logical_width() const override { return inner_->logical_width(); }
    int logical_height() const override { return inner_->logical_height(); }
    void begin_frame(Color clear) override {
        // Without this the list would grow over frames, and a check such as "two grey rectangles"
        // would count old frames too.
        fills.clear();
        inner_->begin_frame(clear);
    }
    void end_frame() override { inner_->end_frame(); }
    platform::TextureId load_texture(const std::string& path, int frames) override {
        return inner_->load_texture(path, frames);
    }
    void free_texture(platform::TextureId id) override { inner_->free_texture(id); }
    platform::TextSize texture_size(platform::TextureId id) const override { return inner_->texture_size(id); }
    void flush_texture_cache() override { inner_->flush_texture_cache(); }
    void set_texture_filtering(bool on) override { inner_->set_texture_filtering(on); }
    // Sprites, like gradients, circles, lines, text and surfaces below, leave no trace here, so
    // the colour searches can match nothing but filled rectangles.
    void draw_texture_frame(platform::TextureId, int, int, int, double, double, double, double, double, double,
                            double, Color, double) override {}
    void draw_texture_silhouette(platform::TextureId, int, int, int, double, double, double, double, double, double,
                                 Color, double) override {}
    void draw_rect(double x1, double y1, double x2, double y2, Color colour, double alpha, bool outline) override {
        // An outline covers no area, so it must not be taken for a bar or a veil.
        if (!outline) fills.push_back({x1, y1, x2, y2, colour, alpha});
    }
    void draw_rect_gradient(double, double, double, double, Color, Color, Color, Color, double) override {}
    void draw_circle(double, double, double, Color, double, bool) override {}
    void draw_line(double, double, double, double, double, Color, double) override {}
    void set_blend_mode(platform::BlendMode mode) override { inner_->set_blend_mode(mode); }
    platform::FontId load_font(const std::string& path, int face, int size) override {
        return inner_->load_font(path, face, size);
    }
    platform::TextSize measure_text(platform::FontId font, const std::string& text) override {
        return inner_->measure_text(font, text);
    }
    void draw_text_line(platform::FontId, const std::string&, double, double, double, double, double, Color, Color,
                        double) override {}
    platform::SurfaceId create_surface(int w, int h) override { return inner_->create_surface(w, h); }
    void free_surface(platform::SurfaceId id) override { inner_->free_surface(id); }
    void set_target(platform::SurfaceId id) override { inner_->set_target(id); }
    void reset_target() override { inner_->reset_target(); }
    void clear_target(Color colour, double alpha) override { inner_->clear_target(colour, alpha); }
    void draw_surface(platform::SurfaceId, double, double, double, double, Color, double) override {}
    bool save_screenshot(const std::string&) override { return false; }

    // Colour alone decides, not alpha: a rectangle drawn fully transparent still counts.
    int count(Color colour) const {
        int n = 0;
        for (const Fill& f : fills) n += f.colour == colour;
        return n;
    }
    // The pointer reaches into the list and goes stale with the next frame. It is null when the
    // colour was not drawn, so a test that reads through it without asking first needs that
    // rectangle to be there.
    const Fill* first(Color colour) const {
        for (const Fill& f : fills)
            if (f.colour == colour) return &f;
        return nullptr;
    }

private:
    // Sizes, textures, fonts and surfaces are answered by the null renderer, so code under test
    // gets consistent ids and measures without a window.
    std::unique_ptr<platform::Renderer> inner_ = platform::make_null_renderer();
};

// What the kit needs of the hero: a state, an x speed it moves by, a facing.
class SceneHero : public game::HeroBody {
public:
    // There is no friction and no collision, so distance is speed times frames: 5 a frame for 80
    // frames is 400, which the walk-in test measures.
    void on_step() override { x += xvel; }
};

// A scene with a skip step, counting the frames until it runs.
class SkippableScene : public game::ob_cenas_parent {
public:
    // The -1 stands until the skip step has run, since a real frame count cannot be negative.
    int frames = 0, skipped_at = -1;
    void on_step() override { ++frames; }
    void on_alarm(int n) override {
        // Alarm 3 matches the step number the skip tests hand to the button; another alarm would
        // leave the mark unset.
        if (n == 3) skipped_at = frames;
    }
};


void register_scene_test_kinds(platform::KindRegistry& reg) {
    reg.add<SceneHero, game::ob_render>("test_scene_hero");
    reg.add<SkippableScene, game::ob_cenas_parent>("test_skippable_scene");
}

// Tests recognise the bars by this exact colour, so it has to equal the one the bars are drawn in.
constexpr Color bar_grey = platform::make_color_rgb(44, 44, 44);

// Every test starts in the empty room "ro_scene" with a persistent hero standing on the ground,
// and reads results from the globals, the live instances and the rectangles of the last frame.
class CutsceneKit : public testing::Test {
protected:
    // Declared before the test world on purpose: members are destroyed in reverse order, and the
    // world keeps a raw pointer to this renderer, so the renderer has to go last.
    std::unique_ptr<RectRecorder> screen = std::make_unique<RectRecorder>();
    TestWorld tw{register_scene_test_kinds};
    // Not owned here: the world creates the hero, and the pointer is good until a test destroys
    // it.
    SceneHero* hero = nullptr;

    void SetUp() override {
        // The same world as the test world's, drawing into the recorder.
        tw.world = std::make_unique<platform::World>(
            tw.kinds, tw.sprites, platform::Backends{screen.get(), tw.audio.get(), &tw.clock, &tw.device});
        tw.world->set_room_order(game::load_room_order(GAME_DATA_DIR));
        // Rooms held in memory win over rooms of the same name on disk. The map is searched at the
        // time of the call, so rooms added further down are found as well.
        tw.world->set_room_source([this](const std::string& name) -> std::optional<platform::RoomData> {
            if (auto it = tw.memory_rooms.find(name); it != tw.memory_rooms.end()) return it->second;
            return game::load_room(GAME_DATA_DIR, name);
        });
        // The skip button needs a picture with a size to be hit: 150 by 50 with its origin at the
        // top left. Standing at x 840 it spans 840 to 990, so a tap at 860 lands on it and one at
        // 100 does not.
        tw.sprites.declare("sp_cutscene_botao_skip", 1, 150, 50, 0, 0);
        tw.memory_rooms["ro_startup"] = TestWorld::empty_room("ro_startup");
        for (const char* name : {"ro_scene", "ro_next", "ro_load_stage_1_lobby"})
            tw.memory_rooms[name] = TestWorld::empty_room(name);
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_scene"));
        // The kit finds the hero through this kind, so it must name the test's own class before a
        // switch is called.
        global.hero = platform::kind<SceneHero>();
        hero = tw.world->create<SceneHero>(300, 400, "Instances");
        // The hero has to outlive a change of room, as the bars and walk-out tests leave
        // "ro_scene".
        hero->persistent = true;
        // On the ground by default; the walk-out test sets 1 to hold its exit back.
        global.hero_noar = 0;
    }
    // Steps until the room is `room`; the number of frames, or -1 after `limit`.
    int frames_to_room(const std::string& room, int limit = 300) {
        for (int n = 1; n <= limit; ++n) {
            tw.frames(1);
            if (tw.world->room() == room) return n;
        }
        return -1;
    }
    // Looked up afresh on each call, because bars are removed and made anew; null when there is
    // none.
    const game::ob_faixa_up_cutscene* upper() const { return tw.world->first<game::ob_faixa_up_cutscene>(); }
    const game::ob_faixa_donw_cutscene* lower() const { return tw.world->first<game::ob_faixa_donw_cutscene>(); }
};

// ---- The switches --------------------------------------------------------------------------------------------

TEST_F(CutsceneKit, StartTakesPlayAwayAndEndGivesItBack) {
    global.menu_tela = 1;
    global.menu_layer = 0;
    global.hero_especial = 1;
    hero->xvel = 7;
    game::sc_cutscene_start();
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.menu_tela, 0);
    EXPECT_EQ(global.menu_layer, 1);
    EXPECT_EQ(global.hero_especial, 0);
    EXPECT_EQ(hero->xvel, 0);
    EXPECT_EQ(hero->state, HeroState::cutscene);

    Instance* play = tw.world->create(game::kind_named("ob_partida_control"), 0, 0, "HUD");
    ASSERT_NE(play, nullptr);
    // The timer is switched off first, so the 5 read at the end can only come from ending the
    // mode. No frame is stepped in between, so the value has not begun to count down.
    play->set_timer(5, -1);
    // Puts a button up for the end of the mode to take away; it belongs to no scene.
    game::sc_cutscene_skip(platform::noone, 3, 1);
    global.menu_layer = 50;  // a window under the scene used its own layer
    // Start zeroes the speed but end must leave it alone, so a value of 3 set in between has to
    // survive.
    hero->xvel = 3;
    game::sc_cutscene_end();
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(hero->state, HeroState::move);
    EXPECT_EQ(hero->xvel, 3);
    // The camera goes back to following the hero's kind, with no single instance pinned.
    EXPECT_EQ(global.camera_alvo.kind, global.hero);
    EXPECT_EQ(global.camera_alvo.instance, platform::noone);
    EXPECT_FALSE(tw.world->exists<game::ob_cutscene_botao_skip>());
    EXPECT_EQ(play->alarm[5], 5);
    tw.world->destroy(*play);
}

// The hero walks out of the room in this variant, so his speed has to stay. It shares with the
// ordinary start the mode flag and the menu switch, but puts the hero in the move state, even from
// a dash.
TEST_F(CutsceneKit, WalkOutStartLeavesLayerSpecialAndSpeedAlone) {
    global.menu_tela = 1;
    global.menu_layer = 4;
    global.hero_especial = 1;
    hero->xvel = 16;
    hero->state = HeroState::dash;
    game::sc_cutscene_start_warp_load();
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.menu_tela, 0);
    EXPECT_EQ(global.menu_layer, 4);
    EXPECT_EQ(global.hero_especial, 1);
    EXPECT_EQ(hero->xvel, 16);
    EXPECT_EQ(hero->state, HeroState::move);
}

// Each switch must check for a hero before touching one. Two starts followed by one end also show
// that starts made without a scene do not add up.
TEST_F(CutsceneKit, SwitchesWorkWithoutAHero) {
    tw.world->destroy(*hero);
    tw.frames(1);
    game::sc_cutscene_start();
    game::sc_cutscene_start_warp_load();
    game::sc_cutscene_end();
    EXPECT_EQ(global.cutscene, 0);
}

// The mode gives back the layer that was in force when it came on: a scene under an open window leaves the window
// its input.
TEST_F(CutsceneKit, EndGivesBackTheLayerInForceWhenTheModeCameOn) {
    // The start is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
    struct Case {
        const char* what;
        double layer_before;
        void (*start)();
        double given_back;
    };
    // In the last row the layer already reads 1 when the mode comes on, so recording it would give
    // back the wrong value. The caller passes the earlier layer, 0, instead.
    const Case cases[] = {
        {"from play", 0, [] { game::sc_cutscene_start(); }, 0},
        {"under a window", 2, [] { game::sc_cutscene_start(); }, 2},
        {"after a talk took the layer itself", 1, [] { game::sc_cutscene_start_from_layer(0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.menu_layer = c.layer_before;
        c.start();
        EXPECT_EQ(global.menu_layer, 1);
        // The layer is 1 by now. Were it recorded again, the first row would end on 1 instead of 0
        // and the second on 1 instead of 2.
        game::sc_cutscene_start();  // a second start while on changes nothing to give back
        game::sc_cutscene_end();
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.menu_layer, c.given_back);
    }
}

// A scene inside another ends its own part only; the outermost's end gives play back.
TEST_F(CutsceneKit, NestedScenesEndOnlyWithTheOutermost) {
    auto scene = [&] { return tw.world->create<SkippableScene>(0, 0, "Instances"); };
    struct Case {
        const char* what;
        // Gets both scenes, so a row can end either of them; the outer one has already started the
        // mode.
        std::function<void(Instance& outer, Instance& inner)> inside;  // runs after the outer start
        bool on_after_inside;
    };
    // The first three rows show that an end coming from anyone but the holding scene leaves the
    // mode on. The last shows the reverse: the holder's end switches it off even though the inner
    // scene never ended its own part.
    const Case cases[] = {
        {"a nested scene ends", [](Instance&, Instance& inner) {
             game::sc_cutscene_start(inner);
             game::sc_cutscene_end(inner);
         }, true},
        {"a plain start and end inside", [](Instance&, Instance&) {
             game::sc_cutscene_start();
             game::sc_cutscene_end();
         }, true},
        {"a window under the scene closes", [](Instance&, Instance&) { game::sc_cutscene_end(); }, true},
        {"the outer scene ends under the inner", [](Instance& outer, Instance& inner) {
             game::sc_cutscene_start(inner);
             game::sc_cutscene_end(outer);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.menu_layer = 0;
        Instance* outer = scene();
        Instance* inner = scene();
        game::sc_cutscene_start(*outer);
        c.inside(*outer, *inner);
        EXPECT_EQ(global.cutscene, c.on_after_inside ? 1 : 0);
        EXPECT_EQ(global.menu_layer, c.on_after_inside ? 1 : 0);
        // In the last row the outer scene has already ended, so this is a second end, which must
        // change nothing: flag and layer stay 0.
        game::sc_cutscene_end(*outer);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.menu_layer, 0);
        EXPECT_EQ(hero->state, HeroState::move);
        tw.world->destroy(*outer);
        tw.world->destroy(*inner);
        // Both scenes are gone and a frame has passed before the next row, so no hold of this row
        // reaches into it.
        tw.frames(1);
    }
}

// A hold never outlives what it is for: the flag written off directly, or an outer scene that is gone.
TEST_F(CutsceneKit, AHoldEndsWithTheFlagOrItsScene) {
    Instance* outer = tw.world->create<SkippableScene>(0, 0, "Instances");
    game::sc_cutscene_start(*outer);
    global.cutscene = 0;  // a release step writes the flag itself
    // The frame gives the hold a chance to see the flag at 0 and let go. If it stayed, the plain
    // end below would be taken for one inside the outer scene, and the mode would remain on.
    tw.frames(1);
    global.cutscene = 1;  // and a pit fall later sets it again, ending it with a plain end
    game::sc_cutscene_end();
    EXPECT_EQ(global.cutscene, 0);

    Instance* inner = tw.world->create<SkippableScene>(0, 0, "Instances");
    game::sc_cutscene_start(*outer);
    game::sc_cutscene_start(*inner);
    tw.world->destroy(*outer);
    tw.frames(1);
    // The inner scene's end would normally leave the mode on, but with the outer scene destroyed
    // nobody else is left to end it.
    game::sc_cutscene_end(*inner);
    EXPECT_EQ(global.cutscene, 0) << "the outer scene went without ending the mode";
    tw.frames(1);
    EXPECT_FALSE(tw.world->exists<game::ob_cutscene_hold>());
}

// ---- Letterbox bars ------------------------------------------------------------------------------------------

TEST_F(CutsceneKit, BarsShowAtFullHeightAndLeaveFifteenFramesAfterTheEnd) {
    game::sc_cutscene_start();
    // The bars exist after this frame; the drawing is checked after the next one.
    tw.frames(1);
    ASSERT_NE(upper(), nullptr);
    ASSERT_NE(lower(), nullptr);
    tw.frames(1);
    // The upper bar is the first grey rectangle and the lower one the last rectangle of the whole
    // frame, so nothing filled covers it. Both are 30 high on a screen 1024 by 576: 0 to 30, and
    // 546 to 576.
    const RectRecorder::Fill* top = screen->first(bar_grey);
    ASSERT_EQ(screen->count(bar_grey), 2);
    EXPECT_EQ(top->y1, 0);
    EXPECT_EQ(top->y2, 30);
    EXPECT_EQ(top->x2, 1024);
    EXPECT_EQ(screen->fills.back().colour, bar_grey);
    EXPECT_EQ(screen->fills.back().y1, 546);
    EXPECT_EQ(screen->fills.back().y2, 576);

    // Leaving, each bar gives up 2 pixels a frame. The first frame leaves 28 of 30, the fourteenth
    // leaves 2 so the bar still exists, and the fifteenth reaches 30 and removes it.
    game::sc_cutscene_end();
    tw.frames(1);
    EXPECT_EQ(upper()->abrir, -2);
    EXPECT_EQ(screen->first(bar_grey)->y2, 28);
    EXPECT_EQ(screen->fills.back().y1, 548);
    tw.frames(13);
    EXPECT_NE(upper(), nullptr);
    tw.frames(1);
    EXPECT_EQ(upper(), nullptr);
    EXPECT_EQ(lower(), nullptr);
}

// A scene that starts while the bars of the last one are still leaving keeps them at the height they reached.
TEST_F(CutsceneKit, SceneStartedWhileBarsLeaveKeepsThemWhereTheyAre) {
    game::sc_cutscene_start();
    tw.frames(1);
    // The id is kept rather than the pointer, so the later check tells the same bar from a new one
    // in its place.
    const platform::InstanceId first_bar = upper()->id();
    game::sc_cutscene_end();
    // Five frames of leaving bring the offset to -10. Ten frames of the new scene must neither
    // move it on nor reopen it, so after the next end 20 pixels remain: 9 frames leave 2, the
    // tenth removes the bar.
    tw.frames(5);
    game::sc_cutscene_start();
    tw.frames(10);
    ASSERT_NE(upper(), nullptr);
    EXPECT_EQ(upper()->id(), first_bar);
    EXPECT_EQ(upper()->abrir, -10);
    game::sc_cutscene_end();
    tw.frames(9);
    EXPECT_NE(upper(), nullptr);
    tw.frames(1);
    EXPECT_EQ(upper(), nullptr);
}

TEST_F(CutsceneKit, SceneStartedDuringTheSpecialShowsBarsFromTheNextFrame) {
    // The flag is written directly, as it stands during the special, and the special holds the
    // bars back. The real start clears the special, which is what lets them appear a frame later.
    global.cutscene = 1;
    global.hero_especial = 1;
    tw.frames(3);
    EXPECT_EQ(upper(), nullptr);
    game::sc_cutscene_start();
    tw.frames(1);
    EXPECT_NE(upper(), nullptr);
}

TEST_F(CutsceneKit, BarsAreNotDrawnInALoadingRoomOrOverTheDeathBody) {
    game::sc_cutscene_start();
    tw.frames(2);
    ASSERT_EQ(screen->count(bar_grey), 2);
    // Loading hides the bars without ending the mode, and so does the death body below; once both
    // are gone, the two bars are drawn again with no new start.
    global.load = 1;
    tw.frames(1);
    EXPECT_EQ(screen->count(bar_grey), 0);
    global.load = 0;
    Instance* body = tw.world->create(game::kind_named("ob_hero_morte"), 300, 400, "Instances");
    tw.frames(1);
    EXPECT_EQ(screen->count(bar_grey), 0);
    tw.world->destroy(*body);
    tw.frames(1);
    EXPECT_EQ(screen->count(bar_grey), 2);
}

TEST_F(CutsceneKit, BarsEndWithTheirRoomAndComeBackInTheNextWhileTheModeIsOn) {
    game::sc_cutscene_start();
    tw.frames(1);
    // The new room must have a bar of its own, so the ids differ, and it opens at full height with
    // offset 0 instead of sliding in.
    const platform::InstanceId old_bar = upper()->id();
    ASSERT_TRUE(tw.enter("ro_next"));
    tw.frames(1);
    ASSERT_NE(upper(), nullptr);
    EXPECT_NE(upper()->id(), old_bar);
    EXPECT_EQ(upper()->abrir, 0);
}

// ---- Walk-out and walk-in ------------------------------------------------------------------------------------

TEST_F(CutsceneKit, WalkOutWaitsForTheGroundThenCommitsTheRoomChange) {
    // Two rooms are in play: the loading room is entered first, and the real destination has to be
    // copied into the end-of-load variable. That starts as "ro_title" so the copy can be seen.
    global.prox_room = "ro_next";
    global.prox_load_room = "ro_load_stage_1_lobby";
    global.load_room_end = "ro_title";
    global.hero_noar = 1;  // touched the exit in mid-air
    hero->image_xscale = -1;
    auto* walk = tw.world->create<game::ob_cutscene_warp_load_in>(200, 200, "MENU");
    EXPECT_EQ(global.cutscene, 1);
    // In the air the hero already walks the way he faces, at 5 a frame, but the veil does not
    // start, however long he falls.
    tw.frames(30);
    EXPECT_EQ(walk->alpha, 0);
    EXPECT_EQ(hero->xvel, -5);
    EXPECT_EQ(global.cutscene_warp_load, 0);

    global.hero_noar = 0;
    // On the ground the veil gains 0.01 a frame, so 19 frames draw it at 0.19. The twentieth is
    // the one that commits, and the check just before it proves nothing happens early.
    tw.frames(19);
    EXPECT_EQ(global.cutscene_warp_load, 0);
    EXPECT_FALSE(tw.world->exists<game::ob_trans_room_in>());
    EXPECT_NEAR(screen->first(platform::c_white)->alpha, 0.19, 1e-9);
    tw.frames(1);
    EXPECT_EQ(global.cutscene_warp_load, 1);
    EXPECT_EQ(global.load_room_end, "ro_next");
    EXPECT_TRUE(tw.world->exists<game::ob_trans_room_in>());
    // The walk-out goes on running after it has committed, and must not start another fade in the
    // following frames.
    tw.frames(5);
    EXPECT_EQ(tw.world->count(platform::kind<game::ob_trans_room_in>()), 1);
    EXPECT_GT(frames_to_room("ro_load_stage_1_lobby"), 0);
}

TEST_F(CutsceneKit, WalkOutMakesNoSecondFade) {
    global.prox_room = "ro_next";
    global.prox_load_room = "";
    game::start_room_fade();
    tw.world->create<game::ob_cutscene_warp_load_in>(200, 200, "MENU");
    // Past the twentieth frame, where the walk-out would make its fade, so the count of 1 shows it
    // found the one already running.
    tw.frames(25);
    EXPECT_EQ(tw.world->count(platform::kind<game::ob_trans_room_in>()), 1);
}

// A facing of 0 in the direction field means the exit gave none. The last two fields are what is
// expected: the hero's facing after the walk has begun, and the mode flag once it is over.
struct WalkInCase {
    const char* name;
    double cutscene_dir;
    double start_facing;
    bool camp_controller;
    double facing_after;
    double mode_after;
};

// Test failures then show the case's name; without it the framework would print the raw bytes of
// the struct.
void PrintTo(const WalkInCase& c, std::ostream* os) { *os << c.name; }

class WalkIn : public CutsceneKit, public testing::WithParamInterface<WalkInCase> {};

TEST_P(WalkIn, WalksInBehindAClearingVeilThenStops) {
    const WalkInCase& c = GetParam();
    global.prox_room = "ro_scene";
    // The state a finished walk-out leaves behind: the warp flag set and the mode on, which the
    // walk-in has to clear up.
    global.cutscene_warp_load = 1;
    global.cutscene_dir = c.cutscene_dir;
    hero->image_xscale = c.start_facing;
    game::sc_cutscene_start_warp_load();
    if (c.camp_controller) tw.world->create(game::kind_named("ob_mainmenu_control"), 0, 0, "MENU_3");
    const double start_x = hero->x;
    auto* walk = tw.world->create<game::ob_cutscene_warp_load_out>(200, 100, "MENU");
    // Half of the walk: the veil stands at 0.6 and the hero moves at 5 in the direction he faces.
    tw.frames(40);
    EXPECT_NEAR(walk->alpha, 0.6, 1e-9);
    EXPECT_EQ(hero->image_xscale, c.facing_after);
    EXPECT_EQ(hero->xvel, 5 * c.facing_after);
    tw.frames(40);
    EXPECT_FALSE(tw.world->exists<game::ob_cutscene_warp_load_out>());
    EXPECT_EQ(hero->xvel, 0);
    // Eighty frames at 5 give 400 pixels; the margin of 10 allows for two frames more or less at
    // either end.
    EXPECT_NEAR(hero->x - start_x, 400 * c.facing_after, 10);
    EXPECT_EQ(global.cutscene_warp_load, 0);
    EXPECT_EQ(global.cutscene, c.mode_after);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, WalkIn,
    testing::Values(WalkInCase{"facing right", 1, -1, false, 1, 0}, WalkInCase{"facing left", -1, 1, false, -1, 0},
                    // The camp-arrival controller ends the mode itself a little later.
                    WalkInCase{"at the camp", 1, 1, true, 1, 1},
                    // An exit without an arrival facing keeps the hero's own.
                    WalkInCase{"no facing given", 0, -1, false, -1, 0}),
    [](const testing::TestParamInfo<WalkInCase>& param) {
        // Test names may not contain blanks, so "facing right" becomes "facing_right".
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// ---- Facing flip ---------------------------------------------------------------------------------------------

TEST_F(CutsceneKit, FacingFlipTurnsItsTargetWhenItsTimeComes) {
    auto* other = tw.world->create<SceneHero>(500, 400, "Instances");
    struct Case {
        const char* name;
        game::SceneTarget target;
        int frames;
        // The frame in which the turn must be seen. It equals the delay, except that a delay of 0
        // still takes one frame.
        int turns_after;
    };
    const Case cases[] = {
        {"one instance", {hero->id(), platform::no_kind}, 35, 35},
        {"every instance of a kind", {platform::noone, platform::kind<SceneHero>()}, 40, 40},
        {"no delay given", {hero->id(), platform::no_kind}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are turned back first, since the row before may have left them at -1.
        hero->image_xscale = other->image_xscale = 1;
        game::sc_cutscene_image_xscale(*hero, c.target, c.frames, -1);
        // Checked on both sides of the due frame, so turning one frame early fails as well as one
        // late. For the row without a delay this steps no frame at all.
        tw.frames(c.turns_after - 1);
        EXPECT_EQ(hero->image_xscale, 1);
        tw.frames(1);
        EXPECT_EQ(hero->image_xscale, -1);
        // The second hero stays as he is when the target is one instance and turns too when the
        // target is their whole kind.
        EXPECT_EQ(other->image_xscale, c.target.kind == platform::no_kind ? 1 : -1);
        EXPECT_FALSE(tw.world->exists<game::ob_charge_xscale>());
    }
    // A target gone by then is not turned, and the flip still goes.
    game::sc_cutscene_image_xscale(*hero, {other->id(), platform::no_kind}, 5, 1);
    // Destroyed while the flip is still counting down, so the target id no longer leads to an
    // instance when the time comes.
    tw.world->destroy(*other);
    tw.frames(6);
    EXPECT_FALSE(tw.world->exists<game::ob_charge_xscale>());
}

// ---- Skip button ---------------------------------------------------------------------------------------------

class SkipButton : public CutsceneKit {
protected:
    SkippableScene* scene = nullptr;
    // The base has to run first: it makes the world, the room and the hero that the scene and the
    // start below need.
    void SetUp() override {
        CutsceneKit::SetUp();
        scene = tw.world->create<SkippableScene>(2000, 300, "Instances");
        game::sc_cutscene_start();
        tw.frames(1);  // the bars
    }
    // A tap takes two frames, one with the finger down and one with it lifted, and tests that
    // count frames have to allow for both.
    void tap(double x, double y) {
        platform::InputEvent down{platform::InputEvent::Type::touch_down};
        down.x = x;
        down.y = y;
        tw.world->input().push(down);
        tw.frames(1);
        platform::InputEvent up = down;
        up.type = platform::InputEvent::Type::touch_up;
        tw.world->input().push(up);
        tw.frames(1);
    }
    game::ob_cutscene_botao_skip* button() { return tw.world->first<game::ob_cutscene_botao_skip>(); }
};

TEST_F(SkipButton, StandsInFrontOfTheBarAndOnlyOnce) {
    game::sc_cutscene_skip(scene->id(), 3, 12);
    // The second request differs in all its arguments, so the scene id checked below shows that
    // the first button was kept unchanged, not replaced.
    game::sc_cutscene_skip(platform::noone, 1, 1);
    EXPECT_EQ(tw.world->count(platform::kind<game::ob_cutscene_botao_skip>()), 1);
    EXPECT_EQ(button()->cena_skip, scene->id());
    // A lower depth is drawn in front, so one less than the bar's puts the button over it.
    EXPECT_EQ(button()->depth, upper()->depth - 1);
    // Made 27 pixels to the right of its place, it stands at 840 after one frame.
    EXPECT_EQ(button()->x, 867);
    tw.frames(1);
    EXPECT_EQ(button()->x, 840);
}

TEST_F(SkipButton, PressBlackensTheScreenSkipsUnderItAndClears) {
    game::sc_cutscene_skip(scene->id(), 3, 12);
    tw.frames(1);
    tap(100, 20);  // beside the button
    EXPECT_EQ(button()->tela_preta, 0);
    // The scene counts its own steps and the tap runs two frames, so its counter will be two
    // higher once the finger is lifted.
    const int pressed_at = scene->frames + 2;  // the frame of the release
    tap(860, 20);
    EXPECT_EQ(button()->tela_preta, 1);
    EXPECT_EQ(global.cutscene_skip, 1);
    // Thirty frames after the release the screen is already fully black, while the scene's skip
    // step comes at about 34, so the jump happens unseen.
    tw.frames(30);
    EXPECT_EQ(screen->first(platform::c_black)->alpha, 1);  // drawn fully black
    tw.frames(10);
    EXPECT_EQ(global.t_cont, 12);
    EXPECT_NEAR(scene->skipped_at - pressed_at, 34, 1);
    // Sixty frames after the release the button is still there, now clearing; 75 frames after it,
    // the button has removed itself.
    tw.frames(20);
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->sumir, 1);
    tw.frames(15);
    EXPECT_EQ(button(), nullptr);
}

// The scene may be gone when the press takes effect: the screen does not stay black.
TEST_F(SkipButton, VeilClearsWhenTheSceneIsAlreadyGone) {
    game::sc_cutscene_skip(scene->id(), 3, 12);
    tw.frames(1);
    tap(860, 20);
    // Destroyed after the press but before the skip step is due, so there is no scene left to hand
    // it to.
    tw.world->destroy(*scene);
    // Longer than the 75 frames a normal skip takes, so a veil still up by now would be stuck.
    tw.frames(80);
    EXPECT_EQ(button(), nullptr);
    // The step number 12 is not written when there is no scene to go on with it.
    EXPECT_EQ(global.t_cont, 1);
}

}  // namespace
