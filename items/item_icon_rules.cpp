/*
 * Works out what an icon shows from its definition, its copy's level and xp, and the bag. The
 * looks, star steps and fragments stand in constant tables, and nothing is kept between calls. The
 * hint and the bag's worth count the bag afresh each time, so a caller must ask again after the
 * bag changes.
 */
#include "items/item_icon_rules.hpp"

#include <algorithm>
#include <array>

#include "core/globals.hpp"
#include "core/rounding.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"

namespace game {
namespace {

constexpr std::array<RankLook, 5> rank_looks{{
    {"sp_item_icon_fundo_r1", "", 0},
    {"sp_item_icon_fundo_r2", "", 0},
    {"sp_item_icon_fundo_r3", "", 40},
    {"sp_item_icon_fundo_r4", "", 20},
    {"sp_item_icon_fundo_r5", "", 8},
}};

struct StarStep {
    double from;
    int stars;
};
// Highest step first, since icon_stars returns at the first one reached; in rising order every sum
// from 8 up would give 2 stars.
constexpr std::array<StarStep, 4> star_steps{{{34, 5}, {25, 4}, {17, 3}, {8, 2}}};

struct Fragments {
    std::string_view atri_tipo;
    std::array<std::string_view, 3> by_rank;
};
// by_rank and fragment_worth are both indexed by rank - 1, so their order must agree.
constexpr std::array<Fragments, 4> fragments{{
    {"hp", {"ob_item_mate_36_icon", "ob_item_mate_40_icon", "ob_item_mate_44_icon"}},
    {"atk", {"ob_item_mate_37_icon", "ob_item_mate_41_icon", "ob_item_mate_45_icon"}},
    {"def", {"ob_item_mate_38_icon", "ob_item_mate_42_icon", "ob_item_mate_46_icon"}},
    {"tec", {"ob_item_mate_39_icon", "ob_item_mate_43_icon", "ob_item_mate_47_icon"}},
}};
constexpr std::array<double, 3> fragment_worth{30, 200, 1000};

}  // namespace

RankLook rank_look(const ItemDefinition& def) {
    // A rank outside 1..5 takes the nearest row instead of reading past the table.
    const int rank = std::clamp(def.rank, 1, static_cast<int>(rank_looks.size()));
    RankLook look = rank_looks[static_cast<std::size_t>(rank - 1)];
    if (rank == 1 && def.type == "mate") look.frame = "sp_item_icon_fundo_mate";
    if (rank == 1 && def.type == "use") look.over_frame = "sp_item_icon_fundo_use";
    return look;
}

int icon_stars(const ItemDefinition& def, double lv) {
    double sum = lv;
    for (const ItemModifier& m : def.mods) sum += m.value;
    // Rounded before comparing: level 10 with modifiers adding 6.6 gives 16.6, so 17 and 3 stars.
    const double c = round_nearest(sum);
    for (const StarStep& s : star_steps)
        if (c >= s.from) return s.stars;
    return 0;
}

double fragment_worth_in_bag(std::string_view atri_tipo) {
    for (const Fragments& f : fragments) {
        if (f.atri_tipo != atri_tipo) continue;
        double worth = 0;
        // Two rank 1 fragments and one of rank 2 add 2 x 30 + 200 = 260.
        for (std::size_t r = 0; r < f.by_rank.size(); ++r)
            worth += fragment_worth[r] * sc_inv_item_quant_check(item_key_named(f.by_rank[r]));
        return worth;
    }
    return 0;
}

platform::KindId upgrade_fragment(std::string_view atri_tipo, int rank) {
    if (rank < 1 || rank > 3) return platform::no_kind;
    for (const Fragments& f : fragments)
        if (f.atri_tipo == atri_tipo) return item_key_named(f.by_rank[static_cast<std::size_t>(rank - 1)]);
    return platform::no_kind;
}

double upgrade_fragment_worth(int rank) {
    return rank < 1 || rank > 3 ? 0 : fragment_worth[static_cast<std::size_t>(rank - 1)];
}

bool upgrade_hint(const ItemDefinition& def, double lv, double xp) {
    // Without a main attribute the worth is 0, which would still pass the test below once xp
    // covers the level.
    if (def.atri_tipo.empty() || lv >= def.lv_max) return false;
    // At level 3 with xp_equip_drop 10 and xp 20, 90 - 20 = 70 is needed: three rank 1 fragments
    // (90) suffice, two (60) don't.
    return fragment_worth_in_bag(def.atri_tipo) >= lv * lv * global.xp_equip_drop - xp;
}

}  // namespace game
