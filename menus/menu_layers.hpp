#pragma once
// The values of global.menu_layer: only the windows, buttons and item icons whose layer equals it take input.
// Values 3, 5, 9, 12, 50 and 99 block every window while something runs.
namespace game::menu_layer {

inline constexpr double play = 0;             // the game itself; the HUD buttons and NPCs
inline constexpr double top = 1;              // a top window: bag, storage, shops, skill screen, title
inline constexpr double second = 2;           // a second step: options, a shop's second confirm, chest window
inline constexpr double running = 3;          // a purchase or the credits running
inline constexpr double hand_over = 5;        // a button passed control elsewhere
inline constexpr double animation = 9;        // crafting or new-skill animation
inline constexpr double item_window = 10;     // the item description window
inline constexpr double item_sub_window = 11; // sell, dismantle, combine, upgrade
inline constexpr double box_opening = 12;     // the box-opening roulette
inline constexpr double reward = 15;          // a reward window
inline constexpr double blocking = 50;        // notice, mission reward, combine and level-up effects
inline constexpr double transition = 99;      // the opening menu transition

}  // namespace game::menu_layer
