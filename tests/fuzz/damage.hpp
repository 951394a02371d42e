#pragma once
// Seeded damage to a real file's bytes, for the readers' fuzz tests: bit flips, cuts, inserted junk, deep
// nesting, numbers no reader should take and bytes that are not UTF-8. A run is a fixed number of damaged
// copies from one seed, so a failure is found again by its seed and copy; it also stops when its time is up,
// so that a slow machine keeps the suite fast, and a copy one reader takes long over counts as a hang.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A file's bytes; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

enum class Damage { flip, cut, insert, nest, wild_number, bad_utf8, repeat };
inline constexpr Damage every_damage[] = {Damage::flip,        Damage::cut,      Damage::insert, Damage::nest,
                                          Damage::wild_number, Damage::bad_utf8, Damage::repeat};

// Numbers no reader may take, written as JSON, INI or CSV would carry them: the first are beyond every value
// the game keeps, the last beyond every data table's (a save's experience or identifiers may reach them).
inline constexpr std::string_view wild_numbers[] = {"1e308", "-1e308", "1e999", "-1e999", "NaN", "inf", "-inf",
                                                    "18446744073709551616", "-9223372036854775809",
                                                    "4294967297", "1e7", "-1e7"};
inline constexpr std::size_t absurd_numbers = 9;  // the first ones
// Bytes that are no UTF-8: a stray continuation, an overlong slash, a surrogate, past U+10FFFF, a cut sequence.
inline constexpr std::string_view bad_utf8[] = {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81",
                                                "\xFF\xFE", std::string_view("\x00", 1)};

// Where the numbers of a text are: runs of digits (with a sign, point and exponent) outside quotes.
inline std::vector<std::pair<std::size_t, std::size_t>> number_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && (i == 0 || text[i - 1] != '\\')) quoted = !quoted;
        if (quoted || !((c >= '0' && c <= '9') || (c == '-' && i + 1 < text.size() && text[i + 1] >= '0' &&
                                                               text[i + 1] <= '9')))
            continue;
        if (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_')) continue;
        std::size_t end = i + 1;
        while (end < text.size() && std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos)
            ++end;
        if (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
            i = end;
            continue;
        }
        spans.emplace_back(i, end - i);
        i = end - 1;
    }
    return spans;
}

struct Damaged {
    std::string bytes;
    Damage damage;
    bool wild_number_put = false;    // a number no data table may take stands where a number stood
    bool absurd_number_put = false;  // one that nothing the game keeps may hold
    std::size_t at = 0;            // where the damage begins

    // The damaged bytes around where the damage begins, for a failure's message.
    std::string around() const { return bytes.substr(at < 40 ? 0 : at - 40, 100); }
};

class Damager {
public:
    explicit Damager(std::uint64_t seed) : random_(seed) {}

    Damaged damage(std::string_view original) { return damage(original, pick(every_damage)); }

    Damaged damage(std::string_view original, Damage how) {
        Damaged d{std::string(original), how};
        std::string& s = d.bytes;
        switch (how) {
            case Damage::flip:
                for (int n = below(8) + 1; n > 0 && !s.empty(); --n)
                    s[at(s)] = static_cast<char>(s[at(s)] ^ (1 << below(8)));
                break;
            case Damage::cut:
                if (below(2) == 0) s.resize(at(s));
                else if (!s.empty()) s.erase(at(s), static_cast<std::size_t>(below(64)) + 1);
                break;
            case Damage::insert: {
                std::string junk(static_cast<std::size_t>(below(32)) + 1, '\0');
                for (char& c : junk) c = static_cast<char>(below(256));
                s.insert(at(s), junk);
                break;
            }
            case Damage::nest: {
                const std::size_t depth = static_cast<std::size_t>(below(3) == 0 ? 100000 : 600);
                const bool object = below(2) == 0;
                std::string open, close;
                for (std::size_t n = 0; n < depth; ++n) open += object ? "{\"a\":" : "[";
                close.assign(depth, object ? '}' : ']');
                const std::size_t p = place_of_value(s);
                s.insert(p, open + "1" + (below(4) == 0 ? "" : close));
                break;
            }
            case Damage::wild_number: {
                const auto spans = number_spans(s);
                const auto which = static_cast<std::size_t>(below(static_cast<int>(std::size(wild_numbers))));
                const std::string_view wild = wild_numbers[which];
                if (spans.empty()) s.insert(at(s), wild);
                else {
                    const auto [p, n] = spans[static_cast<std::size_t>(below(static_cast<int>(spans.size())))];
                    s.replace(p, n, wild);
                    d.wild_number_put = true;
                    d.absurd_number_put = which < absurd_numbers;
                    d.at = p;
                }
                break;
            }
            case Damage::bad_utf8: s.insert(at(s), pick(bad_utf8)); break;
            case Damage::repeat:
                if (!s.empty()) {
                    const std::size_t p = at(s);
                    s.insert(at(s), s.substr(p, static_cast<std::size_t>(below(200)) + 1));
                }
                break;
        }
        return d;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937_64 random_;

    std::size_t at(const std::string& s) {
        return s.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(random_);
    }
    template <class T, std::size_t N>
    const T& pick(const T (&list)[N]) {
        return list[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }
    // Just after a ':' or '[' when the text has one, so that the nesting stands where a value stands.
    std::size_t place_of_value(const std::string& s) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == ':' || s[i] == '[' || s[i] == '=') places.push_back(i + 1);
        if (places.empty()) return at(s);
        return places[static_cast<std::size_t>(below(static_cast<int>(places.size())))];
    }
};

// Runs `check` on `copies` damaged copies of `original` from `seed`, each copy traced by its number and damage,
// until the copies are done or `budget` is spent. A copy that takes longer than `hang` fails as a hang.
inline void run(std::string_view original, std::uint64_t seed, int copies, const std::function<void(const Damaged&)>& check,
                std::chrono::milliseconds budget = std::chrono::milliseconds(3000),
                std::chrono::milliseconds hang = std::chrono::milliseconds(2000)) {
    using clock = std::chrono::steady_clock;
    Damager damager(seed);
    const auto end = clock::now() + budget;
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int parts_before = result.total_part_count();
    for (int n = 0; n < copies && clock::now() < end; ++n) {
        const Damaged d = damager.damage(original);
        SCOPED_TRACE("seed " + std::to_string(seed) + " copy " + std::to_string(n) + " damage " +
                     std::to_string(static_cast<int>(d.damage)));
        const auto start = clock::now();
        check(d);
        EXPECT_LT(clock::now() - start, hang) << "a damaged copy held its reader too long";
        if (result.total_part_count() > parts_before) return;  // one failing copy is enough to show
    }
}

}  // namespace fuzz
