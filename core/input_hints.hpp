#pragma once
// What each frame of the hint pictures stands for: the action of the key or button it shows. The hints are drawn
// by action through these tables; the asset manifest names the key or button each frame shows, and the tests hold
// that against what the input layer binds to the action.
#include <array>

namespace game {

enum class HintAction {
    none,
    confirm,
    cancel,
    options,
    previous_tab,
    next_tab,
    dash,
    back,
    special,
    skill_1,
    skill_2,
    skill_3,
    item_shortcut,
    attack,
};

// sp_keybord_botao_icon, frame by frame.
inline constexpr std::array<HintAction, 12> keyboard_hint_frames{
    HintAction::confirm, HintAction::cancel,  HintAction::options, HintAction::previous_tab,
    HintAction::next_tab, HintAction::dash,   HintAction::back,    HintAction::special,
    HintAction::skill_2, HintAction::skill_3, HintAction::item_shortcut, HintAction::skill_1,
};

// A gamepad button serves one action in play and may serve another in the menus.
struct PadHintFrame {
    HintAction action, also;
};
// sp_gamepad_botao_icon: the face buttons.
inline constexpr std::array<PadHintFrame, 4> pad_button_hint_frames{{
    {HintAction::confirm, HintAction::none},
    {HintAction::cancel, HintAction::none},
    {HintAction::special, HintAction::options},
    {HintAction::attack, HintAction::none},
}};
// sp_gamepad_gatilhos: the shoulders and triggers.
inline constexpr std::array<PadHintFrame, 4> pad_shoulder_hint_frames{{
    {HintAction::skill_1, HintAction::previous_tab},
    {HintAction::item_shortcut, HintAction::next_tab},
    {HintAction::skill_2, HintAction::none},
    {HintAction::skill_3, HintAction::none},
}};

// The frame showing the key of an action (0 when no frame does: a fault the tests catch).
constexpr int keyboard_hint_frame(HintAction a) {
    for (std::size_t i = 0; i < keyboard_hint_frames.size(); ++i)
        if (keyboard_hint_frames[i] == a) return static_cast<int>(i);
    return 0;
}

template <std::size_t N>
constexpr int pad_frame_in(const std::array<PadHintFrame, N>& frames, HintAction a) {
    for (std::size_t i = 0; i < N; ++i)
        if (frames[i].action == a || frames[i].also == a) return static_cast<int>(i);
    return -1;
}

// The gamepad hint of an action: which picture and which frame.
struct PadHint {
    const char* sprite;
    int frame;
};
constexpr PadHint pad_hint(HintAction a) {
    if (const int f = pad_frame_in(pad_button_hint_frames, a); f >= 0) return {"sp_gamepad_botao_icon", f};
    if (const int f = pad_frame_in(pad_shoulder_hint_frames, a); f >= 0) return {"sp_gamepad_gatilhos", f};
    return {"sp_gamepad_botao_icon", 0};
}

}  // namespace game
