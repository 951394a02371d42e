#pragma once
// The refresh of the shipped packs: each pack whose shipped version is above the version filever.ini records
// for it, or that is missing from the working directory, is copied again from the application package, one pack
// a frame; then the record is written and the game goes on to the next room. The copies are made ahead on the
// workers and take their packs' names on those frames.
//
// Timeline from the room's start: pack 1 at frame 10, pack k + 1 at frame 10 + k, a last step without a pack at
// frame 37, the record written at frame 47, the next room at frame 57.
#include <string>
#include <vector>

#include "core/base_kinds.hpp"
#include "frontend/pack_copies.hpp"
#include "platform/runtime/fields.hpp"

namespace game {

inline constexpr const char* version_record_file = "filever.ini";
inline constexpr const char* version_record_section = "Version";

// One pack of the record: its key fileN, its file, the version this build ships and the one recorded.
struct RecordedPack {
    int record = 0;
    std::string file;
    double shipped = 0;
    double recorded = 0;  // 0 when none is recorded
};

// The shipped packs by record number (file1 to file27), every recorded version 0.
std::vector<RecordedPack> shipped_pack_table();
// The same with the versions filever.ini records, when it can be read.
std::vector<RecordedPack> recorded_pack_table();
// Whether the refresh copies the pack again: its shipped version is above the recorded one, or it is missing
// from the working directory.
bool refresh_needs_copy(const RecordedPack& pack);

#define OB_FILE_DIRETORY_CHECK_FIELDS(F) \
    F(double, file_cont, 0)              \
    F(double, file_cont_max, 27)

class ob_file_diretory_check : public ob_render {
public:
    GAME_FIELDS(ob_file_diretory_check, ob_render, OB_FILE_DIRETORY_CHECK_FIELDS)

    static constexpr int timer_pack = 0;
    static constexpr int timer_record = 1;
    static constexpr int timer_next_room = 3;
    static constexpr int first_pack_frames = 10;
    static constexpr int record_frames = 10;
    static constexpr int next_room_frames = 10;
    static constexpr double picture_speed = 0.2;
    // A record file larger than this is not read (every version reads 0).
    static constexpr std::size_t record_max_bytes = 16 * 1024;

    void on_create() override;
    void on_alarm(int n) override;

    std::vector<RecordedPack> packs;

private:
    void refresh_pack(RecordedPack& pack);
    void write_record() const;

    PackCopies copies_{refresh_part_tag};
};

void register_pack_refresh_kinds(platform::KindRegistry& reg);

}  // namespace game
