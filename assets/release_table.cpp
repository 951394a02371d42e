/*
 * Turns the release file's JSON into a table, or into an error text and no table at all. The parse
 * function and the slot behind load and get share the same reader, so a text handed in meets the
 * same checks as the file on disk.
 */
#include "assets/release_table.hpp"

#include "core/data_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

std::optional<ReleaseTable> read_table(const Json& file, const std::string& path, std::string& error) {
    ReleaseTable t;
    try {
        // This read stands outside read_rows, so its fault is caught here and gets the path put
        // before it.
        t.kept_sounds = data::texts(file, "kept_sounds");
    } catch (const RowFault& f) {
        error = path + ": " + f.why;
        return std::nullopt;
    }
    const bool ok = data::read_rows(file, "steps", path, error, [&](const Json& row) {
        data::only_keys(row, {"step", "pack", "sprites", "streams"});
        // The steps read so far give the number expected: the third row must say 2. A gap, a
        // repeat or a swapped row is refused.
        if (data::whole(row, "step", 0) != static_cast<int>(t.steps.size()))
            throw RowFault{"step is not " + std::to_string(t.steps.size()) + ", the next one"};
        ReleaseStep step{data::plain_name(data::text(row, "pack"), "pack"), {}, data::flag(row, "streams")};
        if (row.contains("sprites")) step.sprites = data::texts(row, "sprites");
        // Equal sides mean both or neither: streams with sprites gives true == true, and a row
        // with neither gives false == false. Both are faults.
        if (step.streams == !step.sprites.empty())
            throw RowFault{"a step either destroys the streams or releases sprites"};
        t.steps.push_back(std::move(step));
    });
    if (!ok) return std::nullopt;
    if (t.steps.size() != static_cast<std::size_t>(release_step_count)) {
        error = path + ": steps holds " + std::to_string(t.steps.size()) + " steps, not " +
                std::to_string(release_step_count);
        return std::nullopt;
    }
    return t;
}

data::TableSlot<ReleaseTable>& slot() {
    static data::TableSlot<ReleaseTable> table("assets/release_steps.json", read_table);
    return table;
}

}  // namespace

std::optional<ReleaseTable> parse_release_table(std::string_view json_text, const std::string& path,
                                                std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_release_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const ReleaseTable& release_table() { return slot().get(); }

}  // namespace game
