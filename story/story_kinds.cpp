#include "story/story_kinds.hpp"

#include "core/kinds_above.hpp"
#include "story/companion_comment.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {

void register_story_kinds(platform::KindRegistry& reg) {
    // The family every scene derives from, before any scene kind.
    kinds_above().scenes = reg.add<ob_cenas_parent, ob_render>("ob_cenas_parent").id();
    register_cutscene_kit_kinds(reg);
    register_dialogue_balloon_kinds(reg);
    register_companion_comment_kinds(reg);
}

}  // namespace game
