/*
 * Carries out the staged loads by joining the table of steps with the asset manifest. A sc_load_
 * call goes through run_loader, which asks loader_step what the counter's step amounts to under
 * the current story flags, does that work and then advances the counter. Working out a step opens
 * no pack or stream, so loader_step and loader_streams can be asked about flags other than the
 * current ones. start_unpacking_for walks the same plan ahead of the loaders, and
 * global.sound_file_open tells both of them whether the sound pack still has to be opened.
 */
#include "assets/staged_loaders.hpp"

#include <cmath>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/pack_report.hpp"
#include "assets/sound_globals.hpp"
#include "assets/sound_streams.hpp"
#include "core/globals.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The enum's value is the index into every per-destination array of the table, title being 0 and
// stage_3 being 6, so the order of Destination and of those arrays must stay the same.
const std::vector<LoadStep>& plan(Destination d) { return staged_load_table().plans[static_cast<std::size_t>(d)]; }

const PackRecord* sound_pack() { return asset_manifest().find_pack("sound"); }

// Matches on the stem, since sound groups name globals; region tracks name files and go through
// manifest_has_sound_file instead. The result points into the manifest and is null when the pack
// or the sound is missing.
const SoundRecord* sound_named(std::string_view stem) {
    const PackRecord* pack = sound_pack();
    if (pack == nullptr) return nullptr;
    for (const SoundRecord& s : pack->sounds)
        if (s.stem == stem) return &s;
    return nullptr;
}

bool manifest_has_sound_file(std::string_view file) {
    const PackRecord* pack = sound_pack();
    if (pack == nullptr) return false;
    for (const SoundRecord& s : pack->sounds)
        if (s.file == file) return true;
    return false;
}

const PictureRecord* picture_in(const PackRecord& pack, std::string_view file) {
    for (const PictureRecord& p : pack.pictures)
        if (p.file == file) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- running a step

bool first_sound_step() { return global.sound_file_open == 0; }

// The streams are opened between opening and closing the sound pack, but only the first sound step
// opens the pack at all. Later ones, whatever their destination, just open their streams.
void run_sound_step(Destination d) {
    const bool extract = first_sound_step();
    if (extract) load_file_open("sound");
    for (const StreamOpen& s : loader_streams(d, current_load_flags())) {
        platform::SoundId* slot = find_sound_global(s.global);
        // A name without a sound global is reported and passed over, so the remaining streams
        // still open.
        if (slot == nullptr) {
            report_pack_problem_once("global " + s.global, "sound global " + s.global + " does not exist");
            continue;
        }
        open_sound_stream(*slot, s.file);
    }
    // The flag is set last, once the pack is closed again; from then on start_unpacking_for leaves
    // the sound pack out as well.
    if (extract) {
        load_file_close("sound");
        global.sound_file_open = 1;
    }
}

void run_pack_visit(const PackBinding& visit) {
    load_file_open(visit.pack);
    for (const PictureRecord* picture : visit.pictures) bind_picture(*picture);
    load_file_close(visit.pack);
}

void run_loader(Destination d, double& cont_file) {
    // Written as !(x >= 0) so that NaN is turned away too. The range is settled before the cast to
    // int below: with a plan of 4 steps, 0 to 3 pass, while -1, 2.5 and 4 return with the counter
    // untouched.
    if (!(cont_file >= 0) || cont_file != std::floor(cont_file) || cont_file >= loader_plan_length(d)) return;
    const StepWork work = loader_step(d, static_cast<int>(cont_file), current_load_flags());
    // The counter stays put on a step absent under the current flags. The flags are read anew on
    // each call, so the same step is tried again next time.
    if (!work.exists) return;
    if (work.sound) run_sound_step(d);
    for (const PackBinding& visit : work.packs) run_pack_visit(visit);
    cont_file += 1;
}

}  // namespace

LoadFlags current_load_flags() {
    return {global.cena[0] == 0, global.cena[2] == 0, global.teleporte_room == 1};
}

int loader_plan_length(Destination d) { return static_cast<int>(plan(d).size()); }

// Resolves the table's names to manifest records without binding anything. The picture pointers
// refer to the manifest's own records, so the result must not outlive them.
StepWork loader_step(Destination d, int step, const LoadFlags& flags) {
    StepWork work;
    const std::vector<LoadStep>& steps = plan(d);
    // The bounds are tested first because holds() indexes the plan with the same step.
    if (step < 0 || step >= static_cast<int>(steps.size()) || !holds(steps[step].exists, flags)) return work;
    work.exists = true;
    work.sound = steps[step].sound;
    for (const PackVisit& visit : steps[step].packs) {
        if (!holds(visit.when, flags)) continue;
        PackBinding binding{visit.pack, {}};
        const PackRecord* pack = asset_manifest().find_pack(visit.pack);
        for (const PictureGroupUse& group : visit.pictures) {
            // A pack unknown to the manifest still gives a visit, only with no pictures in it.
            if (!holds(group.when, flags) || pack == nullptr) continue;
            // whole_pack wins over the file list, which is then not looked at.
            if (group.whole_pack) {
                for (const PictureRecord& p : pack->pictures) binding.pictures.push_back(&p);
                continue;
            }
            for (const std::string& file : group.files)
                if (const PictureRecord* p = picture_in(*pack, file)) binding.pictures.push_back(p);
                else
                    report_pack_problem_once("plan " + binding.pack + "/" + file,
                                             "picture " + file + " is not in pack " + binding.pack);
        }
        work.packs.push_back(std::move(binding));
    }
    return work;
}

std::vector<StreamOpen> loader_streams(Destination d, const LoadFlags& flags) {
    const auto at = static_cast<std::size_t>(d);
    std::vector<StreamOpen> out;
    for (const SoundGroup& group : staged_load_table().sound_groups) {
        if (!holds(group.at[at], flags)) continue;
        for (const std::string& name : group.globals) {
            const SoundRecord* record = sound_named(name);
            // The manifest's file name is preferred. Without a record the name itself is used, so
            // a global "abc" would open "abc.ogg".
            out.push_back({name, record != nullptr ? record->file : name + ".ogg"});
        }
    }
    // Region tracks depend on the destination alone, not on the flags, and come after all the
    // groups' streams.
    for (const RegionTrack& track : staged_load_table().region_tracks)
        if (!track.file[at].empty()) out.push_back({track.global, track.file[at]});
    return out;
}

// Checks the whole table whatever the flags, so steps hidden by the present story state are
// covered too. A missing pack is listed once by itself and once for each file named from it: two
// files give three entries.
std::vector<std::string> loader_plan_problems() {
    std::vector<std::string> problems;
    const StagedLoadTable& table = staged_load_table();
    for (const std::vector<LoadStep>& steps : table.plans)
        for (const LoadStep& step : steps)
            for (const PackVisit& visit : step.packs) {
                const PackRecord* pack = asset_manifest().find_pack(visit.pack);
                for (const PictureGroupUse& group : visit.pictures)
                    for (const std::string& file : group.files)
                        if (pack == nullptr || picture_in(*pack, file) == nullptr)
                            problems.push_back(visit.pack + "/" + file);
                if (pack == nullptr) problems.push_back(visit.pack + "/");
            }
    for (const SoundGroup& group : table.sound_groups)
        for (const std::string& name : group.globals)
            if (sound_named(name) == nullptr || find_sound_global(name) == nullptr) problems.push_back("sound/" + name);
    // A track's global and its files are checked apart, so one track can add several entries.
    for (const RegionTrack& track : table.region_tracks) {
        if (find_sound_global(track.global) == nullptr) problems.push_back("sound/" + track.global);
        for (const std::string& file : track.file)
            if (!file.empty() && !manifest_has_sound_file(file)) problems.push_back("sound/" + file);
    }
    return problems;
}

// `steps` counts places in the plan, not steps that exist: with 3, and step 1 absent, steps 0 and
// 2 are unpacked. The flags are read once here, whereas the loaders read them again at each step.
// A count beyond the plan stops at its end.
void start_unpacking_for(Destination d, int steps) {
    const LoadFlags flags = current_load_flags();
    const std::vector<LoadStep>& all = plan(d);
    for (int i = 0; i < steps && i < static_cast<int>(all.size()); ++i) {
        const LoadStep& step = all[static_cast<std::size_t>(i)];
        if (!holds(step.exists, flags)) continue;
        if (step.sound && first_sound_step()) start_unpacking("sound");
        for (const PackVisit& visit : step.packs)
            if (holds(visit.when, flags)) start_unpacking(visit.pack);
    }
}

// The entries follow the order of Destination. A destination added without its entry here would
// leave a null pointer at the end of the array.
StagedLoader staged_loader_of(Destination d) {
    static constexpr StagedLoader loaders[destination_count] = {
        sc_load_title, sc_load_stage_1_lobby, sc_load_stage_1, sc_load_stage_2_lobby,
        sc_load_stage_2, sc_load_combat_test, sc_load_stage_3,
    };
    return loaders[static_cast<std::size_t>(d)];
}

void sc_load_title(double& cont_file) { run_loader(Destination::title, cont_file); }
void sc_load_stage_1_lobby(double& cont_file) { run_loader(Destination::stage_1_lobby, cont_file); }
void sc_load_stage_1(double& cont_file) { run_loader(Destination::stage_1, cont_file); }
void sc_load_stage_2_lobby(double& cont_file) { run_loader(Destination::stage_2_lobby, cont_file); }
void sc_load_stage_2(double& cont_file) { run_loader(Destination::stage_2, cont_file); }
void sc_load_combat_test(double& cont_file) { run_loader(Destination::combat_test, cont_file); }
void sc_load_stage_3(double& cont_file) { run_loader(Destination::stage_3, cont_file); }

}  // namespace game
