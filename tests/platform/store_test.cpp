// The local stand-ins of the store and the video service: what their settings files say, what a damaged file
// falls back to, and order numbers that never repeat across runs.
#include <gtest/gtest.h>

#include <set>

#include "platform/services/rewarded_video.hpp"
#include "platform/services/store.hpp"
#include "tests/support/test_world.hpp"

namespace {

using platform::PurchaseOutcome;
using platform::VideoOutcome;

// The services take no path when built, so a test reaches them through the files it leaves in this
// working directory.
struct LocalServices : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"local_services_test"};
    const platform::FileFolder& folder() const { return platform::working_directory(); }
    // A failed ASSERT returns from this helper only; the calling test goes on without the file it
    // wanted.
    void settings(const char* name, const std::string& text) { ASSERT_TRUE(folder().write_atomic(name, text)); }
};

// Runs one purchase to its end; the frames it took and its result.
std::pair<int, platform::PurchaseResult> buy(platform::Store& store, int product) {
    EXPECT_TRUE(store.start_purchase(product));
    EXPECT_FALSE(store.start_purchase(product)) << "one purchase at a time";
    // Polling comes before ticking, so the count returned is the number of ticks the purchase
    // needed: with frames=12 the first twelve polls are empty and the thirteenth, after twelve
    // ticks, has the result. The limit keeps a purchase that never ends from hanging the test.
    for (int frames = 0; frames < 10000; ++frames) {
        if (std::optional<platform::PurchaseResult> r = store.poll()) return {frames, *r};
        store.tick();
    }
    // No case expects -1 frames, so a purchase that never ended fails the comparison in the
    // caller's table.
    return {-1, {}};
}

TEST_F(LocalServices, TheStoreFollowsItsSettingsFile) {
    const struct {
        const char* what;
        const char* ini;  // null: no file
        int product;
        // Empty when the store has no price for the product; buying it still starts, and ends as
        // failed after the usual 90 frames. A file with only a [purchase] section leaves the
        // built-in prices standing, as product 5 shows.
        std::optional<std::string> price;
        int frames;
        PurchaseOutcome outcome;
    } cases[] = {
        {"no file: built-in prices", nullptr, 1, "R$ 4,99", 90, PurchaseOutcome::finished},
        {"its prices and time", "[prices]\n1=US$ 0,99\n2=US$ 1,99\n[purchase]\nframes=12\n", 2, "US$ 1,99", 12,
         PurchaseOutcome::finished},
        {"a product it does not price fails", "[prices]\n1=US$ 0,99\n", 3, std::nullopt, 90,
         PurchaseOutcome::failed},
        {"cancelling", "[purchase]\noutcome=cancelled\nframes=3\n", 5, "R$ 59,99", 3, PurchaseOutcome::cancelled},
        {"failing", "[purchase]\noutcome=failed\n", 5, "R$ 59,99", 90, PurchaseOutcome::failed},
        {"nonsense values keep the defaults", "[purchase]\nframes=1e308\noutcome=maybe\n", 1, "R$ 4,99", 90,
         PurchaseOutcome::finished},
        {"no frames at all", "[purchase]\nframes=0\n", 1, "R$ 4,99", 90, PurchaseOutcome::finished},
        {"not text", "\xff\xfe\x00\x01[prices", 1, "R$ 4,99", 90, PurchaseOutcome::finished},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory, so the last case's file must go first, or the case with a
        // null ini would run on old settings.
        folder().remove(platform::LocalStore::settings_file);
        if (c.ini) settings(platform::LocalStore::settings_file, c.ini);
        platform::LocalStore store;
        EXPECT_EQ(store.price_text(c.product), c.price);
        const auto [frames, result] = buy(store, c.product);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.product, c.product);
        // Only a finished purchase carries an order number; a cancelled or failed one leaves it
        // empty.
        EXPECT_EQ(result.transaction.empty(), c.outcome != PurchaseOutcome::finished);
    }
}

TEST_F(LocalServices, OrderNumbersNeverRepeatAcrossRuns) {
    settings(platform::LocalStore::settings_file, "[purchase]\nframes=1\n");
    std::set<std::string> seen;
    for (int run = 0; run < 3; ++run) {
        // A new store for each run keeps nothing in memory from the last, so the numbers can only
        // go on from what is in the folder.
        platform::LocalStore store;
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(seen.insert(buy(store, 1).second.transaction).second);
    }
    EXPECT_EQ(seen.size(), 6u);
    // A damaged order file starts again from one past nothing, but the ledger refuses any id it has seen.
    ASSERT_TRUE(folder().write_atomic(platform::LocalStore::orders_file, "garbage"));
    platform::LocalStore store;
    EXPECT_EQ(buy(store, 1).second.transaction, "local-1");
}

TEST_F(LocalServices, TheVideoFollowsItsSettingsFile) {
    const struct {
        const char* ini;
        int frames;
        VideoOutcome outcome;
    } cases[] = {
        {nullptr, platform::LocalRewardedVideo::default_frames, VideoOutcome::granted},
        {"[video]\nframes=20\noutcome=failed\n", 20, VideoOutcome::failed},
        {"[video]\nframes=-5\n", platform::LocalRewardedVideo::default_frames, VideoOutcome::granted},
    };
    for (const auto& c : cases) {
        // The settings text itself labels the case; a null pointer can't be used as text, so it
        // gets a label of its own.
        SCOPED_TRACE(c.ini ? c.ini : "no file");
        folder().remove(platform::LocalRewardedVideo::settings_file);
        if (c.ini) settings(platform::LocalRewardedVideo::settings_file, c.ini);
        platform::LocalRewardedVideo video;
        ASSERT_TRUE(video.show());
        EXPECT_FALSE(video.show());
        int frames = 0;
        std::optional<VideoOutcome> outcome;
        // The outcome is assigned inside the condition, and the step is skipped once it arrives,
        // so frames equals the ticks made: 20 for frames=20.
        for (; frames < 100000 && !(outcome = video.poll()); ++frames) video.tick();
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(outcome, c.outcome);
        // Once its outcome has been taken, the same video can be shown again.
        ASSERT_TRUE(video.show());
        video.stop();
        // One tick more than a full showing takes, so an outcome that stop() had left pending
        // would have come up by now.
        for (int f = 0; f < c.frames + 1; ++f) video.tick();
        EXPECT_EQ(video.poll(), std::nullopt) << "a stopped video gives no outcome";
    }
}

}  // namespace
