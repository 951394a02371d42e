/*
 * Builds the updater's links and timeouts from the built-in ones and an optional settings file.
 * read_mirror_settings starts with the defaults, then lets each valid key replace its part; a bad
 * value leaves the default in place and adds a line to `refused`. An absent file or key changes
 * nothing and is not reported. TransferTimeouts::limits packs the timeouts, with the caller's size
 * limit, for a transfer.
 */
#include "frontend/mirror_settings.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "platform/io/ini.hpp"
#include "platform/io/text_check.hpp"

namespace game {
namespace {

constexpr const char* section = "mirror";
constexpr std::size_t file_max_bytes = 64 * 1024;
constexpr std::array<std::string_view, 3> link_schemes = {"http://", "https://", "file://"};

struct NumberKey {
    const char* key;
    // A pointer to member, so one loop can check and store all three numbers: the row says which
    // field of TransferTimeouts it writes.
    long TransferTimeouts::*value;
    long min, max;
};
constexpr std::array<NumberKey, 3> number_keys = {{
    {"connect_timeout_ms", &TransferTimeouts::connect_timeout_ms, 100, 600'000},
    {"stall_seconds", &TransferTimeouts::stall_seconds, 1, 3'600},
    {"floor_bytes_per_second", &TransferTimeouts::floor_bytes_per_second, 1, 1'000'000},
}};

struct LinkKey {
    const char* key;
    bool test_set;
};
constexpr std::array<LinkKey, 2> link_keys = {{{"main", false}, {"test", true}}};

// The text must be longer than the scheme, so a bare scheme is refused; the comparison is
// case-sensitive, so a scheme in capitals is refused too.
bool is_link_prefix(const std::string& text) {
    for (std::string_view scheme : link_schemes)
        if (text.size() > scheme.size() && text.starts_with(scheme)) return true;
    return false;
}

// The set's links below `base`: the shared files (version record, placeholder) go with the main set.
void use_base(UpdaterLinks& links, std::string base, bool test_set) {
    // A base whose last part is "packs" or "packs/" ends up as "packs/" either way.
    if (!base.ends_with('/')) base += '/';
    const UpdaterLinks below = links_below(base);
    // The two sets write different members, so a file with both keys gets the same result in
    // either order.
    if (test_set) {
        links.test_packs = below.test_packs;
        links.servedata.test = below.servedata.test;
        links.servedata2.test = below.servedata2.test;
        return;
    }
    links.main_packs = below.main_packs;
    links.servedata.main = below.servedata.main;
    links.servedata2.main = below.servedata2.main;
    links.version_record = below.version_record;
    links.placeholder = below.placeholder;
}

}  // namespace

platform::TransferLimits TransferTimeouts::limits(std::size_t max_bytes) const {
    return {.max_bytes = max_bytes,
            .connect_timeout_ms = connect_timeout_ms,
            .stall_seconds = stall_seconds,
            .floor_bytes_per_second = floor_bytes_per_second};
}

MirrorSettings read_mirror_settings(const platform::FileFolder& folder, const UpdaterLinks& defaults) {
    MirrorSettings settings{defaults, {}, {}};
    if (!folder.exists(mirror_settings_file)) return settings;
    const std::string file = mirror_settings_file;
    const std::optional<std::string> text = folder.read_text(mirror_settings_file, file_max_bytes);
    // The file fails as a whole here, before parsing; past this point a bad value costs only its
    // own key.
    if (!text || !platform::is_plain_text(*text)) {
        settings.refused.push_back(file + ": it is unreadable, too large or not text; the built-in links are used");
        return settings;
    }
    const platform::IniValues ini = platform::IniValues::parse(*text);
    for (const LinkKey& k : link_keys) {
        const std::optional<std::string> link = ini.text(section, k.key);
        if (!link) continue;
        if (is_link_prefix(*link)) use_base(settings.links, *link, k.test_set);
        else
            settings.refused.push_back(file + ": " + k.key + ": \"" + *link +
                                       "\" is no http://, https:// or file:// link; the built-in one is used");
    }
    for (const NumberKey& k : number_keys) {
        const std::optional<std::string> value = ini.text(section, k.key);
        if (!value) continue;
        const std::optional<double> n = platform::parse_number(*value);
        // The range is checked before the cast, so the value is whole and fits. For
        // connect_timeout_ms 100 passes, 99 is below the minimum and 250.5 differs from its floor;
        // a NaN would fail the equality and infinity the maximum.
        if (n && *n == std::floor(*n) && *n >= static_cast<double>(k.min) && *n <= static_cast<double>(k.max))
            settings.timeouts.*k.value = static_cast<long>(*n);
        else
            settings.refused.push_back(file + ": " + k.key + ": \"" + *value + "\" is not a whole number from " +
                                       std::to_string(k.min) + " to " + std::to_string(k.max) +
                                       "; the built-in value is used");
    }
    return settings;
}

}  // namespace game
