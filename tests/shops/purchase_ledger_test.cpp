// The purchase ledger: what a start makes of each entry it finds, a damaged ledger, and a run killed between
// the payment and the grant, which delivers on the next start and never again after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services/downloads.hpp"
#include "save/save_data.hpp"
#include "shops/purchase/store_purchase.hpp"
#include "tests/shops/purchase_rig.hpp"

namespace {

using game::global;
using purchase_test::PurchaseRig;

const platform::FileFolder& folder() { return platform::working_directory(); }

// The fingerprint of the save on the disk, once any save still syncing is there.
std::string save_print() {
    game::settle_saves();
    return platform::sha1_hex_of_file(folder().path_of(game::save_file)).value_or("none");
}

void write_ledger(const std::string& text) { ASSERT_TRUE(folder().write_atomic(game::purchase_ledger_file, text)); }

std::vector<std::string> due_transactions() {
    std::vector<std::string> out;
    for (const game::LedgerEntry& e : game::purchase_ledger().due()) out.push_back(e.transaction);
    return out;
}

struct PurchaseLedger : ::testing::Test {
    test_support::ScopedWorkingDirectory wd{"purchase_ledger_test"};
};

// A start settles an entry that a later save took in, and keeps the rest due, however often it starts again.
TEST_F(PurchaseLedger, AStartSettlesWhatASaveHoldsAndKeepsTheRestDue) {
    PurchaseRig rig;
    rig.save();
    const std::string now = save_print();
    write_ledger("same 1 paid " + now + "\n" +            // killed before any save: still to give
                 "later 2 paid 0123abcd\n" +              // a save was written since: it holds the grant
                 "earlier 3 paid due\n" +                 // due from a run before, never begun since
                 "given 4 delivered " + now + "\n");      // done
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        game::open_purchase_ledger(folder());
        EXPECT_EQ(due_transactions(), (std::vector<std::string>{"same", "earlier"}));
        const std::vector<game::LedgerEntry>& all = game::purchase_ledger().entries();
        ASSERT_EQ(all.size(), 4u);
        EXPECT_TRUE(all[1].delivered);
        EXPECT_TRUE(all[3].delivered);
        rig.save();  // the load's closing save changes nothing for entries marked due
    }
}

TEST_F(PurchaseLedger, LinesThatDoNotReadAreKeptAsideAndTheRestRead) {
    PurchaseRig rig;
    write_ledger("good-1 1 paid due\n"
                 "no-product paid due\n"
                 "bad-product 99 paid due\n"
                 "bad-state 1 refunded due\n"
                 "good-1 2 paid due\n"  // a transaction seen already
                 "spaced id 1 paid due\n"
                 "\n"
                 "good-2 6 delivered none\n");
    testing::internal::CaptureStderr();
    game::open_purchase_ledger(folder());
    const std::string said = testing::internal::GetCapturedStderr();
    const std::vector<game::LedgerEntry>& all = game::purchase_ledger().entries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].transaction, "good-1");
    EXPECT_EQ(all[1].transaction, "good-2");
    const std::string kept = folder().read_text("purchases_damaged.ledger", 1 << 16).value_or("");
    EXPECT_NE(kept.find("bad-product 99"), std::string::npos);
    EXPECT_NE(kept.find("good-1 2 paid"), std::string::npos);
    EXPECT_NE(said.find("purchases.ledger line 2"), std::string::npos) << said;
}

// A due gold pack is handed over once play runs, through its window; the save that follows settles it.
TEST_F(PurchaseLedger, ADueDeliveryIsGrantedOnceThroughItsWindow) {
    PurchaseRig rig;
    write_ledger("from-before 3 paid due\nand-a-pack 8 paid due\n");
    game::open_purchase_ledger(folder());
    global.gold = 10;
    global.menu_layer = game::menu_layer::play;
    global.loja_specialpack_id = 8;
    ASSERT_TRUE(game::deliver_due_purchase());
    EXPECT_FALSE(game::deliver_due_purchase()) << "one window at a time";
    rig.close_reward_window();
    EXPECT_EQ(global.gold, 9510);
    EXPECT_EQ(global.menu_layer, game::menu_layer::play) << "play goes on after a window opened from play";
    ASSERT_TRUE(game::deliver_due_purchase());
    EXPECT_EQ(rig.reward_window()->alvo, game::store_delivery_kinds().featured_pack);
    rig.close_reward_window();
    EXPECT_EQ(global.loja_specialpack_compra, 1);
    EXPECT_FALSE(game::deliver_due_purchase());
    game::open_purchase_ledger(folder());
    EXPECT_TRUE(due_transactions().empty());
}

// The child pays for a gold pack and is killed while the pack's window is open, before the gold is in any save.
// The next start pays it out; the start after that finds nothing more to pay.
TEST_F(PurchaseLedger, ARunKilledBetweenPaymentAndGrantDeliversOnTheNextStartOnly) {
    {
        PurchaseRig rig;
        global.gold = 1000;
        rig.save();
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        PurchaseRig rig;
        const game::LoadOutcome loaded = [&] {
            platform::Instance* caller = rig.w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
            return game::sc_load_data(*caller);
        }();
        if (loaded != game::LoadOutcome::loaded) _exit(2);
        rig.store.line_up({platform::PurchaseOutcome::finished, 3, "killed-order"});
        global.menu_layer = game::menu_layer::second;
        if (!game::start_store_purchase(2)) _exit(3);
        for (int f = 0; f < 20 && !rig.reward_window(); ++f) rig.frames(1);
        if (!rig.reward_window()) _exit(4);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(5);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool reached = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(reached) << "the child never reached the grant: exit " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto start = [](PurchaseRig& rig) {
        platform::Instance* caller = rig.w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
        EXPECT_EQ(game::sc_load_data(*caller), game::LoadOutcome::loaded);  // ends with a save of its own
        global.menu_layer = game::menu_layer::play;
    };
    {
        PurchaseRig rig;  // reads the ledger before the load writes a save
        EXPECT_EQ(due_transactions(), std::vector<std::string>{"killed-order"});
        start(rig);
        EXPECT_EQ(global.gold, 1000);
        ASSERT_TRUE(game::deliver_due_purchase());
        rig.close_reward_window();
        EXPECT_EQ(global.gold, 6000);
    }
    {
        PurchaseRig rig;
        EXPECT_TRUE(due_transactions().empty());
        start(rig);
        EXPECT_EQ(global.gold, 6000);
        EXPECT_FALSE(game::deliver_due_purchase());
    }
}

}  // namespace
