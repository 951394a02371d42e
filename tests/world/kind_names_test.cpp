// Kind names: every one the game code spells is a registered kind or on the one list of kinds still to come,
// a parent that is not registered is an error at registration, and sim's list of kinds.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/instance_dump.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "tests/support/game_kinds.hpp"
#include "world/named_kind.hpp"

namespace {

namespace fs = std::filesystem;
using platform::KindRegistry;
using platform::no_kind;

// The folders of the game's own code.
constexpr const char* game_folders[] = {"app",   "core",      "hero",   "enemies", "world", "items", "catalogue",
                                        "bosses", "menus",    "shops",  "story",   "save",  "assets", "frontend",
                                        "play",  "tools/room_check"};
// The list of kinds to come spells the numbered ones by their prefixes.
constexpr const char* list_file = "world/named_kind.cpp";

struct Spelled {
    std::string name, where;
};

// Every text "ob_..." made only of letters, digits and underscores.
std::vector<std::string> kind_literals(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t at = s.find("\"ob_"); at != std::string::npos; at = s.find("\"ob_", at + 1)) {
        std::size_t end = at + 1;
        while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_')) ++end;
        if (end < s.size() && s[end] == '"') out.push_back(s.substr(at + 1, end - at - 1));
    }
    return out;
}

std::vector<Spelled> kind_names_in_code() {
    const fs::path root = fs::path(GAME_TEST_DIR).parent_path();
    std::vector<Spelled> out;
    for (const char* folder : game_folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (rel == list_file) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (std::string& name : kind_literals(text.str())) out.push_back({std::move(name), rel});
        }
    }
    return out;
}

TEST(KindNames, EveryKindNameInTheCodeIsRegisteredOrStillToCome) {
    const KindRegistry& kinds = test_support::game_kinds();
    const std::vector<Spelled> spelled = kind_names_in_code();
    ASSERT_GT(spelled.size(), 100u) << "the scan found almost nothing; are the sources where the test looks?";
    std::string unknown;
    for (const Spelled& s : spelled)
        if (kinds.find(s.name) == no_kind && !game::kind_to_come(s.name)) unknown += s.where + ": " + s.name + "\n";
    EXPECT_EQ(unknown, "") << "register these kinds, mend the spelling, or list them in " << list_file;
}

// A kind that arrives leaves the list, so the list stays the kinds that are truly still to come.
TEST(KindNames, NoKindStillToComeIsRegisteredAlready) {
    const KindRegistry& kinds = test_support::game_kinds();
    for (const std::string& name : game::kinds_to_come()) EXPECT_EQ(kinds.find(name), no_kind) << name;
}

struct Family : platform::Instance {};
struct Member : Family {};
struct Stray : platform::Instance {};
struct StrayChild : Stray {};

TEST(KindNames, AParentThatIsNotRegisteredIsAnErrorAtRegistration) {
    {
        KindRegistry other;
        other.add<Stray>("stray");  // known to another registry only
    }
    struct Case {
        const char* what;
        void (*register_kinds)(KindRegistry&);
    };
    const Case cases[] = {
        {"a parent class never registered", [](KindRegistry& r) { r.add<Member, Family>("member"); }},
        {"a parent class registered in another registry",
         [](KindRegistry& r) {
             r.add<Family>("family");  // takes the id the other registry gave Stray
             r.add<StrayChild, Stray>("stray_child");
         }},
        {"a parent name not registered",
         [](KindRegistry& r) { r.add_raw("orphan", r.parent_named("ob_nobody"), nullptr); }},
        {"a parent name registered after its child",
         [](KindRegistry& r) {
             r.add_raw("early", r.parent_named("late"), nullptr);
             r.add_raw("late", no_kind, nullptr);
         }},
    };
    for (const Case& c : cases) {
        KindRegistry reg;
        EXPECT_THROW(c.register_kinds(reg), std::logic_error) << c.what;
    }
    KindRegistry reg;
    reg.add<Family>("family");
    reg.add<Member, Family>("member");
    EXPECT_EQ(reg.info(reg.find("member")).parent, reg.find("family"));
    EXPECT_EQ(reg.parent_named("family"), reg.find("family"));
}

TEST(KindNames, TheKindListGivesEachKindWithItsParent) {
    KindRegistry reg;
    reg.add<Family>("family");
    reg.add<Member, Family>("member");
    reg.add_raw("loose", no_kind, nullptr);
    EXPECT_EQ(game::kind_list(reg), "family -\nmember family\nloose -\n");
}

}  // namespace
