#pragma once
// Texts that carry their own English, Portuguese and Japanese wording instead of a row of the translation table;
// the other languages read the Portuguese wording through the table.
#include <string>
#include <string_view>

namespace game {

struct OwnLanguageText {
    std::string_view english, portuguese, japanese;
};

// The wording for the current language.
std::string own_language_text(const OwnLanguageText& t);

}  // namespace game
