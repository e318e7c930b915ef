// The engine shell's share of sound: the sound manager's step in each pass
// and what a room change stops. The effect and song front end (plays tied
// to scripts, stops, songs and medleys) is the sound front end's; until it
// replaces the definitions below, a play fails the way the front end fails
// a sound that cannot play (its script is cued at its next Doit), stops
// find nothing and queries answer "none".

#include "engine/zebScript.h"
#include "engine/zebShell.h"
#include "platform/VSoundManager.h"

void zebShell::SoundManagerDoit() {
    if (pApp && pApp->soundManager) pApp->soundManager->Doit();
}

void zebShell::StopSoundEffectsForRoomChange() {
    // Frees the sounds without cueing their scripts.
    if (pApp && pApp->soundManager) pApp->soundManager->StopAllSounds();
}

void zebShell::EndAllSongs() {
    if (pApp && pApp->soundManager) pApp->soundManager->StopAllSongs();
}

// ---- front end (to be replaced) ----

int zebShell::PlayASound(int, zebScript* script, bool, int, int, float, float, Resource** out) {
    if (out) *out = nullptr;
    if (script) script->SetTicks(0);
    return 0;
}

int zebShell::PlaySoundMP3(int, zebScript* script, bool, int, int, float, float, Resource** out) {
    if (out) *out = nullptr;
    if (script) script->SetTicks(0);
    return 0;
}

void zebShell::StopSoundByIndex(int, bool) {}
void zebShell::StopSoundByResourceID(int, bool) {}
void zebShell::StopSoundByResource(Resource*, bool) {}
void zebShell::StopAllSounds(bool) {}
bool zebShell::IsSoundPlayingByResourceID(int) { return false; }
bool zebShell::IsSoundPlayingByResource(Resource*) { return false; }
bool zebShell::IsSoundPlayingByIndex(int) { return false; }
void zebShell::PlaySong(int, float) {}
bool zebShell::IsSongPlaying(int) { return false; }
bool zebShell::IsAnySongPlaying() { return false; }
int zebShell::GetAnyPlayingSongResourceID() { return 0; }
void zebShell::PauseSong(int) {}
void zebShell::ResumeSong(int) {}
void zebShell::ResumeAllSongs() {}
void zebShell::EndSong(int) {}
void zebShell::SetSongVolume(int, float) {}
float zebShell::GetSongVolume(int) { return 1.0f; }
float zebShell::GetSongSpeedFactor(int) { return 1.0f; }
void zebShell::SetSongSpeedFactor(int, double) {}
void zebShell::IncreaseSongSpeed(int, double) {}
