#pragma once
// The one balloon every spoken line goes through: the speaker's name, its portrait above, the world dimmed
// behind. The line types itself out, a tap speeds it up, and once complete an arrow comes up; a tap on the
// arrow moves global.t_cont on and fires the speaker's dialogue step (its timer 2) the next frame.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base_kinds.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Every speaker's per-line handler runs on this timer: it shows a line, takes a silent step or ends the talk.
inline constexpr int timer_dialogue_step = 2;

// Shows one line spoken by `speaker` (who must be the caller), with `portrait` at expression `frame` (wrapping
// past the strip's end). `name` and `line` are already translated.
void sc_balao_fala(platform::Instance& speaker, const std::string& name, platform::SpriteId portrait, int frame,
                   const std::string& line);

// Removes the balloon with its portrait and arrow and empties the typed text; nothing when none is shown.
void remove_dialogue_balloon();

// Ends a talk with a person whose follow-up (a shop, a reward window, a tutorial) has finished.
void npc_conversa_end();

// One line of a speaker's talk, as written: the name and the line are Portuguese sources, translated when shown.
struct DialogueLine {
    std::string_view name;
    platform::SpriteName portrait;
    int frame = 0;
    std::string_view text;
};

// The line global.t_cont points at (the first line is 1); null once the counter is outside the table, which is
// where the speaker's talk ends.
const DialogueLine* dialogue_line_at(std::span<const DialogueLine> lines, double t_cont);
// A speaker's step over a plain table of lines: shows the line global.t_cont points at and says so, or shows
// nothing and says false when the talk has run past its last line.
bool say_dialogue_line(platform::Instance& speaker, std::span<const DialogueLine> lines);

// A line laid out in the balloon's text box: broken at blanks, and between characters where a script writes
// none (Japanese, Thai) or a word is wider than the box. `characters` counts what each line takes of the line,
// the blank it was broken at included.
struct BoxLine {
    std::string text;
    std::size_t characters = 0;
};
std::vector<BoxLine> dialogue_box_lines(platform::FontId font, std::string_view line, double width);

// The balloon at the bottom of the screen. The line is global.fala and what has been typed of it global.texto.
class ob_balao_fala : public ob_render {
public:
    static constexpr double view_x = 117, view_y = 336;
    static constexpr double name_x = 581, name_y = 7;
    static constexpr double text_x = 50, text_y = 48;
    static constexpr double wrap_width = 580, line_sep = 28;
    static constexpr double arrow_x = 652, arrow_y = 106;
    static constexpr int tap_characters = 30;

    void on_step() override;
    void on_draw() override;

    int contador = 0;  // characters of the line to show
    std::string name;
    platform::InstanceId npc_select = platform::noone;  // the speaker, whose timer 2 the arrow fires

private:
    void type_on();
    std::string typed_in_box() const;

    // The current line laid out once: typing then never moves a word to the next line.
    std::string laid_out_for_;
    std::vector<BoxLine> box_lines_;
};

// The advance arrow, up once the line is complete; a press on it hands the talk back to the speaker.
class ob_balao_fala_enter : public ob_render {
public:
    static constexpr double bob_range = 2;
    static constexpr double bob_start_speed = 0.25, bob_speed = 0.15;

    void on_create() override;
    void on_step() override;

    platform::InstanceId npc_select = platform::noone;
    double pos_y = 0;  // rest height
    double vspeed = 0;
};

// The speaker's portrait over the dimmed world: slides in from the right while it fades in.
class ob_balao_fala_npc_foto : public ob_render {
public:
    static constexpr double view_x = 484, view_y = 28;
    static constexpr int slide_frames = 20;
    static constexpr double slide_speed = 1;
    static constexpr double fade_in_per_frame = 0.02;
    static constexpr double dim_alpha = 0.8;
    static constexpr int timer_stop = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    // The portrait's frame, wrapped into its strip.
    void show(platform::SpriteId portrait, int frame);

    double hspeed = 0;
};

// Whether a press this frame speaks to the balloon: a click or touch anywhere but on the skip button, or
// confirm.
bool dialogue_press();

void register_dialogue_balloon_kinds(platform::KindRegistry& reg);

}  // namespace game
