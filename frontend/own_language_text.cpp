/*
 * Language codes 0 to 2 index the wordings directly, so the array's order must follow them; other
 * codes reach text().
 */
#include "frontend/own_language_text.hpp"

#include "core/globals.hpp"
#include "core/translation.hpp"

namespace game {

std::string own_language_text(const OwnLanguageText& t) {
    const std::string_view own[] = {t.english, t.portuguese, t.japanese};
    for (int i = 0; i < 3; ++i)
        if (global.linguage == i) return std::string(own[i]);
    return text(std::string(t.portuguese));
}

}  // namespace game
