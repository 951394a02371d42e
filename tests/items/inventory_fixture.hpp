#pragma once
// A world with the real catalogue, windows that record what the inventory asks of them, and the bag and
// storage written and read as plain lists of entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon.hpp"
#include "items/storage.hpp"
#include "tests/support/test_world.hpp"

namespace inventory_test {

class RecordingWindows : public game::InventoryWindows {
public:
    std::set<game::InventoryWindow> shown;
    std::vector<game::InventoryRequest> requests;
    bool open(game::InventoryWindow window) const override { return shown.count(window) > 0; }
    void request(game::InventoryRequest what) override { requests.push_back(what); }
    bool asked(game::InventoryRequest what) const {
        return std::find(requests.begin(), requests.end(), what) != requests.end();
    }
};

// One entry as a test writes it: the definition's name ("" for empty), quantity, level, xp.
struct Entry {
    std::string name;
    double quant = 0, lv = 1, xp = 0;
    bool operator==(const Entry&) const = default;
};
inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << (e.name.empty() ? "empty" : e.name) << " x" << e.quant << " lv" << e.lv << " xp" << e.xp << "}";
}
inline const Entry hole{};

inline platform::KindId key(const std::string& name) {
    if (name.empty()) return game::empty_item_key();
    const platform::KindId k = game::item_key_named(name);
    EXPECT_NE(k, platform::no_kind) << "the catalogue has no " << name;
    return k;
}
inline std::string name_of(platform::KindId k) {
    if (game::is_empty_item_key(k)) return "";
    const game::ItemDefinition* def = game::item_definition(k);
    return def ? def->name : "?";
}

// Entries 1.. as given (the rest empty); the count is the number of filled entries.
inline void fill_bag(const std::vector<Entry>& entries) {
    game::global.item_slot = 0;
    for (std::size_t i = 1; i <= game::bag_table_size; ++i) {
        const Entry e = i <= entries.size() ? entries[i - 1] : hole;
        game::global.item[i] = {key(e.name), e.quant, e.name.empty() ? 1 : e.lv, e.xp, double(i)};
        if (!e.name.empty()) game::global.item_slot += 1;
    }
}
// Entries 1..20, trailing empty ones left off; an entry whose slot number is not its position fails the test.
inline std::vector<Entry> bag_entries() {
    std::vector<Entry> out;
    for (std::size_t i = 1; i <= game::bag_table_size; ++i) {
        const game::BagSlot& s = game::global.item[i];
        EXPECT_EQ(s.slot, double(i)) << "slot number of entry " << i;
        out.push_back(game::is_empty_item_key(s.item) ? hole : Entry{name_of(s.item), s.quant, s.lv, s.xp});
    }
    while (!out.empty() && out.back() == hole) out.pop_back();
    return out;
}

inline void fill_storage(const std::vector<Entry>& entries) {
    game::global.item_bau_slot = 0;
    for (std::size_t i = 1; i <= game::storage_table_size; ++i) {
        const Entry e = i <= entries.size() ? entries[i - 1] : hole;
        game::global.item_bau[i] = {key(e.name), e.quant, e.name.empty() ? 1 : e.lv, e.xp};
        if (!e.name.empty()) game::global.item_bau_slot += 1;
    }
}
inline std::vector<Entry> storage_entries() {
    std::vector<Entry> out;
    for (std::size_t i = 1; i <= game::storage_table_size; ++i) {
        const game::StorageSlot& s = game::global.item_bau[i];
        out.push_back(game::is_empty_item_key(s.item) ? hole : Entry{name_of(s.item), s.quant, s.lv, s.xp});
    }
    while (!out.empty() && out.back() == hole) out.pop_back();
    return out;
}

// n copies of one entry.
inline std::vector<Entry> repeated(const Entry& e, std::size_t n) { return std::vector<Entry>(n, e); }

struct InventoryFixture : ::testing::Test {
    test_support::TestWorld tw;
    RecordingWindows windows;
    // extra: test kinds, as TestWorld takes them.
    explicit InventoryFixture(const std::function<void(platform::KindRegistry&)>& extra = {}) : tw(extra) {
        game::set_inventory_windows(&windows);
    }
    ~InventoryFixture() override { game::set_inventory_windows(nullptr); }

    // An icon of the definition in an empty room, as a window would make it.
    game::ob_item_icon_parent* make_icon(const std::string& name) {
        if (tw.world->room() != "ro_icons") {
            tw.memory_rooms["ro_icons"] = test_support::TestWorld::empty_room("ro_icons");
            EXPECT_TRUE(tw.world->start("ro_icons"));
        }
        return static_cast<game::ob_item_icon_parent*>(tw.world->create(key(name), 100, 100, "MENU"));
    }
    bool alive(platform::InstanceId icon) const { return tw.world->exists(icon); }
};

}  // namespace inventory_test
