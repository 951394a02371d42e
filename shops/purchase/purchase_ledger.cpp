/*
 * Keeps payments in memory and rewrites the ledger file after each change. An entry starts
 * undelivered with the current print of save.dat, and settle() turns it to delivered once that
 * print differs. At the start, entries still undelivered get the print "due", which keeps them out
 * of settle() until grant_begins() gives them a real one.
 */
#include "shops/purchase/purchase_ledger.hpp"

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform/io/ini.hpp"
#include "platform/services/downloads.hpp"
#include "save/save_data.hpp"

namespace game {
namespace {

constexpr std::size_t largest_ledger = 4u << 20;
constexpr const char* damaged_ledger_file = "purchases_damaged.ledger";
constexpr const char* due_print = "due";
constexpr const char* no_save_print = "none";
constexpr const char* paid_word = "paid";
constexpr const char* delivered_word = "delivered";
constexpr int first_product = 1, last_product = 14;

// Fields are separated by spaces, so a word with a space or line break in it would not read back
// as one field. record_payment applies the same test before storing a transaction.
bool plain_word(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    for (const char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.'))
            return false;
    return true;
}

// "<transaction> <product> paid|delivered <print>"; nothing for a line that is not one.
std::optional<LedgerEntry> read_line(const std::string& line) {
    std::istringstream in(line);
    std::string transaction, product, state, print, rest;
    // Exactly four words are accepted. "tx-1 3 paid none" gives product 3, undelivered; a fifth
    // word, product 15 or product 3.5 makes the line invalid.
    if (!(in >> transaction >> product >> state >> print) || (in >> rest)) return std::nullopt;
    const std::optional<double> id = platform::parse_number(product);
    if (!plain_word(transaction) || !plain_word(print) || !id || *id < first_product || *id > last_product ||
        *id != static_cast<int>(*id))
        return std::nullopt;
    if (state != paid_word && state != delivered_word) return std::nullopt;
    return LedgerEntry{transaction, static_cast<int>(*id), state == delivered_word, print};
}

std::unique_ptr<PurchaseLedger>& ledger_slot() {
    static std::unique_ptr<PurchaseLedger> ledger;
    return ledger;
}

}  // namespace

std::string PurchaseLedger::save_print() const {
    // A missing save has a print of its own, so the first save written after a grant counts as a
    // change too.
    if (!folder_.exists(save_file)) return no_save_print;
    return platform::sha1_hex_of_file(folder_.path_of(save_file)).value_or(no_save_print);
}

// The pointer leads into entries_ and is valid only until the vector grows or is cleared.
LedgerEntry* PurchaseLedger::find(const std::string& transaction) {
    for (LedgerEntry& e : entries_)
        if (e.transaction == transaction) return &e;
    return nullptr;
}

void PurchaseLedger::write() {
    std::string text;
    for (const LedgerEntry& e : entries_)
        text += e.transaction + ' ' + std::to_string(e.product) + ' ' + (e.delivered ? delivered_word : paid_word) +
                ' ' + e.save_print + '\n';
    if (!folder_.write_atomic(purchase_ledger_file, text))
        std::fprintf(stderr, "%s could not be written; purchases of this run are delivered but not kept\n",
                     purchase_ledger_file);
}

void PurchaseLedger::open_at_start() {
    entries_.clear();
    const std::optional<std::string> text = folder_.read_text(purchase_ledger_file, largest_ledger);
    // Returning here skips the write() at the end, which would replace an unreadable ledger with
    // an empty one.
    if (!text) {
        if (folder_.exists(purchase_ledger_file))
            std::fprintf(stderr, "%s cannot be read; it is left as it is\n", purchase_ledger_file);
        return;
    }
    std::istringstream lines(*text);
    std::string line, damaged;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        // A repeated transaction is treated like an unreadable line: the first entry stands and
        // the later line goes to the damaged file.
        if (std::optional<LedgerEntry> e = read_line(line); e && !find(e->transaction)) {
            entries_.push_back(std::move(*e));
        } else {
            damaged += line + '\n';
            std::fprintf(stderr, "%s line %d: not a purchase; kept in %s\n", purchase_ledger_file, number,
                         damaged_ledger_file);
        }
    }
    // Rejected lines are appended to the older ones before write() below rewrites the ledger
    // without them.
    if (!damaged.empty()) {
        const std::string before = folder_.read_text(damaged_ledger_file, largest_ledger).value_or("");
        (void)folder_.write_atomic(damaged_ledger_file, before + damaged);
    }
    // Settling must come before the marking, because it needs the stored prints. An entry with
    // print "abc" is delivered if save.dat now gives "def" and becomes due if it still gives
    // "abc"; marking first would make settle() skip both.
    settle();
    for (LedgerEntry& e : entries_)
        if (!e.delivered) e.save_print = due_print;
    write();
}

bool PurchaseLedger::record_payment(const std::string& transaction, int product) {
    if (!plain_word(transaction) || find(transaction)) return false;
    // The entry carries a real print at once, so due() does not list it in this run.
    entries_.push_back(LedgerEntry{transaction, product, false, save_print()});
    write();
    return true;
}

void PurchaseLedger::grant_begins(const std::string& transaction) {
    LedgerEntry* e = find(transaction);
    if (!e || e->delivered) return;
    // Taking the print anew means that only a save written after this point can settle the entry.
    e->save_print = save_print();
    write();
}

void PurchaseLedger::settle() {
    const std::string now = save_print();
    bool changed = false;
    for (LedgerEntry& e : entries_) {
        if (e.delivered || e.save_print == due_print || e.save_print == now) continue;
        e.delivered = true;
        changed = true;
    }
    if (changed) write();
}

std::vector<LedgerEntry> PurchaseLedger::due() const {
    std::vector<LedgerEntry> out;
    for (const LedgerEntry& e : entries_)
        if (!e.delivered && e.save_print == due_print) out.push_back(e);
    return out;
}

PurchaseLedger& purchase_ledger() {
    std::unique_ptr<PurchaseLedger>& slot = ledger_slot();
    // A ledger made here starts empty without reading the file; stored entries are loaded only
    // through open_purchase_ledger.
    if (!slot) slot = std::make_unique<PurchaseLedger>(platform::working_directory());
    return *slot;
}

void open_purchase_ledger(const platform::FileFolder& folder) {
    // Any earlier ledger is destroyed, so references obtained from purchase_ledger() before this
    // call must not be used afterwards.
    ledger_slot() = std::make_unique<PurchaseLedger>(folder);
    ledger_slot()->open_at_start();
}

}  // namespace game
