#pragma once
// The bag's store screen on its own in a started room with the real catalogue: the clock read when it opens,
// its restock run, its pages and tiles.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/reward_window.hpp"
#include "save/clock_time.hpp"
#include "shops/bag_store/chest_opening.hpp"
#include "shops/bag_store/chest_shop.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"
#include "shops/bag_store/store_pack_tiles.hpp"
#include "shops/bag_store/store_restock.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "tests/shops/shop_fixture.hpp"

namespace bag_store_test {

// The restock run's five steps and the fill 10 frames after the last.
inline constexpr int run_and_fill_frames = 1 + 3 * game::ob_menubag_aba_loja_iap::step_gap +
                                           game::ob_menubag_aba_loja_iap::screen_fill_after + 2;

struct BagStoreFixture : shop_test::ShopFixture {
    game::ob_menubag_aba_loja* screen = nullptr;

    game::ob_menubag_aba_loja* open_store() {
        screen = w.create_depth<game::ob_menubag_aba_loja>(0, 52, -2000);
        frames(run_and_fill_frames);
        return screen;
    }
    void show(game::StorePage page) {
        screen->show_page(page);
        screen->set_timer(game::ob_menubag_aba_loja::timer_switch, 1);
        frames(3);
    }
    // The time as the store reads it, moved by seconds from now.
    static void set_now(const std::string& clock) {
        game::global.serve_time = clock;
        game::sc_serve_date();
    }
    template <class T>
    T* tile(double id) {
        T* found = nullptr;
        w.for_each<T>([&](T& t) {
            if (t._id == id) found = &t;
        });
        return found;
    }
    bool reward_open() const { return w.exists<game::ob_janela_recompensa>(); }
    // Closes the reward window as a player does once it may be closed.
    void close_reward() {
        frames(65);  // a reward window may be closed 60 frames after its items show
        confirm();
        frames(3);
    }
};

}  // namespace bag_store_test
