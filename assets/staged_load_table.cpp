/*
 * Reads the staged loads' JSON into one table: a plan of steps for each destination, the sound
 * groups and the region tracks. Picture groups are read first and serve only to turn the group
 * names in the steps into file lists. Rows are checked as they are read, and one fault refuses the
 * whole table. At run time `holds` decides from the story flags whether a part of the table
 * applies.
 */
#include "assets/staged_load_table.hpp"

#include <map>

#include "core/data_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

// The file's spelling of each destination. The list also drives the check that every destination
// named here has a step.
constexpr std::pair<std::string_view, Destination> destination_names[] = {
    {"title", Destination::title},
    {"stage_1_lobby", Destination::stage_1_lobby},
    {"stage_1", Destination::stage_1},
    {"stage_2_lobby", Destination::stage_2_lobby},
    {"stage_2", Destination::stage_2},
    {"combat_test", Destination::combat_test},
    {"stage_3", Destination::stage_3},
};
// "never" is no name: a part that never applies is left out of the file.
constexpr std::pair<std::string_view, When> when_names[] = {
    {"always", When::always},
    {"prologue", When::prologue},
    {"after_prologue", When::after_prologue},
    {"before_briefing", When::before_briefing},
    {"portal_arrival", When::portal_arrival},
};

using Groups = std::map<std::string, std::vector<std::string>, std::less<>>;

// The enumerator's value is the index into the plans, the sound groups' `at` and the region
// tracks' `file`, so those arrays must cover every destination.
std::size_t index_of(Destination d) { return static_cast<std::size_t>(d); }

Destination destination(const std::string& name, const char* key) {
    return data::named(destination_names, name, key);
}

// A row without "when" applies always; the key is needed only to narrow it.
When when_of(const Json& row) {
    return row.contains("when") ? data::named(when_names, data::text(row, "when"), "when") : When::always;
}

// An entry is either a bare group name, which keeps the default `when` of PictureGroupUse, or an
// object with "group" and an optional "when". The result carries the group's files, not its name.
PictureGroupUse group_use(const Json& entry, const Groups& groups) {
    PictureGroupUse use;
    std::string name;
    if (entry.is_string()) {
        name = entry.get<std::string>();
    } else if (entry.is_object()) {
        data::only_keys(entry, {"group", "when"});
        name = data::text(entry, "group");
        use.when = when_of(entry);
    } else {
        throw RowFault{"a picture group is neither a name nor {\"group\", \"when\"}"};
    }
    const auto found = groups.find(name);
    if (found == groups.end()) throw RowFault{"picture group '" + name + "' is not in picture_groups"};
    use.files = found->second;
    return use;
}

PackVisit pack_visit(const Json& j, const Groups& groups) {
    if (!j.is_object()) throw RowFault{"a pack visit is not an object"};
    data::only_keys(j, {"pack", "when", "pictures"});
    PackVisit visit{data::plain_name(data::text(j, "pack"), "pack"), when_of(j), {}};
    // A visit must say what it takes: a missing "pictures" is a fault and is not read as "all".
    if (!j.contains("pictures")) throw RowFault{"pack " + visit.pack + " has no pictures"};
    const Json& pictures = j.at("pictures");
    if (pictures == "all") {
        // The whole pack is one entry with the flag set and no files listed, so whoever reads a
        // visit must look at the flag before the list.
        visit.pictures.push_back({When::always, true, {}});
    } else if (pictures.is_array() && !pictures.empty()) {
        for (const Json& entry : pictures) visit.pictures.push_back(group_use(entry, groups));
    } else {
        throw RowFault{"pack " + visit.pack + ": pictures is neither \"all\" nor a list of groups"};
    }
    return visit;
}

std::optional<StagedLoadTable> read_table(const Json& file, const std::string& path, std::string& error) {
    StagedLoadTable t;
    Groups groups;
    // The groups must be complete before the steps are read, because each visit looks its group
    // names up at once.
    bool ok = data::read_rows(file, "picture_groups", path, error, [&](const Json& row) {
        data::only_keys(row, {"group", "files"});
        const std::string name = data::text(row, "group");
        std::vector<std::string> files = data::texts(row, "files");
        if (files.empty()) throw RowFault{"group " + name + " has no files"};
        // The names are checked here once, so the visits that use the group need no check of their
        // own.
        for (const std::string& f : files)
            if (!data::plain_name(f, "file").ends_with(".png")) throw RowFault{"file '" + f + "' is not a .png"};
        if (!groups.emplace(name, std::move(files)).second) throw RowFault{"group " + name + " is named twice"};
    });
    // Each later section is read only while `ok` holds, so the first fault ends the reading and
    // its text in `error` is not overwritten.
    ok = ok && data::read_rows(file, "steps", path, error, [&](const Json& row) {
        // "note" is accepted as a key but its content is not read.
        data::only_keys(row, {"to", "step", "when", "sound", "packs", "note"});
        std::vector<LoadStep>& plan = t.plans[index_of(destination(data::text(row, "to"), "to"))];
        // Steps are numbered within their destination: the first "title" row must say 0 and the
        // next 1, even when rows for other destinations stand between them.
        if (data::whole(row, "step", 0) != static_cast<int>(plan.size()))
            throw RowFault{"step is not " + std::to_string(plan.size()) + ", the next of its destination"};
        LoadStep step{when_of(row), data::flag(row, "sound"), {}};
        if (row.contains("packs")) {
            if (!row.at("packs").is_array()) throw RowFault{"packs is not a list"};
            for (const Json& v : row.at("packs")) step.packs.push_back(pack_visit(v, groups));
        }
        // A sound step must have no packs and any other step at least one. Sound with packs gives
        // true != false, neither gives false != true, and both are refused.
        if (step.sound != step.packs.empty()) throw RowFault{"a step either opens the sounds or visits packs"};
        plan.push_back(std::move(step));
    });
    // Row checks cannot notice a destination that has no rows at all, so it is looked for here.
    // Testing `ok` keeps an earlier error and names only the first destination missing.
    for (const auto& [name, d] : destination_names)
        if (ok && t.plans[index_of(d)].empty()) {
            error = path + ": steps has no step for " + std::string(name);
            ok = false;
        }
    ok = ok && data::read_rows(file, "sound_groups", path, error, [&](const Json& row) {
        data::only_keys(row, {"group", "at", "globals"});
        SoundGroup g;
        // Destinations that "at" leaves out must stay at never, or the group would apply where the
        // file does not ask for it.
        g.at.fill(When::never);
        // A missing "at" becomes a null Json, which is no object, so one test refuses it along
        // with a wrong type and an empty object.
        const Json& at = row.contains("at") ? row.at("at") : Json();
        if (!at.is_object() || at.empty()) throw RowFault{"at names no destination"};
        for (const auto& [to, when] : at.items()) {
            if (!when.is_string()) throw RowFault{"at " + to + " is not a story state's name"};
            g.at[index_of(destination(to, "at"))] = data::named(when_names, when.get<std::string>(), "at");
        }
        g.globals = data::texts(row, "globals");
        if (g.globals.empty()) throw RowFault{"group " + data::text(row, "group") + " has no globals"};
        t.sound_groups.push_back(std::move(g));
    });
    ok = ok && data::read_rows(file, "region_tracks", path, error, [&](const Json& row) {
        data::only_keys(row, {"global", "files"});
        RegionTrack track{data::text(row, "global"), {}};
        const Json& files = row.contains("files") ? row.at("files") : Json();
        if (!files.is_object() || files.empty()) throw RowFault{"files names no destination"};
        for (const auto& [to, f] : files.items()) {
            // The type is tested first, so the text is fetched only from a string.
            if (!f.is_string() || !f.get<std::string>().ends_with(".ogg"))
                throw RowFault{"files " + to + " is not an .ogg"};
            // Only the destinations named in "files" are filled in, so one track can have a
            // different file for each destination.
            track.file[index_of(destination(to, "files"))] = data::plain_name(f.get<std::string>(), "file");
        }
        t.region_tracks.push_back(std::move(track));
    });
    if (!ok) return std::nullopt;
    return t;
}

data::TableSlot<StagedLoadTable>& slot() {
    static data::TableSlot<StagedLoadTable> table("assets/staged_loads.json", read_table);
    return table;
}

}  // namespace

// Prologue and after_prologue are opposites of one flag, so exactly one of them holds at a time.
// The briefing and portal flags are judged on their own: with prologue and portal_arrival both
// set, parts marked with either apply, as do those marked always.
bool holds(When when, const LoadFlags& f) {
    switch (when) {
        case When::never: return false;
        case When::always: return true;
        case When::prologue: return f.prologue;
        case When::after_prologue: return !f.prologue;
        case When::before_briefing: return f.before_briefing;
        case When::portal_arrival: return f.portal_arrival;
    }
    // Reached only by a value that is none of the enumerators above, which then applies nowhere.
    return false;
}

std::optional<StagedLoadTable> parse_staged_load_table(std::string_view json_text, const std::string& path,
                                                       std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_staged_load_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const StagedLoadTable& staged_load_table() { return slot().get(); }

}  // namespace game
