#pragma once
// The bag's store tab: four pages (video shop, daily offers, gold refill, chests) switched by a column of side
// tabs. It opens with every store price unknown and waits for its restock run before it fills its first page;
// the item window stays docked beside the page.
#include <array>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

enum class StorePage { video = 1, offers = 2, refill = 3, chests = 4 };

class ob_menubag_aba_loja : public ob_render {
public:
    static constexpr int timer_fill = 0;
    static constexpr int timer_switch = 1;
    static constexpr std::array<double, 3> video_x{247, 334, 421};
    static constexpr std::array<double, 2> video_y{106, 196};
    static constexpr std::array<double, 5> refill_x{279, 430, 581, 732, 883};
    static constexpr std::array<double, 2> refill_y{120, 331};
    static constexpr double dock_x = 480, dock_y = 12;
    static constexpr double offers_dock_x = 265, offers_dock_y = 20;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    // Exactly one is 1.
    int aba_vidio_shop = 0, aba_ofertas = 0, aba_recarga = 0, aba_bau = 0;
    int texto = 0;  // 1 once the page is filled
    double cursor_posx = 0, cursor_posy = 0;
    int aviso_conexao = 0;

    StorePage page() const;
    void show_page(StorePage p);  // sets the flags only

private:
    void fill();
    void clear_page();
    void cursor_input();
    void draw_texts() const;
};

// A side tab: a click on another page's tab switches to it 4 frames later.
class ob_menubag_loja_botao_lateral : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double spacing = 64;

    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    StorePage botao_id = StorePage::offers;
    double sp_icon = 0;
    bool open() const;
};

// The store's price text of a product (entry 1 of its row), "----" until the store reports it.
std::string store_price_text(std::size_t product);
void set_store_price_text(std::size_t product, const std::string& price);

// Removes every page element of the store (icons, item window, tiles, cursor, sold marker).
void clear_store_page(platform::InstanceId screen);

}  // namespace game
