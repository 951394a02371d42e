// Every frame of the hint pictures shows the key or button that fires the action it stands for: the manifest's
// name for each frame, pressed in the real game, does what the hint tables say the frame names, and nothing does
// it with no press.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "frontend/options_screen.hpp"
#include "hero/hero.hpp"
#include "hero/touch_controls.hpp"
#include "menus/menu_layers.hpp"
#include "play/game_control.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using game::global;
using game::HintAction;
using platform::InputEvent;
using platform::Key;
using platform::PadButton;

// One key or one gamepad button, or nothing.
struct Press {
    // The helpers below fill at most one of the two; `Press{}` fills neither and stands for "no
    // press at all". With both set, push would send both while name() would tell only the key.
    std::optional<Key> key;
    std::optional<PadButton> button;
    std::string name() const {
        return key ? platform::key_name(*key) : button ? platform::pad_button_name(*button) : "nothing";
    }
};

// Queues the events for one press or release; nothing acts on them until the world's input begins
// its next frame. An empty Press queues nothing, so a probe runs the same way with or without
// input.
void push(platform::World& w, const Press& p, bool down) {
    if (p.key) w.input().push({.type = down ? InputEvent::Type::key_down : InputEvent::Type::key_up, .key = *p.key});
    if (p.button) {
        // The pad must be known before its button counts, so a press announces pad 0 first; a
        // release can rely on the press before it.
        if (down) w.input().push({.type = InputEvent::Type::pad_connect, .pad = 0});
        w.input().push({.type = down ? InputEvent::Type::pad_down : InputEvent::Type::pad_up, .pad = 0,
                        .button = *p.button});
    }
}

// Presses for one frame and lets go.
void tap(EffectsWorld& fx, const Press& p) {
    // Press and release get a frame each, so a step sees the key go down before it goes up. The
    // call always costs two frames, even for an empty Press.
    push(fx.w, p, true);
    fx.frames(1);
    push(fx.w, p, false);
    fx.frames(1);
}

// Puts the shared globals into one known state for a probe. It sets menu_layer to 0, so a probe
// that needs another layer must set it after this call, as open_bag and options_close do.
void play_setup() {
    global.game_versao = "PC";
    global.maxpads = 0;
    global.menu_tela = 1;
    global.menu_layer = 0;
    // Button frames are probed under the keyboard layout too: what is tested is what an input
    // does, not which layout is drawn.
    global.mostrar_botoes = game::layout_keyboard;
}

// The hero's own reading of the controls, on the frame the press comes.
bool hero_reads(const Press& p, double game::ob_hero::*field) {
    // The field is a member pointer, so one probe serves the dash, the special, the skills and the
    // attack. It calls read_input directly and runs no world frame, so nothing else can clear the
    // field before it is read.
    EffectsWorld fx;
    play_setup();
    auto* hero = fx.make<game::ob_hero>();
    push(fx.w, p, true);
    fx.w.input().begin_frame();
    hero->read_input();
    return hero->*field == 1;
}

// Works like hero_reads, but the result lies in the globals: compute_confirm_cancel fills the flag
// without any object in the world.
bool confirm_or_cancel(const Press& p, double game::Globals::*flag) {
    EffectsWorld fx;
    play_setup();
    push(fx.w, p, true);
    fx.w.input().begin_frame();
    game::compute_confirm_cancel();
    return global.*flag == 1;
}

// The button lives one frame without the press first, so the press arrives as a change. `botao` is
// read while the key is still down, before any release is queued.
bool item_shortcut(const Press& p) {
    EffectsWorld fx;
    play_setup();
    auto* button = fx.make<game::ob_botao_item_atalho>();
    fx.frames(1);
    push(fx.w, p, true);
    fx.frames(1);
    return button->botao == 1;
}

game::ob_menubag* open_bag(EffectsWorld& fx) {
    play_setup();
    // The layer has to be set after play_setup, which resets it to 0, and before the bag is
    // created and stepped.
    global.menu_layer = game::menu_layer::top;
    auto* bag = fx.w.create<game::ob_menubag>(0, 0, "MENU");
    // Ten frames let the bag open before any input reaches it. The world owns the returned bag, so
    // the pointer is good only as long as `fx`.
    fx.frames(10);
    return bag;
}

// The press counts as working when the options screen exists after the tap, whatever the bag
// itself shows.
bool bag_options(const Press& p) {
    EffectsWorld fx;
    open_bag(fx);
    tap(fx, p);
    return fx.w.exists<game::ob_menu_options_control>();
}

// Tells direction as well as movement: from `mapa`, the previous tab must be `itens` and the next
// one `missao`, so two swapped buttons both fail.
bool bag_tab_moves(const Press& p, game::BagTab to) {
    EffectsWorld fx;
    game::ob_menubag* bag = open_bag(fx);
    // Both directions are measured from `mapa`; with another tab open at the start the result
    // would mean nothing, so the probe reports no success.
    if (!bag->shows(game::BagTab::mapa)) return false;
    tap(fx, p);
    fx.frames(12);
    return bag->shows(to);
}

// Creates the options screen directly, so this probe does not depend on the bag opening it.
bool options_close(const Press& p) {
    EffectsWorld fx;
    play_setup();
    global.menu_layer = 2;
    auto* screen = fx.w.create<game::ob_menu_options_control>(0, 0, "MENU_2");
    // The screen needs `build_frames` frames to build itself; two more make sure that the tap
    // meets a finished screen.
    fx.frames(game::ob_menu_options_control::build_frames + 2);
    tap(fx, p);
    fx.frames(6);
    // Closing may be complete or still under way. The order of the test matters: `screen` is read
    // only if the object still exists, as the pointer dangles once the world has dropped it.
    return !fx.w.exists<game::ob_menu_options_control>() || screen->fechar == 1;
}

// Picks the probe that shows an action's effect in the game. Each probe builds its own world, so
// no press or open menu carries over from one call to the next.
bool fires(HintAction action, const Press& p) {
    switch (action) {
        case HintAction::confirm: return confirm_or_cancel(p, &game::Globals::b_hud_confirm);
        case HintAction::cancel: return confirm_or_cancel(p, &game::Globals::b_hud_cancel);
        case HintAction::options: return bag_options(p);
        case HintAction::previous_tab: return bag_tab_moves(p, game::BagTab::itens);
        case HintAction::next_tab: return bag_tab_moves(p, game::BagTab::missao);
        case HintAction::dash: return hero_reads(p, &game::ob_hero::b_dash);
        case HintAction::back: return options_close(p);
        case HintAction::special: return hero_reads(p, &game::ob_hero::b_especial);
        case HintAction::skill_1: return hero_reads(p, &game::ob_hero::b_skill_1);
        case HintAction::skill_2: return hero_reads(p, &game::ob_hero::b_skill_2);
        case HintAction::skill_3: return hero_reads(p, &game::ob_hero::b_skill_3);
        case HintAction::item_shortcut: return item_shortcut(p);
        case HintAction::attack: return hero_reads(p, &game::ob_hero::b_ataque_pressed);
        case HintAction::none: break;
    }
    // Reached for `none` and for an action without a case. The recorded failure matters because a
    // bare false would satisfy the test that expects no action to fire.
    ADD_FAILURE() << "no way to try this action";
    return false;
}

// The names the manifest gives a picture's frames ("keys" or "buttons"), one per frame.
std::vector<std::string> frame_names(const std::string& sprite, const char* list) {
    std::ifstream in(GAME_DATA_DIR "/assets/manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    auto find_in = [&](const nlohmann::json& pictures) -> std::optional<std::vector<std::string>> {
        for (const auto& p : pictures)
            if (p.at("sprite") == sprite) {
                const auto& look = p.at("look");
                // An empty list means "found, but it names no inputs" and ends the search; nullopt
                // means "not in this group" and lets it go on.
                if (!look.contains(list)) return std::vector<std::string>{};
                // Callers use the position in the list as the frame number, so there must be
                // exactly one name per frame.
                EXPECT_EQ(look.at(list).size(), p.at("frames").get<std::size_t>()) << sprite;
                return look.at(list).get<std::vector<std::string>>();
            }
        return std::nullopt;
    };
    // The builtin pictures come first, then the packs in manifest order; the first row with the
    // sprite wins.
    if (auto names = find_in(manifest.at("builtin").at("pictures"))) return *names;
    for (const auto& pack : manifest.at("packs"))
        if (pack.contains("pictures"))
            if (auto names = find_in(pack.at("pictures"))) return *names;
    ADD_FAILURE() << sprite << " is not in the manifest";
    return {};
}

// An unknown name records a failure and yields an empty Press, so the test goes on to the other
// frames. button_named does the same for the gamepad.
Press key_named(const std::string& name) {
    const auto key = platform::key_from_name(name);
    EXPECT_TRUE(key.has_value()) << name << " is no key of the input layer";
    return {.key = key, .button = std::nullopt};
}

Press button_named(const std::string& name) {
    const auto button = platform::pad_button_from_name(name);
    EXPECT_TRUE(button.has_value()) << name << " is no button of the input layer";
    return {.key = std::nullopt, .button = button};
}

void expect_fires(HintAction action, const Press& p, const std::string& where) {
    // A frame with no second action has `none` there. It must be skipped here, since fires reports
    // `none` as a failure.
    if (action == HintAction::none) return;
    EXPECT_TRUE(fires(action, p)) << where << " shows " << p.name() << ", which does not fire its action";
}

TEST(HintPictures, EachKeyboardFrameShowsTheKeyOfItsAction) {
    const std::vector<std::string> keys = frame_names("sp_keybord_botao_icon", "keys");
    // The loop indexes both lists with one counter, so unequal sizes must stop the test before it
    // starts.
    ASSERT_EQ(keys.size(), game::keyboard_hint_frames.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        expect_fires(game::keyboard_hint_frames[i], key_named(keys[i]), "keyboard frame " + std::to_string(i));
}

TEST(HintPictures, EachGamepadFrameShowsTheButtonOfItsActions) {
    const struct {
        const char* sprite;
        // A reference to the game's own table, so the test checks the frames the game draws from
        // and not a copy kept here.
        const std::array<game::PadHintFrame, 4>& frames;
    } sheets[] = {{"sp_gamepad_botao_icon", game::pad_button_hint_frames},
                  {"sp_gamepad_gatilhos", game::pad_shoulder_hint_frames}};
    for (const auto& sheet : sheets) {
        const std::vector<std::string> buttons = frame_names(sheet.sprite, "buttons");
        ASSERT_EQ(buttons.size(), sheet.frames.size()) << sheet.sprite;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const std::string where = std::string(sheet.sprite) + " frame " + std::to_string(i);
            expect_fires(sheet.frames[i].action, button_named(buttons[i]), where);
            // One button can stand for two actions; each is tried in a fresh world, so the first
            // cannot hide a failure of the second.
            expect_fires(sheet.frames[i].also, button_named(buttons[i]), where);
        }
    }
}

// The prompt over the storage chest, a save portal or someone to talk to: stand still and press attack.
TEST(HintPictures, TheInteractionPromptsShowTheAttackInput) {
    for (const std::string& key : frame_names("sp_npc_icon_keybord", "keys"))
        expect_fires(HintAction::attack, key_named(key), "sp_npc_icon_keybord");
    for (const std::string& button : frame_names("sp_npc_icon_gamepad", "buttons"))
        expect_fires(HintAction::attack, button_named(button), "sp_npc_icon_gamepad");
}

// Without this, a probe that fires by itself would pass every frame.
TEST(HintPictures, NoActionFiresWithoutAPress) {
    // Lists every action that fires can try; `none` is left out because trying it is itself a
    // failure.
    for (HintAction a : {HintAction::confirm, HintAction::cancel, HintAction::options, HintAction::previous_tab,
                         HintAction::next_tab, HintAction::dash, HintAction::back, HintAction::special,
                         HintAction::skill_1, HintAction::skill_2, HintAction::skill_3, HintAction::item_shortcut,
                         HintAction::attack})
        EXPECT_FALSE(fires(a, Press{})) << static_cast<int>(a);
}

// Every action a hint is drawn for has its picture in both layouts.
TEST(HintPictures, EveryDrawnActionHasAKeyboardAndAGamepadFrame) {
    // Dash, back and attack are left out of this list, so their frames are not required here.
    for (HintAction a : {HintAction::confirm, HintAction::cancel, HintAction::options, HintAction::previous_tab,
                         HintAction::next_tab, HintAction::special, HintAction::skill_1, HintAction::skill_2,
                         HintAction::skill_3, HintAction::item_shortcut}) {
        // A round trip: the action gives a frame number, and the table entry at that number must
        // give the same action back.
        EXPECT_EQ(game::keyboard_hint_frames[static_cast<std::size_t>(game::keyboard_hint_frame(a))], a);
        const game::PadHint pad = game::pad_hint(a);
        // The hint names its sheet by sprite, which decides the table that its frame number
        // belongs to. The std::string makes this compare the text and not two pointers.
        const auto& frames = std::string(pad.sprite) == "sp_gamepad_gatilhos" ? game::pad_shoulder_hint_frames
                                                                             : game::pad_button_hint_frames;
        const game::PadHintFrame& f = frames[static_cast<std::size_t>(pad.frame)];
        EXPECT_TRUE(f.action == a || f.also == a) << static_cast<int>(a);
    }
}

}  // namespace
