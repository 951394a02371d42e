/*
 * Fills a hunt icon's rewards from the mission table and a random book, and resets what a claim or
 * an abandoned hunt leaves behind. Creation goes through set_hunt_rewards, which ends by rolling
 * the book; claiming and abandoning work on the lists in global instead. Both reset the kill
 * counters in item_missao_hunt, which a claim reaches by item id and an abandoned hunt by
 * searching for its key.
 */
#include "items/hunt_mission.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/npc_icon.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/item_data.hpp"
#include "items/pickups_rewards.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct BookOdds {
    double percent;  // tried in turn; the last row takes what is left
    const char* book;
    std::int64_t most;  // a count from 1 to most, each equally likely
};
// Each row tried makes a draw of its own, so the overall shares are 15%, then 30% of the remaining
// 85 = 25.5%, then 59.5%. The row with 100 catches whatever is left, so it must stay last.
constexpr std::array<BookOdds, 3> book_odds{{
    {15, "ob_item_mate_69_icon", 1},
    {30, "ob_item_mate_68_icon", 2},
    {100, "ob_item_mate_67_icon", 5},
}};
// Every roll shows the same picture, frame and odds, whichever book it drew.
constexpr const char* book_picture = "sp_item_mate_67_icon";
constexpr const char* book_frame = "sp_item_icon_fundo_r3";
constexpr const char* book_odds_label = "15% ";
constexpr const char* reward_frame = "sp_item_icon_fundo_r1";
constexpr const char* new_quest_marker = "sp_npc_icon_new_quest";

// Entry 1 sits at position 0: read_missions accepts entries only in order and without gaps, so the
// id leads straight to its row. A mission that is no hunt gives nullptr, and its icon is left as
// it was.
const MissionRow* hunt_row(int item_id) {
    const std::vector<MissionRow>& rows = item_data().missions;
    if (item_id < 1 || static_cast<std::size_t>(item_id) > rows.size()) return nullptr;
    const MissionRow& row = rows[static_cast<std::size_t>(item_id) - 1];
    return row.tipo == "cacada" ? &row : nullptr;
}

// Index 4 in a list of 2 makes the list 5 long, with zeros in the new number entries. The
// reference holds only until the list next grows.
template <class T>
T& grown_to(std::vector<T>& list, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= list.size()) list.resize(i + 1);
    return list[i];
}

std::string book_name(platform::KindId book) {
    const ItemDefinition* def = item_definition(book);
    const std::vector<std::string>& names = global.item_mate_name;
    if (!def || def->item_id < 0 || static_cast<std::size_t>(def->item_id) >= names.size()) return "";
    return names[static_cast<std::size_t>(def->item_id)];
}

std::string plus(double amount, const char* what) { return "+" + string_thousands(amount) + " " + text(what); }

}  // namespace

HuntBook roll_hunt_book(platform::Random& random) {
    for (const BookOdds& o : book_odds) {
        if (!(random.real(100) < o.percent)) continue;
        return {item_key_named(o.book), static_cast<double>(random.integer_range(1, o.most))};
    }
    return {};
}

void sc_loja_missao_rec3_sort(ItemMissionFields& hunt) {
    const HuntBook rolled = roll_hunt_book(platform::World::current().random());
    hunt.item_rec[2] = RewardEntry{rolled.book, rolled.quant, "mate", fx::sprite(book_picture), fx::sprite(book_frame)};
    hunt.item_rec_name[2] = book_odds_label + text("chance de obter") + " " + text(book_name(rolled.book));
}

void set_hunt_rewards(ob_item_missao_icon& hunt) {
    const MissionRow* row = hunt_row(hunt.def().item_id);
    if (!row) return;
    const platform::SpriteId frame = fx::sprite(reward_frame);
    hunt.item_rec[0] = RewardEntry{platform::kind<ob_item_rec_exp>(), row->xp, "rec",
                                   fx::sprite("sp_item_rec_exp_icon"), frame};
    hunt.item_rec[1] = RewardEntry{platform::kind<ob_item_rec_cristal>(), row->cristal, "rec",
                                   fx::sprite("sp_item_rec_cristal_icon"), frame};
    // Gold has no entry in item_rec; the player reads it in the second reward's line.
    hunt.item_rec_4_quant = row->gold;
    hunt.item_rec_name[0] = plus(row->xp, "Experiência");
    hunt.item_rec_name[1] = plus(row->cristal, "Fragmentos") + " / " + plus(row->gold, "Gold");
    sc_loja_missao_rec3_sort(hunt);
}

void finish_hunt_claim(int item_id) {
    // A negative id would turn into a huge index in grown_to, so it ends here before anything is
    // counted.
    if (item_id < 0) return;
    grown_to(global.item_missao_hunt, item_id) = 0;
    global.loja_missao_complete += 1;
    // The count is not set back here, so a sixth claim raises the flag and the marker again.
    if (global.loja_missao_complete >= claims_per_board_prize) {
        global.loja_missao_renew = 1;
        show_new_quest_marker();
    }
    platform::Achievements& achievements = platform::World::current().achievements();
    if (!achievements.is_set(hunt_achievement)) achievements.set(hunt_achievement);
}

void show_new_quest_marker() {
    platform::World& w = platform::World::current();
    const double marker = w.sprites().get(new_quest_marker);
    set_npc_icon_default(NpcIcon::captain, marker);
}

void abandon_hunt(platform::KindId mission) {
    auto& counters = global.item_missao_hunt;
    const auto& hunts = global.item_missao_hunt_item;
    // Both lists are walked up to the end of the shorter one, and every match is cleared; entries
    // 0 and 1 are not searched.
    for (std::size_t i = 2; i < hunts.size() && i < counters.size(); ++i)
        if (hunts[i] == mission) counters[i] = 0;
    for (std::size_t i = 1; i < global.loja_missao.size() && i < global.loja_missao_compra.size(); ++i)
        if (global.loja_missao[i] == mission) global.loja_missao_compra[i] = 0;
    sc_inv_remove_missao(mission);
}

}  // namespace game
