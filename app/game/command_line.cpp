/*
 * Turns the arguments of play or sim into one CommandLine record and settles which build to run.
 * One table drives both the parser and the usage text: a row gives an option's name, the programs
 * that take it and a function that checks the value and stores it. Parsing walks the arguments
 * once and stops at the first one it can't accept, so a caller gets either a complete record or a
 * reason, not a half-filled record. The build setting in the working directory is read apart from
 * this, by chosen_build, and only when the record names no build.
 */
#include "app/game/command_line.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/io/files.hpp"

namespace game {
namespace {

// Bit flags, so one table row can belong to both programs: for_both is 1 | 2 = 3, and a row
// applies when its mask shares a bit with bit_of(program).
enum : unsigned { for_play = 1, for_sim = 2, for_both = for_play | for_sim };
unsigned bit_of(Program p) { return p == Program::play ? for_play : for_sim; }

using Apply = bool (*)(CommandLine& line, const std::string& value, std::string& why);

// An apply function that returns false must fill `why`, since the parser puts that text after the
// option's name. For a switch it is called with an empty value.
struct Option {
    std::string_view name;
    std::string_view value;  // what the value is, for the usage; empty for a switch
    std::string_view help;
    unsigned programs;
    Apply apply;
};

// Whole decimal numbers only: no sign, no spaces, nothing after the digits.
bool number_in(const std::string& text, std::uint64_t max, std::uint64_t& out, std::string& why) {
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    // On overflow from_chars leaves v at 0 and still moves ptr past the digits, so
    // 18446744073709551616 is caught only by the ec test further down, not by v > max.
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The empty test matters because all_of is true for an empty range.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    // "12x" ends here: the x fails the digit test, and ptr stops short of end as well.
    if (!digits || ec == std::errc::invalid_argument || ptr != end) {
        why = "\"" + text + "\" is not a whole number";
        return false;
    }
    if (ec == std::errc::result_out_of_range || v > max) {
        why = text + " is out of range (0 to " + std::to_string(max) + ")";
        return false;
    }
    out = v;
    return true;
}

// A comma-separated list of names, none of them empty.
bool names_in(const std::string& text, std::vector<std::string>& out, std::string& why) {
    // Names gather in a local list, so `out` keeps its old content when a later name turns out to
    // be empty.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For "a,b" the first round takes "a" and moves start to 2, the second finds no comma and
        // takes "b". After a trailing comma start equals the text's length, where substr gives an
        // empty name instead of throwing, so "a," is refused.
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (name.empty()) {
            why = "\"" + text + "\" holds an empty name";
            return false;
        }
        names.push_back(std::move(name));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    out = std::move(names);
    return true;
}

// With this as max the v > max test can't fail, so only a number too big for 64 bits is out of
// range.
constexpr std::uint64_t any_u64 = std::numeric_limits<std::uint64_t>::max();

// Rows appear in the usage in this order. The lambdas capture nothing, which lets them convert to
// plain Apply pointers. A switch returns the value of its own assignment, true, and so reports
// success.
const Option options[] = {
    {"--help", "", "print these options and stop", for_both,
     [](CommandLine& l, const std::string&, std::string&) { return l.help = true; }},
    {"--build", "pc|android", "the build to run (default: the data folder's build.txt, else pc)", for_both,
     [](CommandLine& l, const std::string& v, std::string& why) {
         l.build = build_named(v);
         if (!l.build) why = "\"" + v + "\" is no build; the builds are pc and android";
         return l.build.has_value();
     }},
    {"--continue", "", "go on with the saved game at its camp once the packs are in place, without the title",
     for_both, [](CommandLine& l, const std::string&, std::string&) { return l.continue_saved_game = true; }},
    {"--room", "NAME", "travel to that room once the packs are in place, as a traveller arrives there", for_both,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.room = v;
         return true;
     }},
    {"--debug-boxes", "", "draw bodies, hit boxes and instance names over the scene", for_both,
     [](CommandLine& l, const std::string&, std::string&) { return l.debug_boxes = true; }},
    {"--record", "FILE", "write the input of the session to FILE, for sim --script", for_play,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.record = v;
         return true;
     }},
    {"--frames", "N", "frames to run (default: the recording's length, else 600)", for_sim,
     [](CommandLine& l, const std::string& v, std::string& why) {
         // Parsed into a local because number_in needs a plain integer, while the field is
         // optional and stays empty when the option isn't given. Zero is accepted and differs from
         // not given.
         std::uint64_t n = 0;
         if (!number_in(v, max_sim_frames, n, why)) return false;
         l.frames = n;
         return true;
     }},
    {"--script", "FILE", "replay a recording", for_sim,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.script = v;
         return true;
     }},
    {"--screenshot-every", "K", "write a screenshot every K frames (0: none)", for_sim,
     [](CommandLine& l, const std::string& v, std::string& why) {
         // Zero is a real setting here, the same as the default, so the field is a plain number
         // and can be filled directly.
         return number_in(v, max_sim_frames, l.screenshot_every, why);
     }},
    {"--screenshot-dir", "DIR", "where the screenshots go (default: screenshots)", for_sim,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.screenshot_dir = v;
         return true;
     }},
    {"--dump-globals", "a,b,...", "print those globals as JSON at the end", for_sim,
     [](CommandLine& l, const std::string& v, std::string& why) { return names_in(v, l.dump_globals, why); }},
    {"--dump", "kind.field,...", "print fields of the first instance of each kind in the same JSON", for_sim,
     [](CommandLine& l, const std::string& v, std::string& why) {
         // The list is already stored when the fields are checked below; a bad one still does no
         // harm, because the parser drops the whole record on failure.
         if (!names_in(v, l.dump_fields, why)) return false;
         for (const std::string& f : l.dump_fields) {
             const std::size_t dot = f.find('.');
             // Exactly one dot with text on both sides: ".x", "x", "x." and "a.b.c" fail in that
             // order of tests. The npos test must come before dot + 1 is used, which would wrap to
             // 0.
             if (dot == 0 || dot == std::string::npos || dot + 1 == f.size() || f.find('.', dot + 1) != f.npos) {
                 why = "\"" + f + "\" is not kind.field";
                 return false;
             }
         }
         return true;
     }},
    {"--seed", "N", "seed of the random source (default: the recording's, else 1)", for_sim,
     [](CommandLine& l, const std::string& v, std::string& why) {
         std::uint64_t n = 0;
         if (!number_in(v, any_u64, n, why)) return false;
         l.seed = n;
         return true;
     }},
    {"--data", "DIR", "the game's data folder (rooms, asset manifest)", for_sim,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.data_dir = v;
         return true;
     }},
    {"--workdir", "DIR", "the working directory (default: the player's data folder)", for_sim,
     [](CommandLine& l, const std::string& v, std::string&) {
         l.workdir = v;
         return true;
     }},
    {"--list-kinds", "", "print every registered kind with its parent, one \"kind parent\" a line, and stop", for_sim,
     [](CommandLine& l, const std::string&, std::string&) { return l.list_kinds = true; }},
    {"--catalogue", "", "print every item definition as one JSON object a line, and stop", for_sim,
     [](CommandLine& l, const std::string&, std::string&) { return l.catalogue = true; }},
};

// An option of the other program counts as not found, so play answers --frames with "unknown
// option". The pointer leads into the static table and stays valid for the whole run.
const Option* option_named(Program program, std::string_view name) {
    for (const Option& o : options)
        if ((o.programs & bit_of(program)) && (o.name == name || (name == "-h" && o.name == "--help"))) return &o;
    return nullptr;
}

}  // namespace

// Each option assigns its field anew, so when one is repeated the last value wins, lists included.
ParsedCommandLine parse_command_line(Program program, std::span<const std::string> args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* o = option_named(program, arg);
        if (!o) return {std::nullopt, arg.rfind('-', 0) == 0 ? "unknown option " + arg : "unexpected " + arg};
        std::string value;
        // Only a leading "--" marks a missing value. A single dash passes, so "--seed -5" takes -5
        // as the value and is then refused by number_in as not a whole number.
        if (!o->value.empty()) {
            // A value that looks like the next option means this one's value was left out.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return {std::nullopt, arg + " needs " + std::string(o->value)};
            // Stepping i here keeps the loop from reading the value as an option of its own.
            value = args[++i];
            if (value.empty()) return {std::nullopt, arg + " needs " + std::string(o->value) + ", not an empty text"};
        }
        std::string why;
        if (!o->apply(line, value, why)) return {std::nullopt, arg + ": " + why};
    }
    return {line, ""};
}

ParsedCommandLine parse_command_line(Program program, int argc, char** argv) {
    std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 1));
    // The result holds its own strings, so the local vector may go once this returns.
    return parse_command_line(program, args);
}

// A caller has to test `line`, not the status, to know whether to run: the status is 0 both for a
// normal start and after --help.
CommandLineStart read_command_line(Program program, int argc, char** argv) {
    const char* name = program == Program::play ? "play" : "sim";
    ParsedCommandLine parsed = parse_command_line(program, argc, argv);
    if (!parsed.line) {
        std::fprintf(stderr, "%s: %s\n%s", name, parsed.error.c_str(), usage_text(program).c_str());
        return {std::nullopt, 2};
    }
    // Reached only when every argument was accepted, so "--help --bogus" takes the error path
    // above and returns 2.
    if (parsed.line->help) {
        std::fputs(usage_text(program).c_str(), stdout);
        return {std::nullopt, 0};
    }
    return {std::move(parsed.line), 0};
}

std::string usage_text(Program program) {
    std::string text = std::string("usage: ") + (program == Program::play ? "play" : "sim") + " [options]\n";
    for (const Option& o : options) {
        if (!(o.programs & bit_of(program))) continue;
        std::string left = "  " + std::string(o.name);
        if (!o.value.empty()) left += " " + std::string(o.value);
        // Help texts line up at column 30, and a long left part still gets two spaces: 24
        // characters are padded to 30, 29 would become 31.
        left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
        text += left + std::string(o.help) + "\n";
    }
    return text;
}

std::optional<GameBuild> build_named(std::string_view word) {
    constexpr std::pair<std::string_view, GameBuild> builds[] = {{"pc", GameBuild::pc},
                                                                 {"android", GameBuild::android}};
    std::string lower(word);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, build] : builds)
        if (lower == name) return build;
    return std::nullopt;
}

// `error` is written only on the path that returns nothing; on success it keeps what the caller
// had in it.
std::optional<GameBuild> chosen_build(const CommandLine& line, std::string& error) {
    if (line.build) return line.build;
    const platform::FileFolder& work = platform::working_directory();
    std::optional<std::string> setting = work.read_line(build_setting_file);
    // A setting that can't be read means the PC build, while one that is there but names no build
    // is an error.
    if (!setting) return GameBuild::pc;
    // Spaces around the word and a Windows line end are not part of it.
    const auto first = setting->find_first_not_of(" \t\r");
    const auto last = setting->find_last_not_of(" \t\r");
    // " Android\r" gives first 1 and last 7, so 7 characters remain: "Android". A line of blanks
    // alone has no first character, and substr would throw on npos, hence the separate case.
    const std::string word = first == std::string::npos ? "" : setting->substr(first, last - first + 1);
    if (auto build = build_named(word)) return build;
    error = (work.root() / std::string(build_setting_file)).string() + " says \"" + word +
            "\"; the builds are pc and android";
    return std::nullopt;
}

}  // namespace game
