/*
 * A random choice and the current language select a file name, and that file's picture is loaded
 * into the instance's own sprite slot. Because the slot itself changes, on_room_end has to put the
 * placeholder back. An empty name skips the load.
 */
#include "frontend/server_news.hpp"

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {
constexpr double english = 0, portuguese = 1;
}  // namespace

std::string ob_noticias_servidor::news_file() const {
    // Choice 1 is index 0. A choice of 0 would wrap to a huge unsigned index, so the single upper
    // check rejects it too.
    const auto at = static_cast<std::size_t>(escolha - 1);
    if (at >= new_br.size()) return "";
    if (global.linguage == portuguese) return new_br[at];
    if (global.linguage == english) return new_eng[at];
    return "";
}

void ob_noticias_servidor::on_create() {
    escolha = static_cast<int>(world().random().integer_range(1, news_count));
    const std::string file = news_file();
    if (!file.empty() && world().sprites().valid(sprite_index)) load_file_sprite(sprite_index, file, 0, 0, 0);
}

void ob_noticias_servidor::on_room_end() {
    if (world().sprites().valid(sprite_index)) load_file_sprite_null(sprite_index);
}

void register_server_news_kinds(platform::KindRegistry& reg) {
    reg.add<ob_noticias_servidor, ob_render>("ob_noticias_servidor");
}

}  // namespace game
