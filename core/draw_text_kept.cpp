#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "core/draw_text.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// What a layout depends on besides the renderer's fonts; numbers by their bits, so NaN is a key like any other.
template <class Text>
struct LayoutKey {
    platform::FontId font;
    std::uint64_t wrap_width, line_sep;
    bool hash_breaks_line;
    Text text;
};

template <class Text>
LayoutKey<Text> key_of(platform::FontId font, Text text, const TextLook& look) {
    return {font, std::bit_cast<std::uint64_t>(look.wrap_width), std::bit_cast<std::uint64_t>(look.line_sep),
            look.hash_breaks_line, std::move(text)};
}

struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const LayoutKey<A>& a, const LayoutKey<B>& b) const {
        return std::tie(a.font, a.wrap_width, a.line_sep, a.hash_breaks_line) <
                   std::tie(b.font, b.wrap_width, b.line_sep, b.hash_breaks_line) ||
               (std::tie(a.font, a.wrap_width, a.line_sep, a.hash_breaks_line) ==
                    std::tie(b.font, b.wrap_width, b.line_sep, b.hash_breaks_line) &&
                std::string_view(a.text) < std::string_view(b.text));
    }
};

struct KeptLayouts {
    // Text that changes every frame (a clock) would pile up; what is still drawn comes back after a clear.
    static constexpr std::size_t capacity = 512;
    std::map<LayoutKey<std::string>, TextLayout, KeyLess> layouts;
    std::uint64_t text_serial = 0;
};

}  // namespace

const TextLayout& kept_layout(platform::FontId font, std::string_view text, const TextLook& look) {
    static const TextLayout nothing;
    if (font == platform::no_font || !platform::World::has_current()) return nothing;
    static KeptLayouts kept;
    const std::uint64_t serial = platform::World::current().renderer().text_serial();
    if (serial != kept.text_serial || kept.layouts.size() >= KeptLayouts::capacity) {
        kept.layouts.clear();
        kept.text_serial = serial;
    }
    if (auto it = kept.layouts.find(key_of(font, text, look)); it != kept.layouts.end()) return it->second;
    return kept.layouts.emplace(key_of(font, std::string(text), look), layout_text(font, text, look)).first->second;
}

}  // namespace game
