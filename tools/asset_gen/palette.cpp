/*
 * Holds the art's colours as compile-time constants and hands them out as sets of four, looked up
 * by name. The master colours feed the table, so changing one of them changes each set that uses
 * it: a new gold alters both the base of metal_gold and the accent of bar_xp. Callers get
 * references into the table, while the rank and blend helpers return colours by value.
 */
#include "tools/asset_gen/palette.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace asset_gen {
namespace {

// Turns channels of 0 to 255 into the 0 to 1 range that cairo takes. The divisor must stay a
// double: 128 / 255.0 is about 0.502, while integer division would give 0 for every value below
// 255. Values outside 0 to 255 are not clamped.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The master list: every colour of the placeholder art comes from here.
constexpr Rgb ink = rgb(20, 18, 28), night = rgb(42, 40, 66), slate = rgb(70, 78, 104), stone = rgb(128, 126, 140),
              fog = rgb(190, 192, 204), white = rgb(244, 242, 236), wood_dark = rgb(82, 52, 36),
              wood = rgb(140, 92, 56), sand = rgb(214, 180, 120), gold = rgb(240, 190, 60),
              orange = rgb(236, 128, 48), red = rgb(204, 56, 56), maroon = rgb(120, 32, 48),
              pink = rgb(236, 130, 160), leaf_dark = rgb(36, 84, 52), leaf = rgb(76, 150, 72),
              lime = rgb(160, 210, 80), olive = rgb(120, 130, 60), teal = rgb(40, 150, 150),
              cyan = rgb(90, 210, 230), blue = rgb(56, 96, 196), navy = rgb(34, 48, 110),
              purple = rgb(124, 70, 170), violet = rgb(180, 120, 220), brown = rgb(110, 72, 50),
              cream = rgb(236, 222, 186), bone = rgb(226, 216, 190), coal = rgb(52, 50, 58),
              iron = rgb(118, 126, 140), bronze = rgb(184, 116, 60), silver = rgb(206, 212, 222),
              leather = rgb(150, 96, 54), meat = rgb(190, 82, 72), rust = rgb(150, 90, 60);

// One row of the table. The colours fill Palette by position, as base, dark, light and accent, so
// in the row for hero blue is the base, navy the shade, cyan the shine and fog the accent.
// Swapping two colours in a row still compiles and shows only in the pictures. The name is a view,
// which is fine for the string literals used here because they live as long as the program.
struct Named {
  std::string_view name;
  Palette colours;
};

// The size must equal the number of rows. An extra row fails to compile, but a size that is too
// large leaves rows with an empty name and black colours, and a lookup of an empty name would then
// succeed instead of throwing. Some rows hold equal colours on purpose of use, not by need:
// ui_blue, sky and stat_def are all blue, navy, cyan and white, yet each can be changed without
// touching the others. Should a name appear twice, the earlier row wins.
constexpr std::array<Named, 122> table{{
    {"hero", {blue, navy, cyan, fog}},
    {"ally", {teal, night, cyan, gold}},
    {"npc_potion", {purple, night, violet, lime}},
    {"npc_smith", {brown, wood_dark, sand, orange}},
    {"npc_trainer", {leaf, leaf_dark, lime, sand}},
    {"captain", {red, maroon, orange, fog}},
    {"enemy_green", {leaf, leaf_dark, lime, red}},
    {"enemy_brown", {brown, wood_dark, sand, fog}},
    {"enemy_purple", {purple, night, violet, lime}},
    {"enemy_pink", {pink, maroon, white, brown}},
    {"enemy_dark", {night, ink, slate, red}},
    {"enemy_olive", {olive, leaf_dark, lime, orange}},
    {"enemy_red", {red, maroon, orange, gold}},
    {"enemy_teal", {teal, night, cyan, gold}},
    {"enemy_yellow", {gold, brown, sand, ink}},
    {"enemy_orange", {orange, maroon, gold, ink}},
    {"enemy_plant", {leaf, leaf_dark, lime, violet}},
    {"enemy_water", {slate, navy, fog, red}},
    {"enemy_electric", {cyan, navy, white, gold}},
    {"boss_1", {maroon, ink, red, sand}},
    {"boss_2", {purple, night, pink, lime}},
    {"ui", {wood, wood_dark, sand, gold}},
    {"ui_dark", {night, ink, slate, cyan}},
    {"ui_paper", {parchment, wood, white, gold}},
    {"ui_light", {fog, slate, white, blue}},
    {"ui_green", {leaf, leaf_dark, lime, white}},
    {"ui_blue", {blue, navy, cyan, white}},
    {"ui_red", {red, maroon, orange, white}},
    {"ui_gold", {gold, brown, sand, white}},
    {"ui_touch", {slate, ink, fog, white}},
    {"bar_hp", {leaf, leaf_dark, lime, red}},
    {"bar_sp", {cyan, navy, white, blue}},
    {"bar_sp_max", {gold, orange, white, red}},
    {"bar_xp", {violet, purple, white, gold}},
    {"bar_trail", {orange, maroon, gold, white}},
    {"water", {cyan, blue, white, navy}},
    {"fx_white", {white, fog, white, cyan}},
    {"fx_fire", {orange, red, gold, white}},
    {"fx_magic", {violet, purple, white, cyan}},
    {"fx_dark", {night, ink, slate, purple}},
    {"fx_electric", {cyan, blue, white, gold}},
    {"smoke", {fog, stone, white, slate}},
    {"danger", {red, maroon, orange, white}},
    {"crystal", {cyan, teal, white, blue}},
    {"gold", {gold, brown, sand, white}},
    {"stone", {stone, slate, fog, ink}},
    {"wood", {wood, wood_dark, sand, gold}},
    {"nature", {leaf, leaf_dark, lime, gold}},
    {"sky", {blue, navy, cyan, white}},
    {"sand", {sand, brown, white, orange}},
    {"stat_atk", {red, maroon, orange, white}},
    {"stat_def", {blue, navy, cyan, white}},
    {"stat_tec", {violet, purple, white, gold}},
    {"stat_vit", {leaf, leaf_dark, lime, white}},
    {"stat_crit", {orange, maroon, gold, white}},
    // The rooms' ground: soil or rock, its shade, the surface and the surface's rim.
    {"ground_meadow", {brown, wood_dark, leaf, lime}},
    {"ground_forest", {wood_dark, ink, leaf_dark, leaf}},
    {"ground_desert", {sand, brown, gold, white}},
    {"ground_cave", {slate, night, stone, fog}},
    // The backdrops far off: pale with the distance.
    {"far_meadow", {teal, slate, cyan, fog}},
    {"far_forest", {leaf_dark, night, olive, slate}},
    // Item pictures: what a thing is made of, its shade, its shine and its second colour.
    {"item_red", {red, maroon, pink, cream}},
    {"item_blue", {blue, navy, cyan, cream}},
    {"item_green", {leaf, leaf_dark, lime, cream}},
    {"item_apple", {red, maroon, pink, leaf}},
    {"item_meat", {meat, maroon, pink, bone}},
    {"item_pumpkin", {orange, maroon, gold, leaf_dark}},
    {"item_pumpkin_purple", {purple, night, violet, olive}},
    {"item_cloth", {blue, navy, cyan, cream}},
    {"item_tooth", {bone, stone, white, maroon}},
    {"item_seed_purple", {purple, night, violet, leaf}},
    {"item_seed_yellow", {gold, brown, sand, leaf}},
    {"item_slime", {lime, leaf_dark, white, leaf}},
    {"item_feather", {white, stone, white, cyan}},
    {"item_mushroom", {red, maroon, orange, cream}},
    {"item_horseshoe", {iron, slate, silver, brown}},
    {"item_yarn", {pink, maroon, white, wood}},
    {"item_leather", {leather, wood_dark, sand, cream}},
    {"item_shell", {teal, night, cyan, pink}},
    {"item_fibre", {olive, leaf_dark, lime, sand}},
    {"item_cotton", {white, stone, white, leaf}},
    {"item_coal", {coal, ink, slate, orange}},
    {"ore_iron", {brown, wood_dark, wood, fog}},
    {"ore_bronze", {slate, night, stone, bronze}},
    {"ore_silver", {slate, night, stone, silver}},
    {"ore_gold", {slate, night, stone, gold}},
    {"metal_iron", {iron, slate, silver, ink}},
    {"metal_bronze", {bronze, brown, sand, ink}},
    {"metal_silver", {silver, stone, white, ink}},
    {"metal_gold", {gold, brown, white, ink}},
    {"item_wood", {wood, wood_dark, sand, leaf}},
    {"item_cira", {lime, leaf_dark, white, gold}},
    {"item_horn", {sand, brown, cream, ink}},
    {"item_braid", {gold, brown, sand, red}},
    {"item_bat", {purple, night, violet, pink}},
    {"item_bone", {bone, stone, white, ink}},
    {"item_gem_red", {red, maroon, white, pink}},
    {"item_gem_blue", {blue, navy, white, cyan}},
    {"item_gem_green", {leaf, leaf_dark, white, lime}},
    {"item_gem_gold", {gold, brown, white, sand}},
    {"item_gem_violet", {violet, purple, white, pink}},
    {"item_pearl", {cream, stone, white, pink}},
    {"item_parchment", {cream, brown, white, red}},
    {"item_book", {maroon, ink, red, gold}},
    // Equipment families: the metal or stuff of the piece, its shade, its shine and its trim or gem.
    {"eq_old", {rust, wood_dark, sand, stone}},
    {"eq_recruit", {iron, slate, silver, brown}},
    {"eq_soldier", {silver, slate, white, blue}},
    {"eq_hunter", {leather, wood_dark, sand, leaf}},
    {"eq_elegant", {silver, purple, white, violet}},
    {"eq_shiny", {silver, stone, white, gold}},
    {"eq_vine", {leaf, leaf_dark, lime, brown}},
    {"eq_wood", {wood, wood_dark, sand, leaf}},
    {"eq_dawn", {cream, orange, white, gold}},
    {"eq_lord", {gold, brown, white, leaf}},
    {"eq_cira", {lime, leaf_dark, white, gold}},
    {"eq_comfy", {sand, brown, cream, red}},
    {"eq_ring_atk", {gold, brown, white, red}},
    {"eq_ring_def", {silver, stone, white, blue}},
    {"eq_ring_tec", {gold, brown, white, violet}},
    {"eq_ring_vit", {wood, wood_dark, sand, lime}},
    {"eq_ring_combat", {iron, slate, silver, orange}},
    {"eq_heart", {pink, maroon, white, gold}},
}};

}  // namespace

// Compares the name with each row in turn, exactly and with regard to case, and returns the first
// match. The reference points into a static table, so it remains valid for the whole run and
// callers may keep it. There is no fallback colour: an unknown name throws with the name quoted,
// so a misspelt palette stops the caller rather than giving a wrong picture.
const Palette& palette_named(std::string_view name) {
  for (const Named& n : table)
    if (n.name == name) return n.colours;
  throw std::runtime_error("unknown palette '" + std::string(name) + "'");
}

// Ranks outside 1 to 5 are pulled to the nearer end instead of being refused, so rank 0 gives the
// grey of rank 1 and rank 9 the gold of rank 5.
Rgb rank_colour(int rank) {
  constexpr std::array<Rgb, 5> ranks{stone, leaf, blue, purple, gold};
  // The clamp comes before the subtraction, so the index lies between 0 and 4 and the cast to an
  // unsigned type never sees a negative number. Rank 3 gives index 2, blue.
  return ranks.at(static_cast<std::size_t>(rank < 1 ? 1 : rank > 5 ? 5 : rank) - 1);
}

// Blends each channel in a straight line: t = 0 gives a and t = 1 gives b. A channel of 0.4 mixed
// with white at 0.15 becomes 0.4 + 0.6 * 0.15 = 0.49. Since t is not clamped, a value outside 0 to
// 1 runs past the two colours and can leave the valid channel range.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

}  // namespace asset_gen
