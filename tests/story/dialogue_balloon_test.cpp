// The dialogue balloon: the typewriter counts characters in every language, a tap shows thirty more, the arrow
// hands the talk back to the speaker, the portrait slides in over the dimmed world, and a speaker's table of lines
// ends its talk instead of reading past its last line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/draw_text.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"
#include "play/startup.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::ob_balao_fala;
using game::ob_balao_fala_enter;
using game::ob_balao_fala_npc_foto;

constexpr std::array<game::DialogueLine, 2> two_lines{{
    {"Dadu", platform::SpriteName{"sp_npc_00_foto"}, 1, "Olá!"},
    {"Dadu", platform::SpriteName{"sp_npc_00_foto"}, 2, "Até mais."},
}};

// Speaks the two lines, then ends; counts its steps.
struct TestSpeaker : game::ob_render {
    int steps = 0, ended = 0;
    void on_alarm(int n) override {
        if (n != game::timer_dialogue_step) return;
        ++steps;
        if (!game::say_dialogue_line(*this, two_lines)) {
            game::remove_dialogue_balloon();
            ++ended;
        }
    }
};

void register_speaker(platform::KindRegistry& reg) { reg.add<TestSpeaker, game::ob_render>("test_dialogue_speaker"); }

struct Balloon : testing::Test {
    test_support::TestWorld tw{register_speaker};
    TestSpeaker* speaker = nullptr;

    void SetUp() override {
        tw.memory_rooms["ro_talk_test"] = test_support::TestWorld::empty_room("ro_talk_test");
        world().start("ro_talk_test");
        game::run_startup_pass(world(), 1);
        global.game_versao = "PC";
        speaker = world().create<TestSpeaker>(500, 500, "Instances");
    }

    platform::World& world() { return *tw.world; }
    void frame() { world().step_frame(); }
    void frames(int n) { tw.frames(n); }
    ob_balao_fala* balloon() { return world().first<ob_balao_fala>(); }
    ob_balao_fala_npc_foto* portrait() { return world().first<ob_balao_fala_npc_foto>(); }
    bool arrow() { return world().exists<ob_balao_fala_enter>(); }
    void say(const std::string& line, int frame = 0) {
        game::sc_balao_fala(*speaker, "Dadu", world().sprites().find("sp_npc_00_foto"), frame, line);
    }
    void touch(platform::InputEvent::Type type, double x, double y) {
        platform::InputEvent e;
        e.type = type;
        e.point = 0;
        e.x = x;
        e.y = y;
        world().input().push(e);
    }
    // A click anywhere on the screen, lasting one frame.
    void tap(double x = 300, double y = 300) {
        touch(platform::InputEvent::Type::touch_down, x, y);
        frame();
        touch(platform::InputEvent::Type::touch_up, x, y);
    }
    // Frames until the arrow is up (at most `limit`).
    int frames_to_arrow(int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (arrow()) return n;
        }
        return -1;
    }
};

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// ---- The typewriter ------------------------------------------------------------------------------------------

// Every language types one character a frame, whatever its characters take in bytes.
TEST_F(Balloon, TypesOneCharacterAFrameInEveryScript) {
    struct Case {
        const char* what;
        std::string line;
        int characters;
    };
    const Case cases[] = {
        {"Portuguese", repeat("a", 100), 100},
        {"accented", repeat("ção", 10), 30},
        {"Japanese", repeat("こんにちは", 4), 20},
        {"Korean", repeat("안녕하세요", 3), 15},
        {"Russian", repeat("Привет", 5), 30},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::remove_dialogue_balloon();
        frame();
        say(c.line);
        frame();
        EXPECT_EQ(global.texto, "") << "the first drawn frame shows no character";
        const int first = arrow() ? 1 : 1 + frames_to_arrow();
        EXPECT_EQ(first, c.characters + 1) << "the arrow comes up with the last character";
        EXPECT_EQ(global.texto, c.line);
    }
}

TEST_F(Balloon, ATapShowsThirtyMoreCharactersAtOnce) {
    struct Case {
        const char* what;
        std::string line;
        std::string shown_after_tap;
        bool complete;
    };
    const std::string latin = repeat("abcdefghij", 10);
    const std::string japanese = repeat("あいうえおかきくけこ", 4);  // 40 characters
    const Case cases[] = {
        {"a long line", latin, latin.substr(0, 40), false},
        {"40 characters complete at once", japanese, japanese, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::remove_dialogue_balloon();
        frame();
        say(c.line);
        frames(10);  // the counter stands at 10
        ASSERT_EQ(balloon()->contador, 10);
        tap();
        EXPECT_EQ(global.texto, c.shown_after_tap);
        EXPECT_EQ(arrow(), c.complete) << "the arrow comes in the frame the line completes";
    }
}

// ---- The arrow -----------------------------------------------------------------------------------------------

TEST_F(Balloon, TheArrowHandsTheTalkBackOnlyOnALaterPress) {
    speaker->set_timer(game::timer_dialogue_step, 1);
    frame();
    ASSERT_EQ(speaker->steps, 1);
    ASSERT_EQ(global.fala, "Olá!");
    frames(3);
    // The tap that completes the line is not also the arrow's.
    tap();
    ASSERT_TRUE(arrow());
    EXPECT_EQ(global.t_cont, 1);
    const ob_balao_fala_enter* a = world().first<ob_balao_fala_enter>();
    EXPECT_EQ(a->x, balloon()->x + ob_balao_fala::arrow_x);

    frame();  // the release
    // Holding the press does nothing more.
    touch(platform::InputEvent::Type::touch_down, 300, 300);
    frame();
    EXPECT_FALSE(arrow());
    EXPECT_EQ(global.t_cont, 2);
    EXPECT_EQ(global.texto, "");
    EXPECT_EQ(speaker->steps, 1) << "the speaker's step is due the next frame";
    frame();
    EXPECT_EQ(speaker->steps, 2);
    EXPECT_EQ(global.fala, "Até mais.");
    frames(20);
    EXPECT_EQ(global.t_cont, 2) << "a held press is no new press";
    touch(platform::InputEvent::Type::touch_up, 300, 300);
    frame();

    // Past the last line the speaker ends instead of reading on.
    tap();
    frame();
    EXPECT_EQ(speaker->steps, 3);
    EXPECT_EQ(speaker->ended, 1);
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_EQ(portrait(), nullptr);
    EXPECT_FALSE(arrow());
}

TEST_F(Balloon, APressOnTheSkipButtonIsNoTap) {
    tw.sprites.declare("sp_cutscene_botao_skip", 1, 150, 50, 0, 0);
    game::sc_cutscene_skip(platform::noone, 3, 1);
    frame();
    say(repeat("a", 100));
    frames(5);
    const int before = balloon()->contador;
    tap(game::ob_cutscene_botao_skip::view_x + 10, 10);
    EXPECT_EQ(balloon()->contador, before + 1);
    frame();  // the release
    tap(300, 300);
    EXPECT_EQ(balloon()->contador, before + 3 + ob_balao_fala::tap_characters);
}

// ---- The portrait --------------------------------------------------------------------------------------------

TEST_F(Balloon, ThePortraitSlidesAndFadesInAndANewLineKeepsItWhereItIs) {
    say("Olá!", 4);
    const double made_at = portrait()->x;
    const double balloon_x = balloon()->x;
    EXPECT_EQ(portrait()->image_alpha, 0);
    EXPECT_EQ(portrait()->image_index, 0) << "frame 4 of a four-frame strip is frame 0";
    frames(30);
    const double stopped_at = portrait()->x;
    EXPECT_NEAR(stopped_at, made_at - 20, 1) << "about 20 px left in 20 frames, then still";
    EXPECT_NEAR(portrait()->image_alpha, 0.6, 1e-9);
    frames(30);
    EXPECT_EQ(portrait()->image_alpha, 1);

    // The camera moves on; a second line changes picture and frame, not places.
    world().view().x += 200;
    say("Até mais.", 2);
    EXPECT_EQ(portrait()->x, stopped_at);
    EXPECT_EQ(balloon()->x, balloon_x);
    EXPECT_EQ(portrait()->image_index, 2);
    EXPECT_EQ(world().count(platform::kind<ob_balao_fala_npc_foto>()), 1);

    // A silent step takes the balloon down; the next line slides a fresh portrait in from the new view.
    game::remove_dialogue_balloon();
    frame();
    say("De novo.", 1);
    EXPECT_EQ(portrait()->image_alpha, 0);
    EXPECT_EQ(portrait()->x, world().view().x + ob_balao_fala_npc_foto::view_x);
}

// ---- The text box ---------------------------------------------------------------------------------------------

// Every line fits the box in every script: broken at blanks, and between characters where there are none.
TEST_F(Balloon, LinesAreLaidOutWithinTheBoxInEveryScript) {
    game::inittranslations();  // the fonts
    const auto font = static_cast<platform::FontId>(global.font_large);
    ASSERT_NE(font, platform::no_font);
    struct Case {
        const char* what;
        std::string line;
        char joiner;  // what stood where the lines were broken, '\0' for nothing
    };
    const Case cases[] = {
        {"words", repeat("palavra ", 20) + "fim", ' '},
        {"Japanese without blanks", repeat("旅に必要な薬はここで手に入ります", 4), '\0'},
        {"Thai without blanks", repeat("ยินดีต้อนรับสู่ค่าย", 5), '\0'},
        {"a word wider than the box", repeat("a", 120), '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<game::BoxLine> lines = game::dialogue_box_lines(font, c.line, ob_balao_fala::wrap_width);
        EXPECT_GT(lines.size(), 1u);
        std::string joined;
        std::size_t characters = 0;
        for (const game::BoxLine& l : lines) {
            EXPECT_LE(game::measure_text(font, l.text).w, ob_balao_fala::wrap_width) << l.text;
            if (!joined.empty() && c.joiner != '\0') joined += c.joiner;
            joined += l.text;
            characters += l.characters;
        }
        EXPECT_EQ(joined, c.line) << "nothing lost, nothing added";
        EXPECT_EQ(characters, game::dialogue_box_lines(font, c.line, 1e9).front().characters);
    }
    const std::vector<game::BoxLine> broken = game::dialogue_box_lines(font, "Um.\nDois.", ob_balao_fala::wrap_width);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[1].text, "Dois.");
}

// ---- Line tables ---------------------------------------------------------------------------------------------

TEST(DialogueLines, ACounterOutsideTheTableIsTheEndOfTheTalk) {
    struct Case {
        double t_cont;
        const game::DialogueLine* line;
    };
    const Case cases[] = {
        {1, &two_lines[0]}, {2, &two_lines[1]}, {3, nullptr}, {0, nullptr}, {-1, nullptr}, {1e9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t_cont);
        EXPECT_EQ(game::dialogue_line_at(two_lines, c.t_cont), c.line);
    }
}

}  // namespace
