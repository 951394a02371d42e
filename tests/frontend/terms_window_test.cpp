// The agreement over the updater room: it stands only on the start that made the settings file, hides the
// updater while it is up, opens the two pages as often as asked, and once agreed gives the updater back with
// its move-on 30 frames later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.hpp"
#include "frontend/pack_install.hpp"
#include "frontend/terms_window.hpp"
#include "menus/menu_cursor.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;
using platform::InputEvent;
using test_support::TestWorld;

// The updater's base with its own work left out: only what the window does to it is watched.
struct QuietUpdater : game::ob_update_check {
    void on_create() override {}
    void on_alarm(int) override {}
};

class TermsWindow : public testing::Test {
protected:
    TestWorld tw{[](platform::KindRegistry& reg) {
        reg.add<QuietUpdater, game::ob_update_check>("test_quiet_updater");
    }};
    void SetUp() override {
        tw.memory_rooms["ro_terms_test"] = TestWorld::empty_room("ro_terms_test", 1024, 576);
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_terms_test"));
        updater = w().create<QuietUpdater>(130, 475, "Instances");
    }
    platform::World& w() { return *tw.world; }
    game::ob_title_janela_termos* open() {
        return w().create<game::ob_title_janela_termos>(512, 288, "MENU");
    }
    template <class T>
    T* button() { return w().first<T>(); }
    void click(const platform::Instance& b) {
        w().input().push({.type = InputEvent::Type::touch_down, .x = b.x - w().view().x, .y = b.y - w().view().y});
        tw.frames(1);
        w().input().push({.type = InputEvent::Type::touch_up, .x = b.x - w().view().x, .y = b.y - w().view().y});
    }
    QuietUpdater* updater = nullptr;
};

TEST_F(TermsWindow, OnlyTheFirstStartAsksAndTheUpdaterStaysInView) {
    global.title_termos = 0;
    open();
    tw.frames(12);
    EXPECT_FALSE(w().exists<game::ob_title_janela_termos>());
    EXPECT_TRUE(updater->visible);
}

TEST_F(TermsWindow, AgreeingGivesTheUpdaterBackWithItsMoveOn) {
    global.title_termos = 1;
    global.mostrar_botoes = game::layout_touch;
    open();
    tw.frames(1);
    EXPECT_FALSE(updater->visible) << "hidden while the window stands, still working";
    tw.frames(10);
    ASSERT_NE(button<game::ob_title_janela_termos_botao_3>(), nullptr);
    EXPECT_FALSE(w().exists<game::ob_cursor>()) << "no cursor outside the gamepad layout";

    // Both pages, each as often as asked; the window stays.
    click(*button<game::ob_title_janela_termos_botao_1>());
    tw.frames(5);
    click(*button<game::ob_title_janela_termos_botao_2>());
    tw.frames(5);
    click(*button<game::ob_title_janela_termos_botao_1>());
    tw.frames(5);
    EXPECT_EQ(tw.device.opened_urls, (std::vector<std::string>{game::terms_page_address(),
                                                               game::privacy_page_address(),
                                                               game::terms_page_address()}));
    EXPECT_EQ(button<game::ob_title_janela_termos_botao_1>()->press, 0);

    click(*button<game::ob_title_janela_termos_botao_3>());
    click(*button<game::ob_title_janela_termos_botao_3>());  // a second press within the delay is ignored
    tw.frames(4);
    EXPECT_TRUE(updater->visible);
    EXPECT_EQ(updater->alarm[5], game::ob_title_janela_termos::updater_move_on);
    EXPECT_EQ(global.title_termos, 0);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_FALSE(w().exists<game::ob_title_janela_termos_botao>());
    tw.frames(6);
    EXPECT_FALSE(w().exists<game::ob_title_janela_termos>()) << "gone within six frames of its close";
}

TEST_F(TermsWindow, TheGamepadCursorWalksTheTwoRows) {
    global.title_termos = 1;
    global.mostrar_botoes = game::layout_gamepad;
    w().input().push({.type = InputEvent::Type::pad_connect, .pad = 0});
    auto* window = open();
    tw.frames(12);
    ASSERT_TRUE(w().exists<game::ob_cursor>());
    auto pad = [&](platform::PadButton b) {
        w().input().push({.type = InputEvent::Type::pad_down, .pad = 0, .button = b});
        tw.frames(1);
        w().input().push({.type = InputEvent::Type::pad_up, .pad = 0, .button = b});
        tw.frames(1);
    };
    const auto* cursor = w().first<game::ob_cursor>();
    EXPECT_EQ(cursor->x, button<game::ob_title_janela_termos_botao_1>()->x);
    pad(platform::PadButton::pad_right);
    EXPECT_EQ(cursor->x, button<game::ob_title_janela_termos_botao_2>()->x);
    pad(platform::PadButton::pad_down);
    EXPECT_EQ(cursor->x, button<game::ob_title_janela_termos_botao_3>()->x);
    EXPECT_EQ(cursor->y, button<game::ob_title_janela_termos_botao_3>()->y);
    pad(platform::PadButton::pad_left);  // nothing to move to on the lower row
    pad(platform::PadButton::pad_up);
    EXPECT_EQ(window->cursor_posx, 1) << "back to the column left before";
    EXPECT_EQ(cursor->x, button<game::ob_title_janela_termos_botao_2>()->x);
}

}  // namespace
