#pragma once
// A started room drawn by the software renderer with the generated pictures and the translations, for the bag's
// headless pictures; save() writes what is drawn into the build folder, to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "assets/pack_binding.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag_icons.hpp"
#include "bag/item_icon_select.hpp"
#include "menus/menu_window.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace bag_test {

struct BagPictureWorld {
    static constexpr int width = 1024, height = 576;
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    test_support::TestWorld tw{{}, 1, platform::sdl::make_offscreen_renderer(width, height)};
    platform::World& w = *tw.world;
    bool started = false;

    explicit BagPictureWorld(const std::string& room) {
        if (!sdl.ok()) return;
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        tw.memory_rooms[room] = test_support::TestWorld::empty_room(room, width, height);
        started = w.start(room);
        game::inittranslations();
        tw.renderer->set_logical_size(width, height);
        game::global.mostrar_botoes = game::layout_keyboard;
    }
    // Where save() writes `file`.
    static std::string path(const std::string& file) {
        return (test_support::picture_folder() / file).string();
    }
    bool save(const std::string& file) { return test_support::save_picture(*tw.renderer, file); }
    // The bag opened on `tab`, built.
    void open_tab(game::BagTab tab) {
        auto* bag = w.create<game::ob_menubag>(0, 0, "MENU");
        tw.frames(3);
        // The bag opens on the map: that tab's content goes first, as a tab press takes it away.
        bag->set_timer(game::ob_menubag::timer_remove_content, 1);
        tw.frames(1);
        bag->show_only(tab);
        bag->set_timer(game::menu_window::timer_build, 1);
        tw.frames(14);
    }
    // The bag opened on its items tab, built; false when the tab never came.
    bool open_items_tab() {
        open_tab(game::BagTab::itens);
        return w.exists<game::ob_menubag_aba_itens>();
    }
    // The last item icon that `wanted` takes, or null.
    static game::ob_item_icon_parent* icon_where(const std::function<bool(const game::ob_item_icon_parent&)>& wanted) {
        game::ob_item_icon_parent* found = nullptr;
        game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
            if (wanted(i)) found = &i;
        });
        return found;
    }
    // The item window of the icon that `wanted` takes, opened and built; false when there is none.
    bool open_item_window(const std::function<bool(const game::ob_item_icon_parent&)>& wanted) {
        game::ob_item_icon_parent* icon = icon_where(wanted);
        if (!icon) return false;
        game::open_item_description(*icon);
        tw.frames(14);
        return w.exists<game::ob_janela_item_desc>();
    }
    void expect_pictures(std::initializer_list<const char*> sprites) const {
        for (const char* sprite : sprites) EXPECT_NE(tw.sprites.find(sprite), platform::no_sprite) << sprite;
    }
};

}  // namespace bag_test
