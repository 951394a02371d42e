#pragma once
// The in-app purchase store: localised prices and purchases that end some frames after they start. No phone
// store exists on this machine, so LocalStore stands in: its prices, its answer time and its outcome come from
// the settings file store.ini of the game's folder, and it numbers its orders in a file of its own, as a store's
// server would. ScriptedStore answers with the outcomes a test lines up.
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/io/files.hpp"

namespace platform {

enum class PurchaseOutcome { finished, cancelled, failed };

struct PurchaseResult {
    PurchaseOutcome outcome = PurchaseOutcome::failed;
    int product = 0;
    std::string transaction;  // the store's id of the payment; empty unless finished
};

class Store {
public:
    virtual ~Store() = default;
    // The product's price as the store shows it; nothing for a product it does not sell.
    virtual std::optional<std::string> price_text(int product) const = 0;
    // Starts buying the product; false while another purchase is under way.
    virtual bool start_purchase(int product) = 0;
    // The purchase's result once it has come, then nothing until the next one.
    virtual std::optional<PurchaseResult> poll() = 0;
    // One frame passes.
    virtual void tick() = 0;
};

// store.ini:
//   [prices]   1=R$ 4,99 ... 14=...   (a product without a price is not sold)
//   [purchase] frames=90  outcome=finished|cancelled|failed
// A missing or unreadable file gives the built-in prices, 90 frames and finished purchases.
class LocalStore : public Store {
public:
    static constexpr const char* settings_file = "store.ini";
    static constexpr const char* orders_file = "store_orders.txt";
    static constexpr int default_answer_frames = 90;

    explicit LocalStore(std::optional<FileFolder> folder = std::nullopt);
    std::optional<std::string> price_text(int product) const override;
    bool start_purchase(int product) override;
    std::optional<PurchaseResult> poll() override;
    void tick() override;

private:
    const FileFolder& folder() const { return folder_ ? *folder_ : working_directory(); }
    std::string next_transaction() const;
    std::optional<FileFolder> folder_;
    std::map<int, std::string> prices_;
    int answer_frames_ = default_answer_frames;
    PurchaseOutcome outcome_ = PurchaseOutcome::finished;
    int product_ = 0;
    int waiting_ = -1;  // frames until the answer; -1 when nothing is under way
};

// The outcomes a test lines up, one per purchase, each after its frames; a purchase with none lined up fails.
class ScriptedStore : public Store {
public:
    struct Answer {
        PurchaseOutcome outcome = PurchaseOutcome::finished;
        int frames = 1;
        std::string transaction;  // given when finished; "scripted-N" when empty
    };
    void line_up(Answer answer) { answers_.push_back(std::move(answer)); }
    void set_price(int product, std::string text) { prices_[product] = std::move(text); }
    std::optional<std::string> price_text(int product) const override;
    bool start_purchase(int product) override;
    std::optional<PurchaseResult> poll() override;
    void tick() override;
    int purchases_started() const { return started_; }

private:
    std::deque<Answer> answers_;
    std::map<int, std::string> prices_;
    std::optional<Answer> current_;
    int product_ = 0;
    int waiting_ = -1;
    int started_ = 0;
};

// The store the game uses: a LocalStore on the working directory unless one is set (tests, builds).
Store& store();
void set_store(Store* chosen);  // nullptr goes back to the default

}  // namespace platform
