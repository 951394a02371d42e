#pragma once
// The settings file qmsettings.ini: one section, "settings", with the language, the sound switches and volumes,
// the sign-in choice, the control layout, the window mode and the texture filter. The start-up reads it (or
// creates it on the first start); the options screens write their keys back when they close.
#include <span>
#include <string>

#include "platform/io/files.hpp"

namespace game {

inline constexpr const char* settings_file = "qmsettings.ini";
inline constexpr const char* settings_section = "settings";
// Larger than any file the game writes; a bigger one is not read.
inline constexpr std::size_t settings_file_max_bytes = 64 * 1024;

// What a start found: a settings file it read, or none, so that it wrote the first-start file.
enum class SettingsStart { read, created };

// A file that exists is read into the globals (a missing key takes its fallback; the last four keys, when
// missing, are added to the file with their fallback and leave their global as it is). A missing file is
// created with the first-start values and the globals are not touched. An unreadable or oversized file, or one that
// is not text, is read as an empty one and left as it is.
SettingsStart read_or_create_settings(const platform::FileFolder& folder);

// Who writes the file on closing, each its own keys.
enum class SettingsWriter { options_screen, older_options_screen };
// The keys a writer writes, in file order.
std::span<const char* const> settings_keys_of(SettingsWriter writer);
// Writes the writer's keys from the globals into an existing file, atomically; false, with nothing written,
// when the file is missing or cannot be replaced.
bool write_settings(const platform::FileFolder& folder, SettingsWriter writer);

}  // namespace game
