/*
 * Finds the sprites that a destination's loader plan binds only while before_briefing is set, by
 * comparing its steps under both values of the flag, and puts those sprites back on the
 * placeholder.
 */
#include "assets/briefing_only_pictures.hpp"

#include <algorithm>
#include <set>

#include "assets/pack_binding.hpp"
#include "assets/staged_loaders.hpp"

namespace game {
namespace {

template <class Each>
void each_sprite(const StepWork& work, Each&& each) {
    for (const PackBinding& visit : work.packs)
        for (const PictureRecord* p : visit.pictures) {
            each(p->sprite);
            for (const std::string& also : p->also_sprites) each(also);
        }
}

}  // namespace

std::vector<std::string> sprites_loaded_only_before_briefing(Destination d) {
    // Both are copies, so the current flags stay as they are.
    LoadFlags before = current_load_flags(), after = before;
    before.before_briefing = true;
    after.before_briefing = false;
    // Filled from the whole plan first, so that a sprite bound again by a later step is kept.
    std::set<std::string> later;
    for (int step = 0; step < loader_plan_length(d); ++step)
        each_sprite(loader_step(d, step, after), [&](const std::string& s) { later.insert(s); });
    std::vector<std::string> only;
    for (int step = 0; step < loader_plan_length(d); ++step) {
        // A step that also exists after the briefing is passed over whole.
        if (loader_step(d, step, after).exists) continue;
        each_sprite(loader_step(d, step, before), [&](const std::string& s) {
            // The search drops duplicates while keeping load order.
            if (!later.contains(s) && std::find(only.begin(), only.end(), s) == only.end()) only.push_back(s);
        });
    }
    return only;
}

void release_pictures_loaded_only_before_briefing(Destination d) {
    for (const std::string& name : sprites_loaded_only_before_briefing(d)) load_file_sprite_null(name);
}

}  // namespace game
