// The camps' people in the camps' own maps: each stands where the map puts him with his floating icon, and the
// hero who walks up and talks with the attack button gets the first meeting and its gift, or a later line and
// then what that person opens. Pictures of a talk in each camp go into the picture book.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "assets/asset_manifest.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/npc_icon.hpp"
#include "core/hero_body.hpp"
#include "hero/hero.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/reward_window.hpp"
#include "people/camp_people.hpp"
#include "people/captain.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "play/startup.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/room_picture_run.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::Globals;
using platform::Key;

constexpr const char* first_camp = "ro_stage_1_lobby";
constexpr const char* second_camp = "ro_stage_2_lobby";
constexpr double beside = 24;  // the hero's offset that puts the boxes within reach
constexpr int press_every = 12;

struct Camp {
    test_support::ScopedWorkingDirectory wd{"camp_talks_test"};  // a gift's follow-ups may save
    test_support::TestWorld tw;
    platform::World& w = *tw.world;

    explicit Camp(const std::string& room, std::unique_ptr<platform::Renderer> screen = nullptr)
        : tw({}, 1, std::move(screen)) {
        game::use_asset_manifest(tw.sprites, GAME_DATA_DIR "/assets/manifest.json");
        global.cena[0] = 1;  // the prologue's camp talk leaves at once
        EXPECT_TRUE(w.start(room));
        game::run_startup_pass(w, 1);
        global.menu_tela = 1;
        global.game_versao = "PC";
        inventory_test::fill_bag({});
        inventory_test::fill_storage({});
    }

    // The hero set down right of the person, facing him.
    game::ob_hero& hero_beside(const platform::Instance& person) {
        global.hero_pos_x = person.x + beside;
        global.hero_pos_y = person.y;
        game::ob_hero* hero = w.create<game::ob_hero>(person.x + beside, person.y, "Instances");
        hero->image_xscale = -1;
        w.view().x = person.x - 512;
        w.view().y = person.y - 400;
        for (int f = 0; f < 10; ++f) w.step_frame();
        EXPECT_LT(game::fx::box_gap(person, *hero), global.npc_distancia);
        return *hero;
    }
    void push(platform::InputEvent::Type type, Key k) {
        platform::InputEvent e;
        e.type = type;
        e.key = k;
        w.input().push(e);
    }
    void tap(Key k) {
        push(platform::InputEvent::Type::key_down, k);
        w.step_frame();
        push(platform::InputEvent::Type::key_up, k);
    }
    // A press of C as the game's controller reads it for the balloon and the windows.
    void confirm() {
        global.b_hud_confirm = 1;
        tap(Key::c);
        global.b_hud_confirm = 0;
    }
    // Attack to talk, then a press every few frames to hurry and go on through the lines, until `done`.
    bool talk_until(const std::function<bool()>& done, int limit = 4000) {
        tap(Key::c);
        for (int f = 1; f < limit; ++f) {
            if (done()) return true;
            if (f % press_every == 0)
                confirm();
            else
                w.step_frame();
        }
        return done();
    }
};

struct Person {
    const char* who;
    platform::KindId (*kind)();
    double Globals::*cena;
    std::function<bool(platform::World&)> opened;  // what a later talk hands over to
};

const Person people[] = {
    {"Dadu", &platform::kind<game::ob_npc_00>, &Globals::npc_00_cena,
     [](platform::World& w) { return w.exists<game::ob_menu_loja_dadu>(); }},
    {"Rovor", &platform::kind<game::ob_npc_01>, &Globals::npc_01_cena,
     [](platform::World& w) { return w.exists<game::ob_menu_loja_equip_control>(); }},
    {"Radiru", &platform::kind<game::ob_npc_02>, &Globals::npc_02_cena,
     [](platform::World& w) { return w.exists<game::ob_menu_load_open>(); }},
};

// Each camp's map places the three people and the captain once, each ready to talk under his own icon.
TEST(CampTalks, EachCampHoldsItsFourPeopleWithTheirIcons) {
    for (const char* room : {first_camp, second_camp}) {
        SCOPED_TRACE(room);
        Camp camp(room);
        for (platform::KindId k : {platform::kind<game::ob_npc_00>(), platform::kind<game::ob_npc_01>(),
                                   platform::kind<game::ob_npc_02>(), platform::kind<game::ob_npc_03>()}) {
            SCOPED_TRACE(camp.w.kinds().name(k));
            ASSERT_EQ(camp.w.count(k), 1);
            const auto* p = dynamic_cast<game::ob_npc_parent*>(camp.w.first(k));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->falar, 1);
            const auto* icon = dynamic_cast<game::ob_npc_icon_parent*>(camp.w.find(p->icon));
            ASSERT_NE(icon, nullptr) << "a person makes his icon as he is created";
            EXPECT_LT(icon->y, p->y - game::fx::drawn_height(*p)) << "the icon floats over his head";
        }
    }
}

// A first talk in either camp is the meeting, and it ends in the welcome gift; a later one is a line and the
// person's shop or the skill menu, with no gift.
TEST(CampTalks, EveryPersonMeetsGivesAndLaterOpensWhatHeOpens) {
    for (const char* room : {first_camp, second_camp}) {
        for (const Person& p : people) {
            for (const double cena : {game::first_meeting_due, game::met}) {
                SCOPED_TRACE(std::string(room) + " " + p.who + (cena == game::met ? " later" : " first"));
                Camp camp(room);
                global.*p.cena = cena;
                platform::Instance* person = camp.w.first(p.kind());
                ASSERT_NE(person, nullptr);
                camp.hero_beside(*person);
                if (cena == game::first_meeting_due) {
                    ASSERT_TRUE(camp.talk_until([&] { return camp.w.exists<game::ob_janela_recompensa>(); }));
                    EXPECT_EQ(global.*p.cena, game::met);
                } else {
                    ASSERT_TRUE(camp.talk_until([&] { return p.opened(camp.w); }));
                    EXPECT_FALSE(camp.w.exists<game::ob_janela_recompensa>());
                }
                EXPECT_EQ(global.cutscene, 1) << "the talk holds the scene until what it opened closes";
            }
        }
    }
}

// The captain's camp talk is a line and then his mission board, in both camps.
TEST(CampTalks, TheCaptainOpensHisBoardInBothCamps) {
    for (const char* room : {first_camp, second_camp}) {
        SCOPED_TRACE(room);
        Camp camp(room);
        global.npc_03_cena = 2;
        game::ob_npc_03* captain = camp.w.first<game::ob_npc_03>();
        ASSERT_NE(captain, nullptr);
        camp.hero_beside(*captain);
        ASSERT_TRUE(camp.talk_until([&] { return camp.w.exists<game::ob_menu_loja_missoes>(); }));
    }
}

// A talk in each camp as the player sees it: the person's first line in the balloon with his portrait over the
// dimmed camp, in the whole game.
TEST(CampTalks, PicturesOfATalkInEachCamp) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    struct Shot {
        const char* room;
        platform::KindId (*kind)();
        const char* file;
    };
    const Shot shots[] = {
        {first_camp, &platform::kind<game::ob_npc_00>, "camp_talk_first_camp.png"},
        {second_camp, &platform::kind<game::ob_npc_01>, "camp_talk_second_camp.png"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        test_support::RoomPictureRun run("camp_talk_picture");
        // The first camp as a continued game finds it, past the prologue and its camp talk.
        game::GameOptions options;
        options.seed = 3;
        options.continue_saved_game = s.room == std::string(first_camp);
        if (!options.continue_saved_game) options.first_room = s.room;
        run.game = std::make_unique<game::Game>(
            platform::Backends{run.renderer.get(), run.audio.get(), &run.clock, nullptr}, options);
        ASSERT_TRUE(run.game->start()) << run.game->start_error();
        platform::World& w = run.world();
        for (int f = 0; f < 4000 && (w.room() != s.room || global.load != 0 || global.menu_layer != 0); ++f)
            run.frames(1);
        ASSERT_EQ(w.room(), s.room);
        w.wake_family(s.kind());  // he stands off the view the hero arrives in
        platform::Instance* person = w.first(s.kind());
        game::HeroBody* hero = game::the_hero();
        ASSERT_TRUE(person && hero);
        hero->x = person->x + beside;
        hero->image_xscale = -1;
        run.frames(90);
        ASSERT_LT(game::fx::box_gap(*person, *hero), global.npc_distancia);
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::key_down;
        e.key = Key::c;
        w.input().push(e);
        run.frames(1);
        e.type = platform::InputEvent::Type::key_up;
        w.input().push(e);
        for (int f = 0; f < 300 && !w.exists<game::ob_balao_fala_enter>(); ++f) run.frames(1);
        ASSERT_TRUE(w.exists<game::ob_balao_fala_enter>()) << "the first line is typed out";
        run.frames(10);
        EXPECT_TRUE(test_support::save_picture(*run.renderer, s.file));
    }
}

}  // namespace
