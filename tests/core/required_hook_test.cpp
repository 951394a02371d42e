// The hooks that code below fills from a layer above: an unset one says so the first time it is called, and the
// game's registration fills the ones the death and the portal open their menus through.
#include <gtest/gtest.h>

#include <string>

#include "app/game/game.hpp"
#include "core/required_hook.hpp"
#include "hero/death.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/portal.hpp"

namespace {

TEST(RequiredHook, AnUnsetHookSaysItsNameOnceAndGivesTheDefault) {
    const game::RequiredHook<int(int)> hook{"test: twice"};
    EXPECT_FALSE(hook.is_set());
    testing::internal::CaptureStderr();
    EXPECT_EQ(hook(4), 0);
    EXPECT_EQ(hook(4), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "test: twice: the hook is unset (the layer that fills it registered no kinds), so "
                             "its call is lost\n";
    EXPECT_EQ(said, line) << "once, however often it is called";
}

TEST(RequiredHook, ASetHookIsCalledWithItsArgumentsAndSaysNothing) {
    game::RequiredHook<int(int)> hook{"test: twice"};
    hook.set([](int n) { return 2 * n; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(hook(4), 8);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(RequiredHook, TheGamesKindsFillTheHooksThatOpenTheMenusFromBelow) {
    platform::KindRegistry reg;
    game::register_all_kinds(reg);
    EXPECT_TRUE(game::death_hooks().open_game_over.is_set());
    EXPECT_TRUE(game::portal_hooks().open_chapters_window.is_set());
}

}  // namespace
