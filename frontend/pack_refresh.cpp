#include "frontend/pack_refresh.hpp"

#include <algorithm>
#include <optional>

#include "assets/asset_manifest.hpp"
#include "assets/pack_settings.hpp"
#include "core/later_timer.hpp"
#include "frontend/start_copies_ahead.hpp"
#include "frontend/start_options.hpp"
#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"
#include "platform/io/staged_file.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

std::string record_key(int record) { return "file" + std::to_string(record); }

}  // namespace

std::vector<RecordedPack> shipped_pack_table() {
    std::vector<RecordedPack> table;
    for (const PackRecord& pack : asset_manifest().packs) table.push_back({pack.record, pack.file, pack.version, 0});
    std::sort(table.begin(), table.end(), [](const RecordedPack& a, const RecordedPack& b) { return a.record < b.record; });
    return table;
}

std::vector<RecordedPack> recorded_pack_table() {
    std::vector<RecordedPack> packs = shipped_pack_table();
    const platform::FileFolder& work = platform::working_directory();
    if (!work.exists(version_record_file)) return packs;
    const std::optional<std::string> text =
        work.read_text(version_record_file, ob_file_diretory_check::record_max_bytes);
    const platform::IniDocument ini = platform::IniDocument::parse(text.value_or(""));
    for (RecordedPack& pack : packs) pack.recorded = ini.number_or(version_record_section, record_key(pack.record), 0);
    return packs;
}

// A pack missing from the folder is never in place, whatever the record says: the updater deletes the outdated
// ones before it asks to download them, and a player may stop at that question.
bool refresh_needs_copy(const RecordedPack& pack) {
    return pack.recorded < pack.shipped || !platform::working_directory().exists(pack.file);
}

void ob_file_diretory_check::on_create() {
    image_speed = picture_speed;
    const bool recorded = platform::working_directory().exists(version_record_file);
    packs = recorded_pack_table();
    file_cont = 0;
    file_cont_max = static_cast<double>(packs.size());
    if (!recorded) write_record();
    // Made ahead on the workers for every pack that needs one now (some begun with the run); each takes its
    // name on its frame.
    if (StartCopiesAhead* ahead = start_copies_ahead()) copies_ = ahead->take_refresh();
    for (const RecordedPack& pack : packs)
        if (refresh_needs_copy(pack)) copies_.start(pack.file);
    set_timer(timer_pack, first_pack_frames);
}

void ob_file_diretory_check::refresh_pack(RecordedPack& pack) {
    if (!refresh_needs_copy(pack)) return;
    // The copy replaces the working pack only once it is whole; a copy that fails keeps the old version
    // recorded, so the next start tries again. One not made ahead (the pack went since) is made now.
    const platform::FileFolder package(pack_settings().package_dir);
    const bool copied = copies_.started(pack.file) ? copies_.place(pack.file)
                                                   : package.copy_to(pack.file, platform::working_directory(), pack.file);
    if (copied) pack.recorded = std::max(pack.recorded, pack.shipped);
}

void ob_file_diretory_check::write_record() const {
    platform::IniDocument ini;
    for (const RecordedPack& pack : packs) ini.set_number(version_record_section, record_key(pack.record), pack.recorded);
    // A record lost to a crash only makes the next start copy again, so the sync need not hold the frame.
    (void)platform::write_atomic_in_background(platform::working_directory(), version_record_file, ini.to_text());
}

void ob_file_diretory_check::on_alarm(int n) {
    switch (n) {
        case timer_pack: {
            const auto k = static_cast<std::size_t>(file_cont);
            if (k < packs.size()) refresh_pack(packs[k]);
            if (file_cont < file_cont_max) {
                file_cont = file_cont + 1;
                set_timer(timer_pack, 1);
            }
            else arm_later_timer(*this, timer_record, record_frames);
            break;
        }
        case timer_record:
            write_record();
            arm_later_timer(*this, timer_next_room, next_room_frames);
            break;
        case timer_next_room:
            if (!take_start_options(*this)) world().goto_next_room();
            break;
        default: break;
    }
}

void register_pack_refresh_kinds(platform::KindRegistry& reg) {
    reg.add<ob_file_diretory_check, ob_render>("ob_file_diretory_check").sprite("sp_update_icon");
}

}  // namespace game
