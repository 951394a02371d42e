#pragma once
// The purchase ledger: every payment the store reports, by its transaction id, with the product and whether it
// was delivered. An entry is written (atomically) before its grant, so a run that ends between the payment and
// the grant delivers it on the next start, and a transaction id already in the ledger is never granted again.
//
// A delivery counts as done once a save holding it is written. The ledger keeps, per undelivered entry, the
// fingerprint of save.dat as it was when the grant began; any later save.dat comes from a game that already
// holds the grant, so a changed fingerprint settles the entry. An entry left over from an earlier run is marked
// "due" instead, since that run's own closing save says nothing about it, until its new grant begins.
#include <optional>
#include <string>
#include <vector>

#include "platform/io/files.hpp"

namespace game {

inline constexpr const char* purchase_ledger_file = "purchases.ledger";

struct LedgerEntry {
    std::string transaction;
    int product = 0;
    bool delivered = false;
    std::string save_print;  // save.dat's fingerprint when the grant began; "due" for one still to begin
};

class PurchaseLedger {
public:
    explicit PurchaseLedger(platform::FileFolder folder) : folder_(std::move(folder)) {}

    // Reads the ledger, settles what a save has taken in since, and marks the rest due. A line that does not
    // read is kept aside in purchases_damaged.ledger and said once, never dropped unsaid.
    void open_at_start();
    // Notes a payment before its grant; false when the transaction is known already (it is not granted again).
    bool record_payment(const std::string& transaction, int product);
    // A grant of that transaction begins now (again, for one due from an earlier run).
    void grant_begins(const std::string& transaction);
    // Marks delivered every begun grant that a save has taken in since.
    void settle();
    // Undelivered entries whose grant has not begun in this run.
    std::vector<LedgerEntry> due() const;
    const std::vector<LedgerEntry>& entries() const { return entries_; }
    const platform::FileFolder& folder() const { return folder_; }

private:
    std::string save_print() const;
    LedgerEntry* find(const std::string& transaction);
    void write();
    platform::FileFolder folder_;
    std::vector<LedgerEntry> entries_;
};

// The ledger of the game's folder; open_purchase_ledger reads it as the game starts, before any save is
// written.
PurchaseLedger& purchase_ledger();
void open_purchase_ledger(const platform::FileFolder& folder);

}  // namespace game
