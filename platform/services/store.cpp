/*
 * Simulates purchases with a frame counter, waiting_, that is -1 when idle and 0 when a result is
 * due. start_purchase() sets it, tick() lowers it and poll() builds the result and frees the store
 * for the next purchase. LocalStore takes its behaviour from store.ini once, at construction, but
 * reads and rewrites its order file for each finished purchase; ScriptedStore takes one lined-up
 * answer per start.
 */
#include "platform/services/store.hpp"

#include <array>
#include <cmath>

#include "platform/io/ini.hpp"

namespace platform {
namespace {

constexpr std::size_t largest_settings = 64u << 10;
// Product ids run from 1 to 14 and index the price table directly, which is why its entry 0 is an
// empty filler.
constexpr int first_product = 1, last_product = 14;
constexpr int longest_answer = 60 * 60;  // a minute of frames: a slower store is taken to have failed

// What a fresh folder sells for until store.ini says otherwise.
constexpr std::array<const char*, last_product + 1> built_in_prices{
    "",        "R$ 4,99",  "R$ 9,99",  "R$ 17,99", "R$ 32,99", "R$ 59,99", "R$ 79,99", "R$ 99,99",
    "R$ 39,99", "R$ 49,99", "R$ 59,99", "R$ 49,99", "R$ 19,99", "R$ 24,99", "R$ 29,99",
};

struct OutcomeName {
    const char* name;
    PurchaseOutcome outcome;
};
constexpr std::array<OutcomeName, 3> outcome_names{{
    {"finished", PurchaseOutcome::finished},
    {"cancelled", PurchaseOutcome::cancelled},
    {"failed", PurchaseOutcome::failed},
}};

// Held but not owned: whoever sets it must keep the store alive until another is set or nullptr is
// passed.
Store* chosen_store = nullptr;

}  // namespace

LocalStore::LocalStore(std::optional<FileFolder> folder) : folder_(std::move(folder)) {
    for (int id = first_product; id <= last_product; ++id) prices_[id] = built_in_prices[static_cast<std::size_t>(id)];
    // The parameter hides the method of the same name and has already been moved from, so this->
    // is needed to reach folder_ or the working directory.
    const std::optional<std::string> text = this->folder().read_text(settings_file, largest_settings);
    if (!text) return;
    const IniValues ini = IniValues::parse(*text);
    // A [prices] section replaces the whole list: an id it leaves out or leaves empty loses its
    // built-in price and is not sold. Without the section all 14 built-in prices stay.
    if (ini.has_section("prices"))
        for (int id = first_product; id <= last_product; ++id) {
            const std::optional<std::string> price = ini.text("prices", std::to_string(id));
            if (price && !price->empty()) prices_[id] = *price;
            else prices_.erase(id);
        }
    const double frames = ini.number_or("purchase", "frames", default_answer_frames);
    if (frames >= 1 && frames <= longest_answer) answer_frames_ = static_cast<int>(std::lround(frames));
    const std::string outcome = ini.text_or("purchase", "outcome", "finished");
    // A word that matches no name leaves outcome_ at finished.
    for (const OutcomeName& o : outcome_names)
        if (outcome == o.name) outcome_ = o.outcome;
}

std::optional<std::string> LocalStore::price_text(int product) const {
    const auto it = prices_.find(product);
    if (it == prices_.end()) return std::nullopt;
    return it->second;
}

bool LocalStore::start_purchase(int product) {
    if (waiting_ >= 0) return false;
    product_ = product;
    waiting_ = answer_frames_;
    return true;
}

void LocalStore::tick() {
    if (waiting_ > 0) --waiting_;
}

// The order number after the last one this store gave, kept across runs so that no two payments share an id.
std::string LocalStore::next_transaction() const {
    const std::optional<std::string> last = folder().read_text(orders_file, 64);
    const std::optional<double> n = last ? parse_number(*last) : std::nullopt;
    // Below 1e15 a double holds every whole number exactly, so adding one is exact too. A stored
    // 41 gives 42 and the id "local-42"; a missing or unusable number starts the count at 1.
    const long long next = (n && *n >= 0 && *n < 1e15) ? static_cast<long long>(*n) + 1 : 1;
    // The new number is stored before the id is given out; if that fails, the empty id tells
    // poll() to fail the purchase.
    if (!folder().write_atomic(orders_file, std::to_string(next))) return {};
    return "local-" + std::to_string(next);
}

std::optional<PurchaseResult> LocalStore::poll() {
    if (waiting_ != 0) return std::nullopt;
    waiting_ = -1;
    PurchaseResult r{outcome_, product_, {}};
    // An unsold product is not refused at the start: its purchase waits the full time and fails
    // here, without using up an order number.
    if (!price_text(product_)) r.outcome = PurchaseOutcome::failed;
    if (r.outcome == PurchaseOutcome::finished) {
        r.transaction = next_transaction();
        // An order that could not be numbered was never taken: nothing is paid.
        if (r.transaction.empty()) r.outcome = PurchaseOutcome::failed;
    }
    return r;
}

std::optional<std::string> ScriptedStore::price_text(int product) const {
    const auto it = prices_.find(product);
    if (it == prices_.end()) return std::nullopt;
    return it->second;
}

bool ScriptedStore::start_purchase(int product) {
    if (waiting_ >= 0) return false;
    // Counted only after the busy test, so refused starts do not show in purchases_started() or in
    // the generated ids.
    ++started_;
    product_ = product;
    if (answers_.empty()) {
        current_ = Answer{PurchaseOutcome::failed, 1, {}};
    } else {
        current_ = answers_.front();
        answers_.pop_front();
    }
    waiting_ = current_->frames < 0 ? 0 : current_->frames;
    return true;
}

void ScriptedStore::tick() {
    if (waiting_ > 0) --waiting_;
}

std::optional<PurchaseResult> ScriptedStore::poll() {
    if (waiting_ != 0 || !current_) return std::nullopt;
    waiting_ = -1;
    PurchaseResult r{current_->outcome, product_, {}};
    // The number counts all started purchases, not just finished ones: a cancelled first and a
    // finished second give "scripted-2".
    if (r.outcome == PurchaseOutcome::finished)
        r.transaction = current_->transaction.empty() ? "scripted-" + std::to_string(started_) : current_->transaction;
    current_.reset();
    return r;
}

Store& store() {
    if (chosen_store) return *chosen_store;
    // Created on first use and kept, so going back to the default later finds the same store with
    // any purchase still under way.
    static LocalStore fallback;
    return fallback;
}

void set_store(Store* chosen) { chosen_store = chosen; }

}  // namespace platform
