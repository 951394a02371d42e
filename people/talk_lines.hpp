#pragma once
// What the people's dialogue steps share: the companion as a speaker, a bounded look-up of a step by the line
// counter, and the end of a talk whose counter ran past its lines.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/runtime/instance.hpp"
#include "platform/runtime/random.hpp"

namespace game {

inline constexpr const char* companion_name = "Riza";
inline constexpr const char* companion_portrait = "sp_riza_foto";

// Who says a line of a talk: the person (under their name, or as the stranger they are before the name is
// told), or the companion.
enum class Speaker { person, stranger, companion };

// A talk's step: a line, or a silent step that points the camera at the training dummy or back at the
// person before the next line comes.
enum class StepKind { line, look_at_dummy, look_at_person };
struct TalkStep {
    StepKind kind;
    Speaker speaker;
    int frame;
    std::string_view line;  // Portuguese source, through text
};

// The step the counter names (counting from 1), or null when it names none.
template <class Step>
const Step* step_of(std::span<const Step> steps, double t_cont) {
    if (!(t_cont >= 1) || t_cont > double(steps.size()) || t_cont != double(std::size_t(t_cont))) return nullptr;
    return &steps[std::size_t(t_cont) - 1];
}

// One of a later talk's lines and one of its portrait frames, each drawn on its own.
struct RandomLine {
    std::string_view line;
    int frame;
};
RandomLine random_line(platform::Random& random, std::span<const std::string_view> lines, std::span<const int> frames);

// The line through text, said by `speaker` as `who`: under its own name and portrait, as the unnamed stranger
// with its portrait, or as the companion.
void say_line(platform::Instance& speaker, Speaker who, std::string_view name, platform::SpriteId portrait, int frame,
              std::string_view line);

// A counter no step knows (it can only come from outside the talk): the balloon goes and play comes back, so
// the hero is never left standing in a talk that says nothing.
void end_talk_past_its_lines();

}  // namespace game
