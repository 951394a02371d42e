#pragma once
// The chests page: two chest tiles; a tile opens the chest window, which lists what the chest gives and sells it
// for gold, opening it on the spot. The window stays open after an opening, so another can be bought.
#include "shops/bag_store/chest_loot.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"

namespace game {

// What the chest window promises of the crystals and the material (Portuguese sources, with their amounts).
struct ChestPromise {
    const char* crystals;
    const char* material;
};
ChestPromise chest_promise(Chest chest);

class store_chest_tile : public ob_menubag_ofertas_parent {
public:
    void on_draw() override;
    virtual Chest chest() const = 0;
    double price() const { return chest_price(chest()); }

protected:
    void act() override;
};

class ob_menubag_loja_bau_normal : public store_chest_tile {
public:
    void on_create() override;
    Chest chest() const override { return Chest::special; }
};

class ob_menubag_loja_bau_gold : public store_chest_tile {
public:
    static constexpr int timer_sparkle = 1;
    void on_create() override;
    void on_alarm(int n) override;
    Chest chest() const override { return Chest::legendary; }
};

class ob_menubag_loja_janela_bau : public ob_render {
public:
    static constexpr int timer_buttons = 0;
    static constexpr int timer_close = 1;
    static constexpr int buttons_after = 10;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    Chest _id = Chest::special;
    int texto = 0, fechar = 0;
};

class store_chest_button : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int timer_ready = 1;
    static constexpr int act_delay = 4;

    void on_create() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;

    Chest _id = Chest::special;
    int press = 0, pode_apertar = 0;

protected:
    virtual void act() = 0;
    virtual void pressed() {}
};

class ob_menubag_bau_botao_compra : public store_chest_button {
public:
    void on_draw() override;

protected:
    void act() override;
    void pressed() override;
};

class ob_menubag_bau_botao_cancel : public store_chest_button {
public:
    void on_create() override;
    void on_draw() override;

protected:
    void act() override;
};

// The toast that refuses a chest (a Portuguese source), or "".
std::string chest_refusal(Chest chest);

}  // namespace game
