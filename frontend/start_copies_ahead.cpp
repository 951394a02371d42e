/*
 * Pack copies are started in the constructor and kept in two sets, one for the install and one for
 * the refresh, until each is taken.
 */
#include "frontend/start_copies_ahead.hpp"

#include "frontend/pack_install.hpp"
#include "frontend/pack_refresh.hpp"
#include "platform/io/files.hpp"

namespace game {

StartCopiesAhead::StartCopiesAhead()
    : folder_(platform::working_directory().root()), install_(install_part_tag), refresh_(refresh_part_tag) {
    // Without the marker, a pack joins the refresh set only if its recorded version is below the
    // shipped one, such as 2 against 3.
    const bool installing = !platform::working_directory().exists(install_marker_file);
    if (installing) start_install(install_);
    // Once installed every pack is there: only the record then says which the refresh copies again.
    for (const RecordedPack& pack : recorded_pack_table())
        if (installing ? pack.recorded < pack.shipped : refresh_needs_copy(pack)) refresh_.start(pack.file);
}

StartCopiesAhead::~StartCopiesAhead() {
    if (start_copies_ahead() == this) start_copies_ahead() = nullptr;
}

PackCopies StartCopiesAhead::take_install() {
    PackCopies taken(install_part_tag);
    // The swap leaves the empty set behind, so a second call returns no copies.
    if (platform::working_directory().root() == folder_) std::swap(taken, install_);
    return taken;
}

PackCopies StartCopiesAhead::take_refresh() {
    PackCopies taken(refresh_part_tag);
    if (platform::working_directory().root() == folder_) std::swap(taken, refresh_);
    return taken;
}

StartCopiesAhead*& start_copies_ahead() {
    static StartCopiesAhead* ahead = nullptr;
    return ahead;
}

}  // namespace game
