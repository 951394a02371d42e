#pragma once
// The server news: picks one of four news pictures at random and shows it, in Portuguese or English, in place
// of its own picture; the placeholder goes back when the room ends. No news file is named yet, so it shows
// nothing new, and nothing in the game places it.
#include <array>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_noticias_servidor : public ob_render {
public:
    static constexpr int news_count = 4;

    void on_create() override;
    void on_room_end() override;

    int escolha = 1;  // 1 to 4
    std::array<std::string, news_count> new_br{}, new_eng{};  // new_1_br .. new_4_br, new_1_eng .. new_4_eng

    // The file for the language and choice; empty when there is none.
    std::string news_file() const;
};

void register_server_news_kinds(platform::KindRegistry& reg);

}  // namespace game
