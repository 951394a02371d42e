#pragma once
// What the camp shops stock, as data/shops/stock_lists.json gives it: the smith's equipment pieces by kind, the
// pieces she never offers, the draws of an offer's tier and the mission board's pool. Read once at start.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One equipment kind's pieces, each by its rank-1 definition: part_1 from the start, part_2 added once the
// second region's briefing is done.
struct OfferKind {
    std::string kind;
    std::vector<std::string> part_1, part_2;
};

// One draw of an offer's tier: the tier, when chance(percent) is true.
struct TierDraw {
    int tier = 1;
    double percent = 0;
};

struct HuntOffer {
    std::string mission;
    bool after_first_boss = false;
};

struct StockListTable {
    std::vector<OfferKind> kinds;  // in the order the kinds are shuffled from
    std::vector<std::string> never_offered;
    std::vector<TierDraw> tiers;  // tried in order; tier 1 when none is true
    std::vector<HuntOffer> hunts;
};

// The table read from its file's contents; nothing, with "<file>: <table> row N: <why>" in error, on the
// first fault. Pieces and missions are checked against the item tables.
std::optional<StockListTable> read_stock_list_table(const nlohmann::json& file, const std::string& path,
                                                    std::string& error);
bool load_stock_list_table(const std::string& data_dir, std::string& error);
const StockListTable& stock_list_table();

}  // namespace game
