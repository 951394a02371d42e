#pragma once
// The server data: the settings file the updater fetched at start-up, read into the globals of the purchase
// switch and the video-ad gift's wait.
#include "platform/io/files.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Reads servedata.ini (global.vidio_escolido 0) or servedata2.ini (1) from the folder into the globals, turns
// purchases off while vidio_login is 0, and sets the caller's timer 3 to 30 frames in every case.
void sc_serve_data(platform::Instance& caller, const platform::FileFolder& folder);
void sc_serve_data(platform::Instance& caller);  // from the working directory
// The step the callers run instead of their wait when the server announced a newer save: timer 2 in 1 frame.
void sc_serve_ajustesave(platform::Instance& caller);

}  // namespace game
