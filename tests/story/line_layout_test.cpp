// Every line the story shows, in every language, stays inside the box it is shown in: the dialogue balloon, the
// companion's comment, the tutorial windows and the touch balloons, each drawn by its own object with the fonts
// of its language. A line running past its picture's edge, into the next text or onto the continue button
// fails with the language and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/boss_01_lines.hpp"
#include "core/draw_text.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "people/camp_people.hpp"
#include "people/captain_talks.hpp"
#include "people/talk_lines.hpp"
#include "people/tutorials.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/prologue_lines.hpp"
#include "scenes/region_2_talk.hpp"
#include "story/companion_comment.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/picture_checking_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::Instance;
using platform::World;
using test_support::PictureCheckingRenderer;

// How far inside its picture's edge a text keeps.
constexpr double margin = 6;

// Corners with x1 <= x2 and y1 <= y2, y growing downwards. The three tests differ in strictness:
// `inside` accepts shared edges, `overlaps` needs a common area, and `collides` needs a deep
// vertical overlap.
struct Rect {
    double x1, y1, x2, y2;
    bool inside(const Rect& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
    // Strict comparisons, so a text ending at y 300 does not overlap a button that begins at y
    // 300.
    bool overlaps(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    // Lines of one block may share a little of their fonts' height; one line over another shares more.
    bool collides(const Rect& o) const {
        const double shared = std::min(y2, o.y2) - std::max(y1, o.y1);
        return x1 < o.x2 && o.x1 < x2 && shared > std::min(y2 - y1, o.y2 - o.y1) / 2;
    }
};

// Every Portuguese source the dialogue balloon shows.
std::vector<std::string> dialogue_sources() {
    // Holds its own copies of the texts. Their order matters: the balloon test pairs each source
    // with a speaker name by position.
    std::vector<std::string> out;
    // Empty lines are dropped because `expect_within` fails when a frame draws no text.
    auto add = [&](std::string_view s) {
        if (!s.empty()) out.emplace_back(s);
    };
    for (const auto& talk : {game::opening_lines(), game::camp_talk_lines()})
        for (const game::PrologueLine& l : talk) add(l.line);
    // Steps count from 1 and the last one is included; a step without a line is passed over.
    for (int step = 1; step <= game::boss_01_last_step; ++step)
        if (const auto l = game::boss_01_line(step)) add(l->line);
    const game::CaptainTalks& captain = game::captain_talks();
    for (const auto& steps : {captain.after_crystal, captain.briefing})
        for (const game::TalkStep& s : steps) add(s.line);
    for (const std::string_view l : captain.camp_lines) add(l);
    for (const game::CampPersonTalk* person : {&game::dadu_talk(), &game::rovor_talk(), &game::radiru_talk()}) {
        for (const game::TalkStep& s : person->first_meeting) add(s.line);
        for (const std::string_view l : person->later_lines) add(l);
    }
    namespace r2 = game::region_2;
    // `line` is tested before it is added because it may be null, and lines flagged as
    // untranslated are left out.
    for (const auto& talk : {r2::appearance_talk(), r2::briefing_talk(), r2::trainer_talk(), r2::barrier_talk()})
        for (const r2::TalkStep& s : talk)
            if (s.line && !s.untranslated) add(s.line);
    return out;
}

// The companion's comments, as the scenes and the crystal raise them.
const char* const comment_sources[] = {
    game::battle_start_comment,
    "Venha comigo! Vamos destruir o cristal!",
    "Volte e fale com o capitão!",
};

// The longest speaker labels.
const char* const speaker_names[] = {"Capitão", "Radiru", "Rovor", "Riza", "Dadu", "?????"};

// `tw` owns the renderer and `screen` only points into it, so `screen` is valid only as long as
// `tw` lives.
struct LayoutCheck : testing::Test {
    PictureCheckingRenderer* screen = nullptr;
    std::unique_ptr<test_support::TestWorld> tw;

    void SetUp() override {
        auto r = std::make_unique<PictureCheckingRenderer>();
        // The pointer has to be taken here: once `r` is moved into the world it is null.
        screen = r.get();
        tw = std::make_unique<test_support::TestWorld>(std::function<void(platform::KindRegistry&)>{}, 1,
                                                       std::move(r));
        // The room must be in `memory_rooms` before `start` asks for it by name.
        tw->memory_rooms["ro_layout_test"] = test_support::TestWorld::empty_room("ro_layout_test");
        ASSERT_TRUE(world().start("ro_layout_test"));
        // With the view at the origin, an instance's room position can be compared directly with
        // the position its text is drawn at.
        world().view().x = world().view().y = 0;
    }
    // The language and its translations are global and outlive the fixture, so without this the
    // last language looped over would leak into later tests.
    void TearDown() override {
        global.linguage = game::language_portuguese;
        game::inittranslations();
    }
    World& world() { return *tw->world; }

    // Takes the sprite's unscaled size, shifted by its origin and shrunk by `margin` on every
    // side. A 400 by 120 sprite with origin (200, 60) at (500, 300) gives (306, 246)-(694, 354).
    Rect picture_of(const Instance& i) const {
        const platform::SpriteInfo& s = tw->world->sprites().info(i.sprite_index);
        const double left = i.x - s.origin_x, top = i.y - s.origin_y;
        return {left + margin, top + margin, left + s.width - margin, top + s.height - margin};
    }
    // Draws one frame and gives the rectangles of the text lines drawn in it.
    std::vector<std::pair<Rect, std::string>> drawn_lines() {
        // Cleared before the step so that the list holds this frame's texts alone. The step is a
        // real one: the objects' timers advance with it.
        screen->drawn_texts.clear();
        world().step_frame();
        std::vector<std::pair<Rect, std::string>> out;
        for (const auto& t : screen->drawn_texts) {
            // Measured at the font's own size and then scaled as drawn, with the text's position
            // taken as its top left corner.
            const double w = game::measure_text(t.font, t.text).w * t.xscale;
            const double h = game::font_line_height(t.font) * t.yscale;
            out.push_back({{t.x, t.y, t.x + w, t.y + h}, t.text});
        }
        return out;
    }
    // Every line drawn lies in `box`, clear of the others and of `keep_out` (whose own label lies inside it).
    void expect_within(const Rect& box, const std::vector<std::pair<Rect, std::string>>& lines,
                       const std::string& what, const Rect* keep_out = nullptr) {
        // Without this, a window that draws no text would pass every check below.
        EXPECT_FALSE(lines.empty()) << what << ": nothing drawn";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& [r, text] = lines[i];
            if (keep_out && r.inside(*keep_out)) continue;  // the button's own label
            EXPECT_TRUE(r.inside(box)) << what << ": \"" << text << "\" leaves its box (" << r.x1 << "," << r.y1
                                       << ")-(" << r.x2 << "," << r.y2 << ")";
            if (keep_out) {
                EXPECT_FALSE(r.overlaps(*keep_out)) << what << ": \"" << text << "\" runs onto the button";
            }
            // Starting after `i` compares each pair once.
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                if (lines[j].second == text) continue;  // an outline draws the same line several times
                EXPECT_FALSE(r.collides(lines[j].first))
                    << what << ": \"" << text << "\" runs into \"" << lines[j].second << "\"";
            }
        }
    }
    template <class Fn>
    void each_language(Fn&& fn) {
        // The language is set before the translations are rebuilt, and both before `fn` looks up
        // any text. A failed ASSERT inside `fn` leaves only that call, so the remaining languages
        // are still checked.
        for (int language = 0; language < game::language_count; ++language) {
            global.linguage = language;
            game::inittranslations();
            SCOPED_TRACE(std::string(game::language_info(language).name));
            fn(std::string(game::language_info(language).name));
        }
    }
};

TEST_F(LayoutCheck, EveryDialogueLineFitsTheBalloon) {
    const std::vector<std::string> sources = dialogue_sources();
    // Guards against the sources coming back empty or nearly so, which would let the loops pass
    // without checking anything.
    ASSERT_GT(sources.size(), 100u);
    Instance* speaker = world().create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
    const platform::SpriteId portrait = world().sprites().find("sp_npc_00_foto");
    each_language([&](const std::string& language) {
        std::size_t i = 0;
        for (const std::string& source : sources) {
            // `i` restarts for each language, so a source keeps the same speaker in all of them.
            // With six names, source 6 gets the first name again.
            const char* name = speaker_names[i++ % std::size(speaker_names)];
            game::sc_balao_fala(*speaker, game::text(name), portrait, 0, game::text(source));
            // Must follow `sc_balao_fala`, which sets up the new line; the one frame drawn then
            // shows the full text instead of its first letters.
            global.texto = global.fala;  // typed out
            auto* balloon = world().first<game::ob_balao_fala>();
            ASSERT_NE(balloon, nullptr);
            expect_within(picture_of(*balloon), drawn_lines(), language + ": " + source);
            // Removed before the next source, so that `first` finds that source's balloon and not
            // this one.
            game::remove_dialogue_balloon();
        }
    });
}

TEST_F(LayoutCheck, EveryCommentFitsItsBalloon) {
    each_language([&](const std::string& language) {
        for (const char* source : comment_sources) {
            game::sc_balao_comentario(game::text(source));
            auto* comment = world().first<game::ob_balao_comentario>();
            ASSERT_NE(comment, nullptr);
            expect_within(picture_of(*comment), drawn_lines(), language + ": " + source);
            // Only one comment may be alive at a time, or `first` could return an earlier one.
            world().destroy(*comment);
        }
    });
}

TEST_F(LayoutCheck, EveryTutorialWindowFitsAboveItsButton) {
    constexpr double windows[] = {game::tutorial_upgrade_stones, game::tutorial_wall_jump, game::tutorial_combat_tip};
    each_language([&](const std::string& language) {
        for (const double id : windows) {
            auto* window = world().create<game::ob_janela_tutorial_vidio>(
                global.wscreen, 0, "Instances",
                [id](Instance& i) { static_cast<game::ob_janela_tutorial_vidio&>(i).tutorial_id = id; });
            ASSERT_NE(window, nullptr);
            // Gives the window time to build itself; its button is looked up only afterwards.
            for (int f = 0; f < 130; ++f) world().step_frame();
            Instance* button = world().find(window->button);
            ASSERT_NE(button, nullptr);
            // This rectangle is shrunk by `margin` too: a text may reach 6 pixels into the
            // button's picture before it counts as running onto it, and the button's label must
            // lie within the shrunk area to be skipped.
            const Rect keep_out = picture_of(*button);
            expect_within(picture_of(*window), drawn_lines(), language + ": window " + std::to_string(int(id)),
                          &keep_out);
            // The window goes last because the picture's id is still read from it.
            world().destroy(*button);
            world().destroy(window->picture);
            world().destroy(*window);
        }
    });
}

// The touch balloons follow one another as each is closed.
TEST_F(LayoutCheck, EveryTouchBalloonFitsItsBox) {
    each_language([&](const std::string& language) {
        // Called once per language; the later balloons come from closing the one before.
        game::sc_balao_tutorial(8, 215, 1, game::text(game::movement_prompt));
        for (int shown = 0; shown < 4; ++shown) {
            auto* balloon = world().first<game::ob_balao_tutorial>();
            ASSERT_NE(balloon, nullptr) << "balloon " << shown + 1;
            expect_within(picture_of(*balloon), drawn_lines(), language + ": balloon " + std::to_string(shown + 1));
            // Lets the balloon reach the age at which it accepts a press; pressed too early, it
            // would stay and the next turn would measure it again.
            for (int f = 0; f < game::ob_balao_tutorial::closable_after; ++f) world().step_frame();
            balloon->on_global_left_pressed();
        }
        // Clears any tutorial window still present, so the next language starts without it.
        world().destroy_all(platform::kind<game::ob_janela_tutorial_vidio>());
    });
}

}  // namespace
