// Text pictures kept within their budget: the least recently drawn goes first, whether the count or the bytes
// run out, and an outlined line is only kept under the very look it was drawn with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/kept_textures.hpp"
#include "platform/sdl/sdl_outline_cache.hpp"

namespace {

using namespace platform;
using namespace platform::sdl;

using Kept = KeptTextures<std::string, int, std::less<>>;

// A find needs no size, so its steps leave bytes at 0.
struct Step {
    char op;  // 'a' add, 'f' find
    std::string key;
    std::size_t bytes = 0;
};

TEST(KeptTextures, TheLeastRecentlyDrawnGoesFirstWhenCountOrBytesRunOut) {
    struct Case {
        const char* what;
        // The count limit comes first, then the byte limit. Each case sets one of them far out of
        // reach, so that only the other can push anything out.
        TextureBudget budget;
        std::vector<Step> steps;
        std::vector<std::string> kept, gone;
        std::size_t bytes;
    };
    // In "as many go as it takes", 30 + 30 + 30 + 90 makes 180; dropping a, b and c in turn gives
    // 150, 120 and 90, the first total within 100. In the last case a's 60 bytes give way to 20,
    // so 20 + 30 = 50 and b stays; counting both would reach 110 and push something out.
    const Case cases[] = {
        {"the count", {2, 1000}, {{'a', "a", 10}, {'a', "b", 10}, {'a', "c", 10}}, {"b", "c"}, {"a"}, 20},
        {"a find makes it recent", {2, 1000}, {{'a', "a", 10}, {'a', "b", 10}, {'f', "a"}, {'a', "c", 10}},
         {"a", "c"}, {"b"}, 20},
        {"the bytes", {10, 100}, {{'a', "a", 40}, {'a', "b", 40}, {'a', "c", 40}}, {"b", "c"}, {"a"}, 80},
        {"as many go as it takes", {10, 100}, {{'a', "a", 30}, {'a', "b", 30}, {'a', "c", 30}, {'a', "d", 90}},
         {"d"}, {"a", "b", "c"}, 90},
        {"too big for the budget, kept alone", {10, 100}, {{'a', "a", 30}, {'a', "big", 500}}, {"big"}, {"a"}, 500},
        {"a key added again replaces its bytes", {10, 100}, {{'a', "a", 60}, {'a', "b", 30}, {'a', "a", 20}},
         {"a", "b"}, {}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kept kept(c.budget);
        int value = 0;
        for (const Step& s : c.steps) {
            if (s.op == 'a')
                kept.add(s.key, ++value, s.bytes);
            else
                EXPECT_NE(kept.find(s.key), nullptr) << s.key;
        }
        // These finds change what is most recent, but no add follows, so they cannot push anything
        // out.
        for (const std::string& k : c.kept) EXPECT_NE(kept.find(k), nullptr) << k;
        for (const std::string& k : c.gone) EXPECT_EQ(kept.find(k), nullptr) << k;
        EXPECT_EQ(kept.use().count, c.kept.size());
        EXPECT_EQ(kept.use().bytes, c.bytes);
    }
}

TEST(KeptTextures, ClearingLeavesNothingAndNoBytes) {
    Kept kept({4, 100});
    kept.add("a", 1, 50);
    kept.clear();
    EXPECT_EQ(kept.find("a"), nullptr);
    EXPECT_EQ(kept.use().count, 0u);
    EXPECT_EQ(kept.use().bytes, 0u);
    // Fits only if clear also reset the byte count, since 100 is the entire budget.
    kept.add("b", 2, 100);  // the whole budget is free again
    EXPECT_NE(kept.find("b"), nullptr);
}

TEST(OutlineCache, AnOutlineIsKeptOnlyUnderTheLookItWasDrawnWith) {
    // A look holds the address of its offsets, so both lists must outlive every look made here.
    // They differ in the first offset only.
    const std::vector<TextOffset> eight{{1.5, 1.5}, {-1.5, -1.5}}, other{{1, 1}, {-1.5, -1.5}};
    const OutlineLook base{1, &eight, {0, 0, 0xFFFFFF, 0xFFFFFF}, 100.5, 20, true};
    struct Case {
        const char* what;
        std::string text;
        OutlineLook look;
    };
    std::vector<Case> cases{{"another text", "Gold", base}};
    // Starts from base each time and changes one thing, so a case that is found by mistake points
    // at the single part of the look left out of the comparison.
    auto changed = [&](const char* what, auto&& change) {
        OutlineLook look = base;
        change(look);
        cases.push_back({what, "Gem", look});
    };
    changed("another font", [](OutlineLook& l) { l.font = 2; });
    changed("other offsets", [&](OutlineLook& l) { l.offsets = &other; });
    changed("another outline colour", [](OutlineLook& l) { l.colours[1] = 255; });
    changed("another text colour", [](OutlineLook& l) { l.colours[3] = 0; });
    changed("another place", [](OutlineLook& l) { l.x = 100.25; });
    changed("without filtering", [](OutlineLook& l) { l.filtered = false; });

    // Large enough for everything below, so a miss comes from the look and not from lack of room.
    OutlineCache cache({8, 1 << 20});
    // name sets the text and look that the following seen_before, keep and find refer to, so it
    // has to come first.
    cache.name("Gem", base);
    // Asking also records the drawing: the same question answers no the first time and yes the
    // second.
    EXPECT_FALSE(cache.seen_before()) << "first drawing";
    EXPECT_TRUE(cache.seen_before()) << "second drawing";
    // The texture is null, yet the entry counts as found. What is charged is the size, 10 x 10
    // pixels at 4 bytes, the 400 checked at the end.
    cache.keep(KeptOutline{nullptr, -1, -1, 10, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache.name(c.text, c.look);
        EXPECT_EQ(cache.find(), nullptr);
        EXPECT_FALSE(cache.seen_before());
    }
    // Returning to the first look shows that the misses in between neither replaced nor removed
    // the kept entry.
    cache.name("Gem", base);
    ASSERT_NE(cache.find(), nullptr);
    EXPECT_EQ(cache.find()->w, 10);
    EXPECT_EQ(cache.use().bytes, 400u);
}

}  // namespace
