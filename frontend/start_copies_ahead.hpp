#pragma once
// The start-up's pack copies begun with the run, seconds before the install's and the refresh's rooms: those
// rooms give each copy its pack's name on a frame of their own, and a copy still being written then (the disk
// syncs every one) would hold that frame. Until a room takes them they are ".part" files the game never looks at,
// so what it sees is the same as when each room begins its own copies.
#include <filesystem>

#include "frontend/pack_copies.hpp"

namespace game {

class StartCopiesAhead {
public:
    // Begins, in the working directory of now, the copies that the install (its marker missing) and the refresh
    // (by the version record as it stands, every pack once installed) will ask for.
    StartCopiesAhead();
    StartCopiesAhead(const StartCopiesAhead&) = delete;
    StartCopiesAhead& operator=(const StartCopiesAhead&) = delete;
    ~StartCopiesAhead();

    // The copies begun for the working directory of now, handed over once; empty ones elsewhere or later.
    PackCopies take_install();
    PackCopies take_refresh();

private:
    std::filesystem::path folder_;
    PackCopies install_;
    PackCopies refresh_;
};

// The run's copies made ahead while it has some (set by whoever starts the run); null otherwise, and the rooms
// then begin their own.
StartCopiesAhead*& start_copies_ahead();

}  // namespace game
