#pragma once
// An enum whose values data names by text: a kind's states, say. The list gives each enumerator once and its text
// is its own name, so code compares with enumerators (a mistyped one does not build) while rooms, sim's dump and
// the tests read and write the text:
//
//     #define BOULDER_STATES(S) S(parado) S(rolando)
//     GAME_ENUM(BoulderState, BOULDER_STATES)
//
// A listed field may then be of type BoulderState; data writing a text that is none of the list is refused.
#include <concepts>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

// The texts of one enum, the enumerator of value i being texts[i], and how a field of it is read and written
// without knowing its type.
struct EnumTexts {
    std::string_view type;
    std::span<const std::string_view> texts;
    int (*read)(const void*);
    void (*write)(void*, int);

    // The text of a value; "?" for one out of the list.
    std::string_view text(int value) const {
        return value >= 0 && static_cast<std::size_t>(value) < texts.size() ? texts[value] : "?";
    }
    // The value of a text; none for a text not on the list.
    std::optional<int> find(std::string_view text) const {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text) return static_cast<int>(i);
        return std::nullopt;
    }
};

template <class E>
int enum_read(const void* p) {
    return static_cast<int>(*static_cast<const E*>(p));
}
template <class E>
void enum_write(void* p, int value) {
    *static_cast<E*>(p) = static_cast<E>(value);
}

// An enum made by GAME_ENUM: its table is found beside it.
template <class E>
concept GameEnum = std::is_enum_v<E> && requires(E e) {
    { enum_texts(e) } -> std::same_as<const EnumTexts&>;
};

template <GameEnum E>
std::string_view text_of(E value) {
    return enum_texts(E{}).text(static_cast<int>(value));
}

// The value a text names; none for a text not on E's list.
template <GameEnum E>
std::optional<E> enum_from_text(std::string_view text) {
    if (std::optional<int> v = enum_texts(E{}).find(text)) return static_cast<E>(*v);
    return std::nullopt;
}

}  // namespace platform

#define GAME_ENUM_ENUMERATOR(name) name,
#define GAME_ENUM_TEXT(name) #name,

// At namespace scope: enum class Enum with the enumerators of LIST (an X-macro of S(name) lines), its table of
// texts, and its printing as text (what a failed test shows).
#define GAME_ENUM(Enum, LIST)                                                                                    \
    enum class Enum : int { LIST(GAME_ENUM_ENUMERATOR) };                                                        \
    inline const ::platform::EnumTexts& enum_texts(Enum) {                                                       \
        static constexpr std::string_view texts[] = {LIST(GAME_ENUM_TEXT)};                                      \
        static constexpr ::platform::EnumTexts table{#Enum, texts, &::platform::enum_read<Enum>,                 \
                                                     &::platform::enum_write<Enum>};                             \
        return table;                                                                                            \
    }                                                                                                            \
    inline std::ostream& operator<<(std::ostream& os, Enum value) { return os << ::platform::text_of(value); }
