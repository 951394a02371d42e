// Talking to people: the attack press beside one requests a talk, which starts as a cutscene four frames later and
// shows its first line twenty frames after that; the requests that do nothing; the hand-overs to the camp shops
// and the talk's end; the floating icons by reach, control layout and scene.
#include <gtest/gtest.h>

#include <array>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/npc_icon.hpp"
#include "menus/menu_layers.hpp"
#include "people/npc_base.hpp"
#include "platform/runtime/world.hpp"
#include "shops/board_shop.hpp"
#include "shops/potion_shop.hpp"
#include "shops/smith_shop.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/hero_test_room.hpp"

using game::HeroState;

namespace {

using game::global;
using hero_test::floor_y;
using platform::Key;

constexpr std::array<game::DialogueLine, 1> one_line{{
    {"Dadu", platform::SpriteName{"sp_npc_00_foto"}, 0, "Olá!"},
}};

// A person with one line, counting the frames at which its dialogue step ran.
struct TestPerson : game::ob_npc_parent {
    // The -1 means no dialogue step has run yet; tests read it both as the moment of the first
    // line and as proof that a talk never got that far.
    int frame = 0, first_step_at = -1;
    void on_create() override {
        ob_npc_parent::on_create();
        sprite_index = world().sprites().get("sp_hero_parado_arma");
        // The icon kind made here is the one the fixture's icon() looks up, so the two have to
        // change together.
        make_icon(game::NpcIcon::dadu);
    }
    void on_step() override {
        ob_npc_parent::on_step();
        ++frame;
    }
    void on_alarm(int n) override {
        // The base handler runs first for every timer, because the request, the talk start and the
        // shop hand-overs are handled there; what follows adds a line for the dialogue step alone.
        ob_npc_parent::on_alarm(n);
        if (n != game::timer_dialogue_step) return;
        // Later steps leave the recorded frame alone, so it stays that of the first line however
        // long the talk runs.
        if (first_step_at < 0) first_step_at = frame + 1;  // timers run before this frame's step
        game::say_dialogue_line(*this, one_line);
    }
};

// Handed to the room below, so the kind is known before SetUp creates a person of it.
void register_person(platform::KindRegistry& reg) { reg.add<TestPerson, game::ob_npc_parent>("test_person"); }

constexpr double person_x = 1000;
constexpr double beside = 56;  // the hero's offset that puts the boxes within reach

// The world owns the hero and the person; the fixture keeps plain pointers that hold only while
// those instances exist.
struct Talk : testing::Test {
    // The one solid is a floor as wide as the room, from floor_y down to the bottom edge.
    hero_test::HeroRoom r{{{0, floor_y, hero_test::room_w, hero_test::room_h - floor_y}}, nullptr, register_person};
    game::ob_hero* hero = nullptr;
    TestPerson* person = nullptr;

    void SetUp() override {
        person = r.world().create<TestPerson>(person_x, floor_y, "Instances");
        hero = &r.spawn(person_x + beside);
        r.frames(3);
        // If the sprites' boxes or the reach change, this stops a test at its set-up instead of
        // letting it fail later for an unrelated-looking reason.
        ASSERT_LT(game::fx::box_gap(*person, *hero), global.npc_distancia);
    }
    // Gives the first such icon in the world, which is this person's as long as a test creates no
    // second one.
    game::ob_npc_icon_parent* icon() { return r.world().first<game::ob_npc_00_icon>(); }
};

// With the press in frame F, the request runs in F+1, the scene starts in F+5 and the line comes
// in F+25. The input layer and the camera change at the request, four frames before the cutscene
// flag does.
TEST_F(Talk, AnAttackPressRequestsTheTalkWhichStartsFourFramesLaterAndSpeaksTwentyAfterThat) {
    r.tap(Key::c);  // frame F: the hero arms the person's request
    EXPECT_EQ(global.menu_layer, game::menu_layer::play);
    const int f = person->frame;  // the press's frame

    r.frame();  // F+1
    EXPECT_EQ(global.menu_layer, 1);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(global.camera_alvo.instance, person->id());
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(hero->state, HeroState::move) << "the press made no attack";

    r.frames(3);  // F+4
    EXPECT_EQ(global.cutscene, 0);
    r.frame();  // F+5
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(hero->state, HeroState::cutscene);
    EXPECT_EQ(hero->image_xscale, -1) << "the hero faces the person on his left";
    EXPECT_EQ(person->image_xscale, 1) << "and the person faces him";
    EXPECT_FALSE(icon()->visible) << "icons hide during a scene";

    r.frames(20);
    // In F+25 the timer runs while the person has counted f + 24 frames, so the recorded value is
    // f + 25 and the difference is 25.
    EXPECT_EQ(person->first_step_at - f, 25);
    EXPECT_EQ(global.fala, "Olá!");
    EXPECT_TRUE(r.world().exists<game::ob_balao_fala>());
}

// Each case spoils one condition and leaves the rest as a talk needs them, so a failure points at
// that condition. The person is shared by the cases, so first_step_at has to stay -1 through the
// whole loop.
TEST_F(Talk, ARequestThatFailsAConditionDoesNothing) {
    struct Case {
        const char* what;
        double menu_layer, especial, menu_tela, falar, hero_dx;
    };
    const double out_of_reach = beside + game::ob_npc_parent::talk_reach + 40;
    const Case cases[] = {
        {"a window takes input", game::menu_layer::top, 0, 1, 1, beside},
        {"the special runs", game::menu_layer::play, 1, 1, 1, beside},
        {"the play screen is off", game::menu_layer::play, 0, 0, 1, beside},
        {"a mute actor", game::menu_layer::play, 0, 1, 0, beside},
        {"out of reach", game::menu_layer::play, 0, 1, 1, out_of_reach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.menu_layer = c.menu_layer;
        global.hero_especial = c.especial;
        global.menu_tela = c.menu_tela;
        person->falar = c.falar;
        hero->x = person_x + c.hero_dx;
        // An accepted request sets the counter to 1, so a 7 that survives shows the request was
        // dropped at its start.
        global.t_cont = 7;
        // Setting the timer directly bypasses the hero's press, which leaves the person's own
        // checks to refuse the talk.
        person->set_timer(game::ob_interativo_parent::timer_interact, 1);
        r.frames(30);
        EXPECT_EQ(global.t_cont, 7);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(person->first_step_at, -1);
    }
}

TEST_F(Talk, AMuteActorNeitherTalksNorIsAttacked) {
    person->falar = 0;
    r.tap(Key::c);
    // A talk would speak 25 frames after the press, so 30 frames are enough to catch one that
    // started.
    r.frames(30);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(hero->state, HeroState::move) << "the press beside someone makes no attack";
}

// Both begin facing left, so the test passes only if the talk's start turns the two of them.
TEST_F(Talk, StandingAtTheSameXBothFaceRight) {
    hero->x = person->x;
    hero->image_xscale = -1;
    person->image_xscale = -1;
    person->set_timer(game::ob_npc_parent::timer_talk_start, 1);
    r.frame();
    EXPECT_EQ(hero->image_xscale, 1);
    EXPECT_EQ(person->image_xscale, 1);
}

// Each hand-over takes the balloon down and opens its shop at the view's corner; the shop's close ends the talk.
TEST_F(Talk, HandOversOpenTheirShopAndItsCloseEndsTheTalk) {
    struct Case {
        int timer;
        platform::KindId shop;
    };
    const Case cases[] = {
        {game::ob_npc_parent::timer_potion_shop, platform::kind<game::ob_menu_loja_dadu>()},
        {game::ob_npc_parent::timer_mission_board, platform::kind<game::ob_menu_loja_missoes>()},
        {game::ob_npc_parent::timer_smith_shop, platform::kind<game::ob_menu_loja_equip_control>()},
    };
    // The passes share one person and one hero: the next press can start a talk only because the
    // close before it gave back the play layer and ended the cutscene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        r.tap(Key::c);
        // The balloon appears in the 25th frame after the press, so this is the shortest wait that
        // finds it.
        r.frames(25);
        ASSERT_TRUE(r.world().exists<game::ob_balao_fala>());
        // TestPerson has no follow-up of its own, so the test sets the hand-over timer that a real
        // person's last step would set.
        person->set_timer(c.timer, 1);
        r.frame();
        EXPECT_FALSE(r.world().exists<game::ob_balao_fala>());
        const platform::Instance* shop = r.world().first(c.shop);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->x, r.world().view().x);
        EXPECT_EQ(global.cutscene, 1) << "the talk goes on under the shop";
        EXPECT_EQ(global.camera_alvo.instance, person->id());

        r.frames(60);
        r.tap(Key::backspace);
        r.frames(40);
        EXPECT_FALSE(r.world().exists<game::ob_menu_loja_parent>());
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.menu_layer, game::menu_layer::play);
        EXPECT_EQ(global.t_cont, 1);
        EXPECT_EQ(hero->state, HeroState::move);
        // During the talk the camera follows one instance, the person; afterwards it follows a
        // kind again, the hero's.
        EXPECT_EQ(global.camera_alvo.kind, global.hero);
        r.frames(5);
    }
}

// ---- Icons ---------------------------------------------------------------------------------------------------

TEST_F(Talk, TheIconShowsTheButtonOfTheControlsWithinReachAndTheTalkPictureFromAfar) {
    const game::ob_npc_icon_parent* i = icon();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->x, person->x + game::ob_npc_icon_parent::owner_dx);
    struct Case {
        double layout;
        const char* picture;
    };
    // The keyboard row has to stay last, because the check after the loop expects its picture to
    // be the one remembered.
    const Case cases[] = {
        {game::layout_gamepad, "sp_npc_icon_gamepad"},
        {game::layout_touch, "sp_npc_icon_tap"},
        {game::layout_keyboard, "sp_npc_icon_keybord"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        global.mostrar_botoes = c.layout;
        hero->x = person_x + beside;
        r.frames(2);
        EXPECT_EQ(i->sprite_index, r.world().sprites().find(c.picture));
        // At 400 px the person is out of reach, so the talk picture shows whatever the layout is.
        hero->x = person_x + 400;
        r.frames(2);
        EXPECT_EQ(i->sprite_index, r.world().sprites().find("sp_npc_icon_falar"));
    }
    // A layout number the settings should never hold keeps the last picture.
    global.mostrar_botoes = 7;
    hero->x = person_x + beside;
    r.frames(2);
    // The loop ended with the hero far off and the talk picture showing, so what is kept is the
    // last button picture, not the last one displayed.
    EXPECT_EQ(i->sprite_index, r.world().sprites().find("sp_npc_icon_keybord"));
}

TEST_F(Talk, AnotherPartSwitchesTheIconToTheNewQuestPicture) {
    // Out of reach on purpose: within reach the button picture would hide the default being
    // tested.
    hero->x = person_x + 400;
    const platform::SpriteId quest = r.world().sprites().find("sp_npc_icon_new_quest");
    game::set_npc_icon_default(game::NpcIcon::dadu, quest);
    // Setting another person's default afterwards shows that the defaults are separate; a shared
    // one would turn this icon back to the talk picture.
    game::set_npc_icon_default(game::NpcIcon::rovor, r.world().sprites().find("sp_npc_icon_falar"));
    r.frames(2);
    EXPECT_EQ(icon()->sprite_index, quest);
}

TEST_F(Talk, DuringTheSpecialThePersonIsHidden) {
    global.hero_especial = 1;
    r.frame();
    EXPECT_FALSE(person->visible);
    global.hero_especial = 0;
    r.frame();
    EXPECT_TRUE(person->visible);
}

// Two people within reach: the one whose position is nearest the hero's is asked, not the one with the nearer box.
TEST_F(Talk, TheNearestByPositionIsAsked) {
    auto* wide = r.world().create<TestPerson>(person_x + 130, floor_y, "Instances");
    wide->image_xscale = 3;  // its box reaches over the hero
    // The hero stands at 1058, 58 px from the person at 1000 and 72 px from the wide one at 1130.
    hero->x = person_x + beside + 2;
    r.frames(2);
    // These two conditions make the case meaningful: the wide person could be asked too, yet his
    // position is the farther one.
    ASSERT_LT(game::fx::box_gap(*wide, *hero), global.npc_distancia);
    ASSERT_LT(std::abs(person->x - hero->x), std::abs(wide->x - hero->x));
    r.tap(Key::c);
    r.frames(30);
    EXPECT_GE(person->first_step_at, 0);
    EXPECT_EQ(wide->first_step_at, -1);
}

}  // namespace
