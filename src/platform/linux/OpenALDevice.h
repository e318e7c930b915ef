#pragma once
// The process's one OpenAL playback device and context, with the sources
// and buffers of the sound manager. Opened by the first caller; a later
// caller must release before opening again, so the library is never
// initialised twice and no set of sources or buffers is orphaned.

#include <string>

namespace openal {

// Opens the playback device (the default one, or the one named by
// SetDeviceNameForTests), makes its context current and generates the given
// numbers of sources and buffers into the arrays. False, with the reason in
// `whyNot` and nothing left open, when any step fails or a device is already
// open.
bool Open(int numSources, unsigned int* sources, int numBuffers, unsigned int* buffers, std::string& whyNot);
// Deletes the sources and buffers given to Open, destroys the context and
// closes the device. Nothing when no device is open.
void Close();
bool IsOpen();

// OpenAL Soft and the ALSA library it loads write their own messages to
// standard error, where they would hide the casino's log lines: before the
// first device opens (and once), their logging is switched off, unless the
// user has set kLogLevelVariable, asking to see them.
inline constexpr const char* kLogLevelVariable = "ALSOFT_LOGLEVEL";
void QuietSoundLibraryLogs();

// Tests: the device to open instead of the default one (null: the default).
// A name that no backend knows makes Open fail as a missing device does.
void SetDeviceNameForTests(const char* name);

}  // namespace openal
