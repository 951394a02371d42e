// The camp's people: which talk each holds by its state, the first meetings' gifts and silent steps, the later
// talks' hand-overs to the shops and the skill menu, and a line counter that names no step of the talk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/camera.hpp"
#include "core/globals.hpp"
#include "enemies/training_dummies.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/reward_window.hpp"
#include "people/camp_people.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using game::Globals;
using inventory_test::Entry;

struct CampPeople : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"camp_people_test"};  // a reward's follow-ups may save
    test_support::TestWorld tw;
    platform::World& w = *tw.world;

    CampPeople() {
        tw.memory_rooms["ro_people_test"] = test_support::TestWorld::empty_room("ro_people_test", 4096, 2048);
        EXPECT_TRUE(w.start("ro_people_test"));
        inventory_test::fill_bag({});
        inventory_test::fill_storage({});
    }
    template <class Person>
    Person& person() {
        return *w.create<Person>(600, 800, "Instances");
    }
    // The person's dialogue step for that counter value, as the balloon's arrow fires it.
    void step(platform::Instance& p, double t_cont) {
        global.t_cont = t_cont;
        p.on_alarm(game::timer_dialogue_step);
    }
    bool gift_window_open() const { return w.exists<game::ob_janela_recompensa>(); }
};

struct PersonCase {
    const char* who;
    std::function<platform::Instance&(CampPeople&)> make;
    double Globals::*cena;
    double gift_step;
    std::vector<Entry> gift;
};

const std::vector<PersonCase>& people() {
    static const std::vector<PersonCase> cases{
        {"Dadu", [](CampPeople& f) -> platform::Instance& { return f.person<game::ob_npc_00>(); },
         &Globals::npc_00_cena, 4, {{"ob_item_use_01_icon", 10}}},
        {"Rovor", [](CampPeople& f) -> platform::Instance& { return f.person<game::ob_npc_01>(); },
         &Globals::npc_01_cena, 6,
         {{"ob_item_arma_01_icon", 1}, {"ob_item_luva_04_icon", 1}, {"ob_item_mate_37_icon", 5},
          {"ob_item_mate_38_icon", 5}}},
        {"Radiru", [](CampPeople& f) -> platform::Instance& { return f.person<game::ob_npc_02>(); },
         &Globals::npc_02_cena, 19, {{"ob_item_mate_67_icon", 5}}},
    };
    return cases;
}

// Every step before the gift is a line or a pause: the meeting neither gives nor ends early, and the gift
// step gives the welcome gift into the bag and counts the meeting as held as its window opens.
TEST_F(CampPeople, TheFirstMeetingEndsInItsGiftAndOnlyThere) {
    for (const PersonCase& c : people()) {
        SCOPED_TRACE(c.who);
        inventory_test::fill_bag({});
        global.*c.cena = game::first_meeting_due;
        platform::Instance& p = c.make(*this);
        for (double t = 1; t < c.gift_step; ++t) {
            step(p, t);
            ASSERT_FALSE(gift_window_open()) << "step " << t;
            ASSERT_EQ(global.*c.cena, game::first_meeting_due) << "step " << t;
            if (global.t_cont != t) t = global.t_cont - 1;  // a silent step moved on by itself
        }
        step(p, c.gift_step);
        ASSERT_TRUE(gift_window_open());
        EXPECT_EQ(global.*c.cena, game::met);
        tw.frames(2);
        EXPECT_EQ(inventory_test::bag_entries(), c.gift);
        w.destroy_all(platform::kind<game::ob_janela_recompensa>());
        w.destroy(p);
    }
}

// A met person's talk is one line and then its follow-up: never the meeting again, never a gift.
TEST_F(CampPeople, ALaterTalkIsOneLineAndTheFollowUp) {
    struct Case {
        const char* who;
        std::function<platform::Instance&(CampPeople&)> make;
        double Globals::*cena;
        std::function<void(platform::Instance&, platform::World&)> check;
    };
    const Case cases[] = {
        {"Dadu", people()[0].make, &Globals::npc_00_cena,
         [](platform::Instance& p, platform::World&) { EXPECT_EQ(p.alarm[game::ob_npc_parent::timer_potion_shop], 1); }},
        {"Rovor", people()[1].make, &Globals::npc_01_cena,
         [](platform::Instance& p, platform::World&) { EXPECT_EQ(p.alarm[game::ob_npc_parent::timer_smith_shop], 1); }},
        {"Radiru", people()[2].make, &Globals::npc_02_cena,
         [](platform::Instance&, platform::World& w) {
             EXPECT_TRUE(w.exists<game::ob_menu_load_open>()) << "the skill menu opens";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        global.*c.cena = game::met;
        platform::Instance& p = c.make(*this);
        step(p, 1);
        EXPECT_FALSE(gift_window_open());
        EXPECT_FALSE(p.timer_running(game::ob_npc_parent::timer_potion_shop));
        EXPECT_FALSE(p.timer_running(game::ob_npc_parent::timer_smith_shop));
        step(p, 2);
        c.check(p, w);
        EXPECT_FALSE(gift_window_open());
        EXPECT_EQ(global.*c.cena, game::met);
        w.destroy(p);
    }
}

// Between his lines Radiru shows the dummy for 80 frames and then turns the view back to himself for 80 more,
// moving the counter on himself each time.
TEST_F(CampPeople, RadiruLooksAtTheDummyAndBackBetweenLines) {
    global.npc_02_cena = game::first_meeting_due;
    auto& radiru = person<game::ob_npc_02>();
    w.create<game::ob_boneco_treino>(900, 800, "Instances");
    struct Case {
        double step;
        std::function<void()> camera;
    };
    const Case cases[] = {
        {13, [] { EXPECT_EQ(global.camera_alvo.kind, platform::kind<game::ob_boneco_treino>()); }},
        {17, [&] { EXPECT_EQ(global.camera_alvo.instance, radiru.id()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        step(radiru, c.step);
        c.camera();
        EXPECT_EQ(global.t_cont, c.step + 1);
        EXPECT_EQ(radiru.alarm[game::timer_dialogue_step], game::camp_person::look_away_frames);
    }
}

// A counter that no step of the talk names (set from outside the talk) ends it instead of reading on: no
// gift, no shop, no state change.
TEST_F(CampPeople, ACounterPastTheTalkEndsItWithoutAFollowUp) {
    for (const PersonCase& c : people())
        for (double cena : {game::first_meeting_due, game::met})
            for (double t : {0.0, 3.5, c.gift_step + 1, 1e12}) {
                SCOPED_TRACE(std::string(c.who) + " state " + std::to_string(cena) + " step " + std::to_string(t));
                global.*c.cena = cena;
                platform::Instance& p = c.make(*this);
                step(p, t);
                tw.frames(1);
                EXPECT_FALSE(gift_window_open());
                EXPECT_FALSE(w.exists<game::ob_menu_load_open>());
                EXPECT_FALSE(p.timer_running(game::ob_npc_parent::timer_potion_shop));
                EXPECT_FALSE(p.timer_running(game::ob_npc_parent::timer_smith_shop));
                EXPECT_EQ(global.*c.cena, cena);
                w.destroy(p);
            }
}

}  // namespace
