#pragma once
// What the camp shops offer: the smith's five equipment offers and the mission board's five hunts.
namespace game {

// Fills loja_equip_oferta[1..5], clears their bought flags and the craft count.
void sc_loja_equip_list();
// Fills loja_missao[1..5] and clears their taken flags.
void sc_loja_missao_list();

}  // namespace game
