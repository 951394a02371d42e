// What a test may register beside the game's kinds: a stand-in never shadows a registered kind, and a test kind
// below a game kind with a class is of that class.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "items/item_icon.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_kind_rules.hpp"

namespace {

using platform::KindRegistry;

#define FAKE_ICON_FIELDS(F) F(double, slot, 0)
// Has fields of its own and derives straight from Instance. Registered below the item icon's kind
// it would be taken for an ob_item_icon_parent that it is not.
class FakeIcon : public platform::Instance {
public:
    GAME_FIELDS(FakeIcon, platform::Instance, FAKE_ICON_FIELDS)
};
// Adds nothing; deriving from the game's class is what makes it acceptable below that class's
// kind.
class RealIcon : public game::ob_item_icon_parent {};

struct Case {
    const char* what;
    std::function<void(KindRegistry&)> add;
    std::string fault;  // empty: allowed
};

// Each case adds one kind to a full registry of the game's kinds and compares the faults found
// with the one expected, word for word. An allowed case must yield no fault.
TEST(TestKindRules, EachTestKindIsItsOwnOrStillToComeAndOfItsParentsClass) {
    const auto icon_parent = [](KindRegistry& r) { return r.find("ob_item_icon_parent"); };
    const std::vector<Case> cases{
        {"a test kind of its own", [](KindRegistry& r) { r.add_raw("test_thing", platform::no_kind, nullptr); }, ""},
        {"a guessed name of the game's",
         [](KindRegistry& r) { r.add_raw("ob_item_guess", platform::no_kind, nullptr); },
         "test kind ob_item_guess takes a name of the game's that is not still to come"},
        {"fake fields below the item icon",
         [&](KindRegistry& r) {
             // The registry says this kind is an item icon while the factory makes an unrelated
             // class, and that mismatch is the fault expected.
             r.add_raw("test_icon", icon_parent(r), [] { return std::unique_ptr<platform::Instance>(new FakeIcon()); });
         },
         "test kind test_icon is below ob_item_icon_parent but not of its class"},
        {"the item icon's own class below it",
         [&](KindRegistry& r) {
             r.add_raw("test_icon", icon_parent(r), [] { return std::unique_ptr<platform::Instance>(new RealIcon()); });
         },
         ""},
    };
    for (const Case& c : cases) {
        // The registry is new for each case, because two cases register the same name, test_icon.
        KindRegistry reg;
        game::register_all_kinds(reg);
        // Taken before the case adds its kind, so it marks where the game's kinds end and the
        // test's begin.
        const auto first = static_cast<platform::KindId>(reg.size());
        c.add(reg);
        const std::vector<std::string> faults = test_support::test_kind_faults(reg, first);
        if (c.fault.empty())
            EXPECT_TRUE(faults.empty()) << c.what << ": " << testing::PrintToString(faults);
        else
            EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.what;
    }
}

TEST(TestKindRules, AStandInForARegisteredKindIsRefused) {
    for (const char* name : {"ob_save", "ob_riza", "ob_inimigo_parent", "ob_item_icon_parent",
                             "ob_effect_chuva_control", "ob_hero_morte_levantando",
                             "ob_presente_animacao_morte"}) {
        KindRegistry reg;
        // Stays outside the EXPECT_THROW, so an exception from registering the game's own kinds
        // cannot pass for the refusal.
        game::register_all_kinds(reg);
        EXPECT_THROW(play_test::add_stand_in(reg, name), std::logic_error) << name;
    }
}

}  // namespace
