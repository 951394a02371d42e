// Fields listed once per kind: one table per kind class, chained to the parent's, what data may write into
// them, and what a change of kind carries over.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/world.hpp"
#include "tests/support/game_kinds.hpp"
#include "world/named_kind.hpp"

namespace {

using namespace platform;

// This one list yields both the enumerators and their texts, so renaming an entry also changes
// what room data has to write for it.
#define SAMPLE_MODES(S) S(shut) S(ajar) S(wide_open)
GAME_ENUM(SampleMode, SAMPLE_MODES)

#define SAMPLE_FIELDS(F)                   \
    F(double, speed, 1.5)                  \
    F(int, count, 3)                       \
    F(bool, open, false)                   \
    F(std::string, label, "none")          \
    F(KindField, target, no_kind)          \
    F(game::NamedKind, content, {})        \
    F(SampleMode, mode, SampleMode::shut)
class Sample : public Instance {
public:
    // The second argument names the parent whose table this one chains to. The list also declares
    // the members with their start values, which is why the tests can read s.speed directly.
    GAME_FIELDS(Sample, Instance, SAMPLE_FIELDS)
};

#define DERIVED_SAMPLE_FIELDS(F) F(double, extra, 0)
class DerivedSample : public Sample {
public:
    // Naming Sample, not Instance, as the parent is what makes the seven inherited fields
    // reachable from here; this table adds only "extra".
    GAME_FIELDS(DerivedSample, Sample, DERIVED_SAMPLE_FIELDS)
};

// Lists nothing of its own, so it answers with its parent's table.
class PlainSample : public Sample {};

// A second "label" along the chain: an error once its table is first needed.
#define CLASHING_FIELDS(F) F(double, label, 0)
// This compiles, because the names along a chain are compared only when field_table() runs. It is
// left out of the registry below, and one test asks for its table on purpose.
class Clashing : public Sample {
public:
    GAME_FIELDS(Clashing, Sample, CLASHING_FIELDS)
};

// Another enum that shares one text with SampleMode.
#define RETYPED_MODES(S) S(idle) S(wide_open)
// wide_open is second here but third in SampleMode, so a carry-over by position instead of by text
// would give a wrong result and be noticed.
GAME_ENUM(RetypedMode, RETYPED_MODES)

// Names of Sample's fields with other types.
#define RETYPED_FIELDS(F)                 \
    F(std::string, speed, "fast")         \
    F(double, count, -1)                  \
    F(std::string, label, "retyped")      \
    F(RetypedMode, mode, RetypedMode::idle)
class Retyped : public Instance {
public:
    // The parent is Instance, so reusing Sample's names is no clash: the two tables are not on one
    // chain. The start values differ from Sample's, so a field left alone can be told from one
    // carried over.
    GAME_FIELDS(Retyped, Instance, RETYPED_FIELDS)
};

// Registered as not nameable: code reaches it through kind<Hidden>(), while the text "hidden" in
// data is refused.
class Hidden : public Instance {};

// Keeps the order in which for_each visits the entries, so that a comparison checks parent-first
// order as well as the names themselves.
std::vector<std::string> names_of(const FieldTable& table) {
    std::vector<std::string> out;
    table.for_each([&](const FieldEntry& e) { out.emplace_back(e.name); });
    return out;
}

// The world is given raw pointers to the renderer, audio and clock. It is declared last so that it
// is destroyed first, while they still exist.
struct FieldsWorld : ::testing::Test {
    KindRegistry reg;
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    RoomData room;
    std::unique_ptr<World> world;

    // Builds the world but starts no room, which leaves each test free to place instances in the
    // room before calling start.
    void SetUp() override {
        reg.add<Sample>("sample");
        reg.add<DerivedSample, Sample>("derived_sample");
        reg.add<Retyped>("retyped");
        reg.add<Hidden>("hidden").not_nameable();
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{renderer.get(), audio.get(), &clock});
        room.name = "r";
        room.width = 1000;
        room.height = 1000;
        // make() creates on this layer by its name, so the two spellings must stay the same.
        room.layers.push_back(LayerData{"Instances", LayerType::instances, 0, true, 0, 0, c_black, "", {}});
        // The name asked for is ignored, and the answer is a copy of the room as it stands at that
        // moment. Changes made to it after start do not reach the room already loaded.
        world->set_room_source([this](const std::string&) { return room; });
    }
    template <class T>
    T* make() {
        // The cast is unchecked and holds because kind<T>() asks for exactly T. T must be
        // registered in SetUp, and the tests start the room first so that its layer is there.
        return static_cast<T*>(world->create(kind<T>(), 0, 0, "Instances"));
    }
};

TEST(FieldTable, IsBuiltOncePerKindAndSharedByItsInstances) {
    // Plain local objects are enough here: a field table belongs to the class and needs neither a
    // registry nor a world.
    Sample a, b;
    EXPECT_EQ(&a.fields(), &b.fields());
    EXPECT_EQ(&a.fields(), &Sample::field_table());
    EXPECT_EQ(a.fields().find("speed"), b.fields().find("speed"));  // the same entry, not a rebuilt one
    // The temporary is gone after this line, but the address compared is that of the shared table,
    // not of anything inside the object.
    EXPECT_EQ(&PlainSample().fields(), &Sample::field_table());
    DerivedSample d;
    EXPECT_NE(&d.fields(), &a.fields());
    EXPECT_EQ(d.fields().parent(), &Sample::field_table());
    EXPECT_EQ(Instance().fields().find("x"), nullptr);  // the built-in state is not listed
}

TEST(FieldTable, StartValuesComeFromTheList) {
    Sample s;
    EXPECT_EQ(s.speed, 1.5);
    EXPECT_EQ(s.count, 3);
    EXPECT_FALSE(s.open);
    EXPECT_EQ(s.label, "none");
    EXPECT_EQ(s.target, no_kind);
    EXPECT_EQ(s.content.name, "");
    EXPECT_EQ(s.mode, SampleMode::shut);
}

// An enum's texts are its enumerators' names, each read back to its value; any other text is none.
TEST(EnumTexts, EachTextNamesItsEnumeratorAndNoOtherTextNamesOne) {
    const std::pair<SampleMode, const char*> listed[] = {
        {SampleMode::shut, "shut"}, {SampleMode::ajar, "ajar"}, {SampleMode::wide_open, "wide_open"}};
    for (const auto& [value, text] : listed) {
        EXPECT_EQ(text_of(value), text);
        EXPECT_EQ(enum_from_text<SampleMode>(text), value) << text;
    }
    // Catches an enumerator added to SAMPLE_MODES but not to the cases above, which the loop alone
    // would miss.
    EXPECT_EQ(enum_texts(SampleMode{}).texts.size(), std::size(listed));
    // Near misses: other case, a trailing space, a hyphen for the underscore, and a text that
    // belongs only to RetypedMode. Matching is exact, with no trimming or folding.
    for (const char* text : {"", "Shut", "shut ", "wide-open", "idle"})
        EXPECT_EQ(enum_from_text<SampleMode>(text), std::nullopt) << '"' << text << '"';
    // The list has three entries, so 7 is a value no enumerator has; it still gets a printable
    // answer.
    EXPECT_EQ(text_of(static_cast<SampleMode>(7)), "?");
    EXPECT_EQ(testing::PrintToString(SampleMode::ajar), "ajar");  // a failed test shows the text
}

TEST(FieldTable, ParentFieldsAreReachableFromAChildParentFirst) {
    DerivedSample d;
    EXPECT_EQ(names_of(d.fields()),
              (std::vector<std::string>{"speed", "count", "open", "label", "target", "content", "mode", "extra"}));
    // The write goes through the child's table, finds the entry in the parent's and lands in the
    // member that d inherits, as the next two checks show from both sides.
    EXPECT_TRUE(d.set_field("label", FieldValue{std::string("child")}));
    EXPECT_EQ(d.label, "child");
    EXPECT_EQ(d.text_field("label"), "child");
    // A whole-number field is read through number_field too; there is no separate reader for int.
    EXPECT_EQ(d.number_field("count"), 3);
    EXPECT_TRUE(d.set_field("extra", FieldValue{2.0}));
    EXPECT_EQ(d.extra, 2);
}

TEST(FieldTable, ANameListedTwiceAlongTheChainIsAnErrorWhenTheTableIsBuilt) {
    // Caught by hand rather than with EXPECT_THROW because the message matters too: it has to name
    // both the repeated field and the class that repeats it. An exception of another type escapes
    // and fails the test.
    try {
        Clashing::field_table();
        FAIL() << "a second label was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("label"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Clashing"), std::string::npos) << e.what();
    }
}

// Every kind the game registers builds its table, so no kind lists a name its parents list already.
TEST(FieldTable, EveryGameKindBuildsItsTable) {
    const KindRegistry& kinds = test_support::game_kinds();
    // Ids run without gaps from 0, so the first invalid one ends the walk.
    for (KindId k = 0; kinds.valid(k); ++k) {
        // A kind without a maker cannot be instantiated, so there is no object to ask for its
        // table.
        if (!kinds.info(k).make) continue;
        std::unique_ptr<Instance> inst = kinds.info(k).make();
        // The concrete class is not known here, so the table is asked for through the object. A
        // name listed twice along its chain would throw at this call.
        EXPECT_NO_THROW(inst->fields()) << kinds.name(k);
    }
}

TEST_F(FieldsWorld, DataWritesOnlyValuesThatFitTheFieldsType) {
    ASSERT_TRUE(world->start("r"));
    const double inf = std::numeric_limits<double>::infinity();
    // A kind field holds an id, and number_field reads it as a number, so the expected value is
    // looked up instead of written down.
    const KindId sample = kind<Sample>();
    struct Case {
        const char* field;
        FieldValue value;
        bool taken;
        double number;      // what number_field reads after it (for text fields: unused)
        const char* text;   // what text_field reads after it (for number fields: unused)
    };
    // A bool counts as 1 or 0 in a number field, and 7.9 loses its fraction to become 7. 3e9 is
    // refused because it is above 2147483647, the largest 32-bit int, and infinity is refused even
    // for a double. Text never turns into a number, nor a number into text.
    const Case cases[] = {
        {"speed", 2.5, true, 2.5, ""},
        {"speed", true, true, 1, ""},
        {"speed", std::string("fast"), false, 1.5, ""},
        {"speed", inf, false, 1.5, ""},
        {"count", 7.9, true, 7, ""},
        {"count", false, true, 0, ""},
        {"count", 3e9, false, 3, ""},
        {"count", std::string("7"), false, 3, ""},
        {"open", true, true, 1, ""},
        {"open", 0.0, true, 0, ""},
        {"open", std::string("yes"), false, 0, ""},
        {"label", std::string("hello"), true, 0, "hello"},
        {"label", 1.0, false, 0, "none"},
        {"target", std::string("sample"), true, static_cast<double>(sample), ""},
        {"target", std::string("hidden"), false, no_kind, ""},  // outside data may not name it
        {"target", std::string("nothing"), false, no_kind, ""},
        {"target", 1.0, false, no_kind, ""},
        {"content", std::string("ob_anything"), true, 0, "ob_anything"},  // checked by the room, later
        {"mode", std::string("ajar"), true, 0, "ajar"},
        {"mode", std::string("wide_open"), true, 0, "wide_open"},
        {"mode", std::string("open"), false, 0, "shut"},
        {"mode", std::string(""), false, 0, "shut"},
        {"mode", 1.0, false, 0, "shut"},  // a choice is given by its text, never by its place in the list
        {"missing", 1.0, false, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case gets a new object, so a refused write must leave the start value: 1.5 for
        // speed, 3 for count, "none" for label.
        Sample* s = make<Sample>();
        EXPECT_EQ(s->set_field(c.field, c.value), c.taken) << c.field;
        const std::string field = c.field;
        // Fields holding a text, a content name or a choice are read as text, the others as
        // numbers. The unknown "missing" takes the number path and shows the fallback 0 passed
        // there.
        if (field == "label" || field == "content" || field == "mode")
            EXPECT_EQ(s->text_field(c.field), c.text) << c.field;
        else
            EXPECT_EQ(s->number_field(c.field, 0), c.number) << c.field;
    }
}

TEST_F(FieldsWorld, TheRoomLoaderSetsEveryTypeOfField) {
    PlacedInstance p;
    p.kind = "derived_sample";
    p.values = {{"speed", FieldValue{4.0}},
                {"count", FieldValue{9.0}},
                {"open", FieldValue{true}},
                {"label", FieldValue{std::string("placed")}},
                {"target", FieldValue{std::string("retyped")}},
                {"content", FieldValue{std::string("ob_chest_content")}},
                {"mode", FieldValue{std::string("wide_open")}}};
    // The parent's fields arrive through values and the child's own through creation_values; both
    // have to reach the same object.
    p.creation_values = {{"extra", FieldValue{6.0}}};
    // Must come before start, which is when the room source copies the room.
    room.layers[0].instances.push_back(p);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(world->start("r"));
    // Nothing may be reported: every value here fits its field, so a single line would mean that
    // one was refused.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    auto* d = world->first<DerivedSample>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->speed, 4);
    EXPECT_EQ(d->count, 9);
    EXPECT_TRUE(d->open);
    EXPECT_EQ(d->label, "placed");
    // The text "retyped" has become a kind id by now, whereas content below still holds the name
    // as written.
    EXPECT_EQ(d->target, kind<Retyped>());
    EXPECT_EQ(d->content.name, "ob_chest_content");
    EXPECT_EQ(d->mode, SampleMode::wide_open);
    EXPECT_EQ(d->extra, 6);
}

TEST_F(FieldsWorld, ARoomTextThatNamesNoValueOfAChoiceIsToldAndLeavesTheStartValue) {
    PlacedInstance p;
    p.kind = "sample";
    // A space where the enumerator has an underscore, so the text names no SampleMode.
    p.values = {{"mode", FieldValue{std::string("wide open")}}};
    room.layers[0].instances.push_back(p);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(world->start("r"));
    // The whole output is compared, so the message must appear exactly once, with the room, kind,
    // field and refused text. Loading goes on and the object is still made.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "room r: sample field mode has no value \"wide open\"\n");
    auto* s = world->first<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode, SampleMode::shut);
}

TEST_F(FieldsWorld, AChangeOfKindCarriesOnlyFieldsOfTheSameNameAndType) {
    ASSERT_TRUE(world->start("r"));
    Sample* s = make<Sample>();
    s->speed = 8;
    s->count = 5;
    s->label = "kept";
    // Data could not write this kind by name. That it survives the change below shows that
    // carrying over does not pass through the check made on names from data.
    s->target = kind<Hidden>();
    s->mode = SampleMode::ajar;
    // Only the returned pointer is used from here on; s stands for the object before the change.
    auto* d = static_cast<DerivedSample*>(world->change_kind(*s, kind<DerivedSample>()));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->speed, 8);
    EXPECT_EQ(d->count, 5);
    EXPECT_EQ(d->label, "kept");
    EXPECT_EQ(d->target, kind<Hidden>());
    EXPECT_EQ(d->mode, SampleMode::ajar);
    // Speed and count meet fields of another type and keep Retyped's start values, label matches
    // in name and type, and mode is matched by its text.
    auto* r = static_cast<Retyped*>(world->change_kind(*d, kind<Retyped>()));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->speed, "fast");  // a number does not become a text
    EXPECT_EQ(r->count, -1);      // nor a whole number a real one
    EXPECT_EQ(r->label, "kept");
    EXPECT_EQ(r->mode, RetypedMode::idle);  // "ajar" is no RetypedMode
    // Goes back to a kind with a SampleMode, so that the second change can start from a text both
    // enums share.
    d = static_cast<DerivedSample*>(world->change_kind(*r, kind<DerivedSample>()));
    ASSERT_NE(d, nullptr);
    d->mode = SampleMode::wide_open;
    r = static_cast<Retyped*>(world->change_kind(*d, kind<Retyped>()));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mode, RetypedMode::wide_open);  // a choice carries over by its text
}

}  // namespace
