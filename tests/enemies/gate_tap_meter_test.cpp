// The tap meter: what each kind of press adds on one frame, the drain of every drawn frame, and the full meter
// breaking the crystal and taking its touch key with it.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/gate_battle.hpp"
#include "enemies/tap_meter.hpp"
#include "tests/enemies/wave_room.hpp"

namespace {

using game::global;
using game::ob_botao_quicktime;
using platform::InputEvent;
using platform::Key;
using wave_test::placed;
using wave_test::WaveRoom;

InputEvent key(Key k, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::key_down : InputEvent::Type::key_up;
    e.key = k;
    return e;
}
InputEvent touch(int point, double x, double y, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::touch_down : InputEvent::Type::touch_up;
    e.point = point;
    e.x = x;
    e.y = y;
    return e;
}
InputEvent pad_button(platform::PadButton b, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::pad_down : InputEvent::Type::pad_up;
    e.button = b;
    return e;
}
InputEvent pad_connect() {
    InputEvent e;
    e.type = InputEvent::Type::pad_connect;
    return e;
}

struct MeterRoom {
    WaveRoom room{"ro_stage_1_3", 4096, 1024, 800, {placed("ob_cristal_base", 1250, 592, {{"Cristal_id", 1.0}})}};
    ob_botao_quicktime* meter = nullptr;
    MeterRoom() {
        room.world().input().push(pad_connect());
        room.frame();
        room.world().create<game::ob_cristal_gate_quicktime>(1335, 532, "Instances");
        meter = room.world().create<ob_botao_quicktime>(0, 0, "HUD");
    }
    // The change of the fill over one frame with these events.
    double frame_with(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) room.world().input().push(e);
        const double before = meter->tap;
        const platform::InstanceId id = meter->id();
        room.frame();
        return room.world().exists(id) ? meter->tap - before : 0;
    }
};

TEST(TapMeter, StartsAtFortyAndEachPressCountsAsItsKind) {
    // The touch key covers (421, 380) to (491, 450) on the screen.
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        double change;  // after the frame's drain of 0.5
    };
    const Case cases[] = {
        {"nothing", {}, -0.5},
        {"the key C", {key(Key::c, true)}, 6 - 0.5},
        {"the third face button", {pad_button(platform::PadButton::face3, true)}, 6 - 0.5},
        {"another pad button", {pad_button(platform::PadButton::face1, true)}, -0.5},
        {"one finger off the key", {touch(0, 100, 100, true)}, 5 - 0.5},
        {"three fingers off the key", {touch(0, 100, 100, true), touch(1, 200, 100, true), touch(2, 300, 100, true)},
         15 - 0.5},
        {"a finger on the touch key", {touch(0, 450, 400, true)}, 6 - 0.5},
        {"the key C and a finger elsewhere", {key(Key::c, true), touch(1, 100, 100, true)}, 6 - 0.5},
        {"another key", {key(Key::x, true)}, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeterRoom m;
        EXPECT_EQ(m.meter->tap, 40);
        EXPECT_DOUBLE_EQ(m.frame_with(c.events), c.change);
    }
}

TEST(TapMeter, AHeldPressCountsOnceAndALeftMeterDrainsToNothing) {
    MeterRoom m;
    EXPECT_DOUBLE_EQ(m.frame_with({key(Key::c, true), touch(0, 100, 100, true)}), 5.5);
    EXPECT_DOUBLE_EQ(m.frame_with({}), -0.5) << "a held key and a held finger add nothing";
    EXPECT_DOUBLE_EQ(m.frame_with({key(Key::c, false), touch(0, 100, 100, false)}), -0.5);
    for (int i = 0; i < 200; ++i) m.room.frame();
    EXPECT_EQ(m.meter->tap, 0);
    EXPECT_DOUBLE_EQ(m.frame_with({key(Key::c, true)}), 5.5) << "an empty meter fills again";
}

TEST(TapMeter, AFullMeterBreaksTheCrystalAndTakesItsTouchKey) {
    MeterRoom m;
    platform::World& w = m.room.world();
    const platform::InstanceId meter = m.meter->id();
    const auto* crystal = w.first<game::ob_cristal_gate_quicktime>();
    ASSERT_NE(crystal, nullptr);
    ASSERT_TRUE(w.exists<game::ob_cena_quicktime_fundo>());
    // One press every other frame: before the k-th press's check the fill is 40 + 6k - (k - 1), full at k = 12.
    int presses = 0;
    for (; presses < 40 && w.exists(meter); ++presses) {
        m.frame_with({key(Key::c, true)});
        if (!w.exists(meter)) break;
        m.frame_with({key(Key::c, false)});
    }
    EXPECT_EQ(presses + 1, 12);
    EXPECT_FALSE(w.exists(meter));
    EXPECT_FALSE(w.exists<game::ob_cena_quicktime_fundo>());
    // The break runs on the next frame; after it no touch key stands for C.
    w.input().push(key(Key::c, false));
    m.room.frame();
    EXPECT_EQ(w.first<game::ob_cristal_base>()->sprite_index, w.sprites().find("sp_cristal_base_quebrado"));
    w.input().push(touch(0, 450, 400, true));
    m.room.frame();
    EXPECT_FALSE(w.input().key_held(Key::c));
}

}  // namespace
