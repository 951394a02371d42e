/*
 * Reads the shops' stock lists from JSON and accepts them only when every row and the table as a
 * whole hold up. Each section has a reader whose row function throws a RowFault on a bad row,
 * which data::read_rows reports through the error text. The sections are read in a fixed order,
 * because offers are checked against the pieces already listed as never offered. A final check
 * over the filled table makes sure the smith and the board have enough to draw from. The game's
 * own copy sits in one shared slot, which the load fills and the getter reads.
 */
#include "shops/stock_list_table.hpp"

#include <algorithm>
#include <set>

#include "core/data_table.hpp"
#include "items/item_data.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

constexpr int highest_offered_tier = 4;  // the smith never offers a piece's last rank

// Matches the first-rank name only, so a row that names a higher rank of a piece is refused as no
// piece.
const EquipmentRow* equipment_piece(const std::string& piece) {
    for (const EquipmentRow& e : item_data().equipment)
        if (first_rank_name(e) == piece) return &e;
    return nullptr;
}

// The piece's name and its kind.
std::pair<std::string, std::string> piece_of(const Json& row) {
    std::string piece = data::text(row, "piece");
    const EquipmentRow* e = equipment_piece(piece);
    if (!e) throw RowFault{"piece '" + piece + "' is not an equipment piece"};
    return {std::move(piece), e->kind};
}

bool hunt_definition(const std::string& name) {
    const ItemData& d = item_data();
    // Definitions count their entries from 1 while the missions vector starts at 0: entry 1 is
    // missions[0]. The name must belong to a definition whose mission has the type "cacada"; other
    // missions give false.
    for (const MissionDefinitionRow& def : d.mission_definitions)
        if (def.name == name) return d.missions[static_cast<std::size_t>(def.entry - 1)].tipo == "cacada";
    return false;
}

bool read_never_offered(const Json& file, const std::string& path, StockListTable& t, std::string& error) {
    return data::read_rows(file, "never_offered", path, error, [&](const Json& row) {
        data::only_keys(row, {"piece"});
        std::string piece = piece_of(row).first;
        if (std::find(t.never_offered.begin(), t.never_offered.end(), piece) != t.never_offered.end())
            throw RowFault{piece + " has a row already"};
        t.never_offered.push_back(std::move(piece));
    });
}

// Finds the kind or appends it, so kinds end up in the order of their first row in the file. The
// reference is good only until the next append, which may move the vector's elements.
OfferKind& kind_named(StockListTable& t, const std::string& kind) {
    for (OfferKind& k : t.kinds)
        if (k.kind == kind) return k;
    return t.kinds.emplace_back(OfferKind{kind, {}, {}});
}

bool read_offers(const Json& file, const std::string& path, StockListTable& t, std::string& error) {
    // Shared by all rows, so a piece may stand once in the whole section, not once in each part.
    std::set<std::string> seen;
    return data::read_rows(file, "offers", path, error, [&](const Json& row) {
        data::only_keys(row, {"kind", "part", "piece"});
        const std::string kind = data::text(row, "kind");
        if (!is_equipment_kind(kind)) throw RowFault{"kind '" + kind + "' is not an equipment kind"};
        const int part = data::whole(row, "part", 1);
        if (part > 2) throw RowFault{"part is above 2"};
        auto [piece, piece_kind] = piece_of(row);
        // The row's kind must agree with the item table's, or the piece would be filed under the
        // wrong kind and two offers of one restock could share a kind.
        if (piece_kind != kind) throw RowFault{piece + " is no piece of kind " + kind};
        // Relies on never_offered being filled before this section is read; with the order
        // reversed this test would pass every piece.
        if (std::find(t.never_offered.begin(), t.never_offered.end(), piece) != t.never_offered.end())
            throw RowFault{piece + " is never offered"};
        if (!seen.insert(piece).second) throw RowFault{piece + " has a row already"};
        OfferKind& k = kind_named(t, kind);
        (part == 1 ? k.part_1 : k.part_2).push_back(std::move(piece));
    });
}

bool read_tiers(const Json& file, const std::string& path, StockListTable& t, std::string& error) {
    return data::read_rows(file, "tiers", path, error, [&](const Json& row) {
        data::only_keys(row, {"tier", "chance"});
        TierDraw d{data::whole(row, "tier", 2), data::number(row, "chance")};
        if (d.tier > highest_offered_tier) throw RowFault{"tier is above " + std::to_string(highest_offered_tier)};
        // Written as a negated range test so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!(d.percent >= 0 && d.percent <= 100)) throw RowFault{"chance is not a percent from 0 to 100"};
        // One row for each tier. The rows keep their file order, which matters because the draws
        // are tried in that order.
        for (const TierDraw& other : t.tiers)
            if (other.tier == d.tier) throw RowFault{"tier " + std::to_string(d.tier) + " has a row already"};
        t.tiers.push_back(d);
    });
}

bool read_hunts(const Json& file, const std::string& path, StockListTable& t, std::string& error) {
    return data::read_rows(file, "hunts", path, error, [&](const Json& row) {
        data::only_keys(row, {"mission", "after_first_boss"});
        HuntOffer h{data::text(row, "mission"), data::flag(row, "after_first_boss")};
        if (!hunt_definition(h.mission)) throw RowFault{"mission '" + h.mission + "' is not a hunt"};
        for (const HuntOffer& other : t.hunts)
            if (other.mission == h.mission) throw RowFault{h.mission + " has a row already"};
        t.hunts.push_back(std::move(h));
    });
}

// The smith fills five offers from five different kinds, and the board five missions from the first pool.
bool complete(const StockListTable& t, const std::string& path, std::string& error) {
    const auto say = [&](std::string why) {
        error = path + ": " + why;
        return false;
    };
    // Comparing sizes is enough: read_offers lets in only known kinds and kind_named keeps one
    // entry for each, so an equal count means none is absent.
    if (t.kinds.size() != equipment_kinds.size()) return say("offers does not hold all six equipment kinds");
    // A second part alone does not do, since it joins the pool only later in the game and the draw
    // needs at least one piece before that.
    for (const OfferKind& k : t.kinds)
        if (k.part_1.empty()) return say("offers has no first part for the kind " + k.kind);
    // Hunts held back until the first boss do not count: four open from the start plus three later
    // ones still fail.
    const auto first_pool =
        std::count_if(t.hunts.begin(), t.hunts.end(), [](const HuntOffer& h) { return !h.after_first_boss; });
    if (first_pool < 5) return say("hunts holds fewer than five missions from the start");
    return true;
}

std::optional<StockListTable> read_table(const Json& file, const std::string& path, std::string& error) {
    StockListTable t;
    // The || chain stops at the first false, so error keeps the first fault and later readers
    // never see a half-read table.
    if (!read_never_offered(file, path, t, error) || !read_offers(file, path, t, error) ||
        !read_tiers(file, path, t, error) || !read_hunts(file, path, t, error) || !complete(t, path, error))
        return std::nullopt;
    return t;
}

// Built on the first call and kept for the rest of the run, so loading and reading share one
// table.
data::TableSlot<StockListTable>& slot() {
    static data::TableSlot<StockListTable> table("shops/stock_lists.json", read_table);
    return table;
}

}  // namespace

// Reads into a table of the caller's own and leaves the shared slot untouched.
std::optional<StockListTable> read_stock_list_table(const Json& file, const std::string& path, std::string& error) {
    return read_table(file, path, error);
}

bool load_stock_list_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const StockListTable& stock_list_table() { return slot().get(); }

}  // namespace game
