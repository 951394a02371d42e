/*
 * Walks the manifest's packs to rename or remove their files in the working directory, and clears
 * in one call what loading has left behind. That clearing leans on the unpacking and
 * picture-binding functions, which hold the state.
 */
#include "assets/pack_housekeeping.hpp"

#include <string>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "platform/io/files.hpp"

namespace game {
namespace {

// The shipped-pack version record, which the repair removes so that the next start copies every pack again.
constexpr std::string_view shipped_versions_file = "filever.ini";

}  // namespace

void sc_load_file_name_ajuste() {
    const platform::FileFolder& dir = platform::working_directory();
    for (const PackRecord& pack : asset_manifest().packs) (void)dir.rename(pack.name + ".zip", pack.file);
}

void sc_reparar_dados() {
    const platform::FileFolder& dir = platform::working_directory();
    for (const PackRecord& pack : asset_manifest().packs)
        for (const std::string& name : {pack.name + ".pak", pack.name + ".zip"})
            for (const std::string& file : dir.find(name, platform::NameCase::ignore)) dir.remove(file);
    dir.remove(shipped_versions_file);
}

void sc_load_file_delete_all() {
    // This goes first: it waits for the workers, so no job's `then` still runs when the read
    // pictures are dropped, and a pack placed whole joins the extracted pictures that the last
    // call deletes.
    discard_unpacked_packs();
    forget_pictures_read_ahead();
    delete_extracted_pictures();
}

}  // namespace game
