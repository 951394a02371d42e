/*
 * Draws random talk lines, shows a spoken line in the balloon under the speaker's name and
 * portrait, and closes a talk that has run out of steps.
 */
#include "people/talk_lines.hpp"

#include <cstdint>
#include <string>

#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

constexpr const char* stranger_name = "??????";

template <class T>
const T& any_of(platform::Random& random, std::span<const T> values) {
    // The upper bound is inclusive: four values give an index from 0 to 3. An empty span has no
    // valid index, so callers must pass at least one value.
    return values[std::size_t(random.integer(std::int64_t(values.size()) - 1))];
}

}  // namespace

RandomLine random_line(platform::Random& random, std::span<const std::string_view> lines, std::span<const int> frames) {
    const std::string_view line = any_of(random, lines);
    return {line, any_of(random, frames)};
}

void say_line(platform::Instance& speaker, Speaker who, std::string_view name, platform::SpriteId portrait, int frame,
              std::string_view line) {
    const std::string shown = text(std::string(line));
    switch (who) {
        case Speaker::person: sc_balao_fala(speaker, text(std::string(name)), portrait, frame, shown); break;
        // The placeholder skips translation but keeps the person's own portrait.
        case Speaker::stranger: sc_balao_fala(speaker, stranger_name, portrait, frame, shown); break;
        case Speaker::companion:
            sc_balao_fala(speaker, text(companion_name), fx::sprite(companion_portrait), frame, shown);
            break;
    }
}

void end_talk_past_its_lines() {
    remove_dialogue_balloon();
    npc_conversa_end();
}

}  // namespace game
