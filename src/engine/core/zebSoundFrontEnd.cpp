// zebShell's sound front end: effects by resource number tied to the script
// that waits for them, and songs and medleys by number, over the
// application's sound manager. Without a sound manager nothing plays and
// waiting scripts are cued at once.

#include <cstdint>

#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebSound.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceType.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"

// An entry's first number is the medley's own and the numbers after it are its songs, so 2405510
// holds ten songs, 2405511 to 2405520. The initialiser fills unused places with zeros, not with
// -1, so each row has to write its own -1. The {-1} row must stay last, because the lookup has no
// other end mark for the table.
const int32_t arShellMedlies[][kShellMedleyRow] = {
    {2405500, 2405501, 2405502, 2405503, -1},
    {2405510, 2405511, 2405512, 2405513, 2405514, 2405515, 2405516, 2405517, 2405518, 2405519, 2405520, -1},
    {2405530, 2405531, 2405532, 2405533, 2405534, 2405535, -1},
    {2405540, 2405541, 2405542, 2405543, -1},
    {2405550, 2405551, 2405552, 2405553, -1},
    {2405560, 2405561, 2405562, 2405563, 2405564, 2405565, -1},
    {2405570, 2405571, 2405572, 2405573, 2405574, 2405575, -1},
    {2405580, 2405581, 2405582, 2405583, 2405584, -1},
    {-1},
};

// Returns a pointer into the table, just past the medley's own number: 2405500 gives 2405501,
// 2405502, 2405503, -1. A number that is only a song inside a row, such as 2405501, is compared
// with no row start and gives null.
const int32_t* FindShellMedley(int id) {
    if (id == -1) return nullptr;
    for (const auto& row : arShellMedlies) {
        if (row[0] == -1) break;
        if (row[0] == id) return row + 1;
    }
    return nullptr;
}

namespace {

VSoundManager* Manager() { return pApp ? pApp->soundManager : nullptr; }

// A script going away must not be cued by a sound that ends later.
void ForgetScriptSounds(zebScript* script) {
    // The value is the script pointer cast in the same way as where PlaySoundCommon stores it with
    // SetSoundDWord; both casts must stay alike or the channels are not matched.
    if (VSoundManager* sm = Manager()) sm->ClearAllSoundsDWordForSafety(reinterpret_cast<unsigned long>(script));
}

// The lambda runs as the initialiser of this constant, which registers the hook without an
// explicit set-up call. PlayASound names the constant so that it counts as used.
const bool kHooksInstalled = [] {
    SetScriptForgetSoundsHook(ForgetScriptSounds);
    return true;
}();

// Shared body of the OGG and MP3 calls. Returns the sound's length in ticks, or 0 when it did not
// start. `compressed` reaches only the log line; the decoder is chosen by `type`.
int PlaySoundCommon(zebShell& shell, ResourceType type, int id, zebScript* script, bool compressed, int priority,
                    int loops, float volume, float pan, Resource** out) {
    // Cleared first, so the caller gets null even when the manager is never asked to play.
    if (out) *out = nullptr;
    VSoundManager* sm = Manager();
    int channel = -1;
    // With effects switched off, only a priority of exactly 11 gets past this test; a higher
    // number does not.
    if (sm && (shell.IsSoundEffects() || priority == kAlwaysPlaysPriority)) {
        channel = type == kResMP3 ? sm->PlaySoundMP3(id, priority, loops, volume, pan, out)
                                  : sm->PlaySoundOGG(id, priority, loops, volume, pan, out);
        if (sysInfo.logSoundNumbers) {
            DebugString("Shell PlayASound(): soundIndex = %d, resourceID = %d, bCompressed = %d, priority = %d\n",
                        channel, id, compressed ? 1 : 0, priority);
            if (channel == -1) DebugString(">>> Sound not playing.");
        }
    }
    // Reached both when playing was not attempted and when the manager gave no channel. Past this
    // block `sm` cannot be null, since only the manager can have changed `channel`.
    if (channel == -1) {
        // Nothing will end: the script goes on at its next Doit.
        if (script) script->SetTicks(0);
        return 0;
    }
    // Stored even when the script is null, so the channel's value belongs to this sound.
    // StopSoundByIndex reads it back to find whom to cue.
    sm->SetSoundDWord(channel, reinterpret_cast<unsigned long>(script));
    // Milliseconds become ticks at 60 a second, rounded down: 2500 ms gives 150, and 16 ms gives
    // 0. The 64-bit product keeps long sounds from overflowing before the division.
    int ticks = static_cast<int>(int64_t{sm->GetSoundMSLength(channel)} * 60 / 1000);
    // Armed from the tick clock: passes still owed to the game time count too.
    if (script) script->SetTicks(ticks + (shell.GetTrueTime() - shell.GetTime()));
    // The result leaves out the clock correction: with 150 ticks of sound and a game time 3 ticks
    // behind, the script waits 153 but the caller gets 150.
    return ticks;
}

}  // namespace

int zebShell::PlayASound(int id, zebScript* script, bool compressed, int priority, int loops, float volume,
                         float pan, Resource** out) {
    (void)kHooksInstalled;
    return PlaySoundCommon(*this, kResOGG, id, script, compressed, priority, loops, volume, pan, out);
}

int zebShell::PlaySoundMP3(int id, zebScript* script, bool compressed, int priority, int loops, float volume,
                           float pan, Resource** out) {
    return PlaySoundCommon(*this, kResMP3, id, script, compressed, priority, loops, volume, pan, out);
}

void zebShell::EndAllSongs() {
    if (VSoundManager* sm = Manager()) sm->StopAllSongs();
}

void zebShell::SoundManagerDoit() {
    if (VSoundManager* sm = Manager()) sm->Doit();
}

void zebShell::StopSoundEffectsForRoomChange() {
    // Their resources are freed; their scripts are not cued (the room is going).
    if (VSoundManager* sm = Manager()) sm->StopAllSounds();
}

// The other effect stops end here, so a failed lookup may pass its -1 straight in. A sound already
// done returns before its script is touched.
void zebShell::StopSoundByIndex(int channel, bool cue) {
    VSoundManager* sm = Manager();
    if (!sm || channel == -1 || sm->IsSoundDone(channel)) return;
    // The script is fetched before the stop, while the channel still belongs to this sound.
    auto* script = reinterpret_cast<zebScript*>(sm->GetSoundDWord(channel));
    sm->StopSound(channel, true);
    // Zero ticks replace the wait armed when the sound began; without this the script would sit
    // out the full length of a sound no longer heard.
    if (cue && script) script->SetTicks(0);
}

void zebShell::StopSoundByResourceID(int id, bool cue) {
    if (VSoundManager* sm = Manager()) StopSoundByIndex(sm->GetSoundIndexByResourceID(id), cue);
}

void zebShell::StopSoundByResource(Resource* resource, bool cue) {
    if (VSoundManager* sm = Manager()) StopSoundByIndex(sm->GetSoundIndexByResource(resource), cue);
}

// Stops sounds one at a time through StopSoundByIndex, unlike the room change, so that each
// waiting script can be cued.
void zebShell::StopAllSounds(bool cue) {
    VSoundManager* sm = Manager();
    if (!sm) return;
    // Each turn stops one playing channel; the bound only guards the loop.
    for (int turn = 0; turn <= VSoundManager::kNumChannels; ++turn) {
        Resource* playing = sm->GetAnyPlayingSoundResource();
        if (!playing) break;
        StopSoundByResource(playing, cue);
    }
}

bool zebShell::IsSoundPlayingByResourceID(int id) {
    VSoundManager* sm = Manager();
    if (!sm) return false;
    int channel = sm->GetSoundIndexByResourceID(id);
    return channel != -1 && sm->IsSoundPlayingByIndex(channel);
}

bool zebShell::IsSoundPlayingByResource(Resource* resource) {
    VSoundManager* sm = Manager();
    if (!sm) return false;
    int channel = sm->GetSoundIndexByResource(resource);
    return channel != -1 && sm->IsSoundPlayingByIndex(channel);
}

bool zebShell::IsSoundPlayingByIndex(int channel) {
    VSoundManager* sm = Manager();
    return sm && channel != -1 && sm->IsSoundPlayingByIndex(channel);
}

void zebShell::PlaySong(int id, float volume) {
    VSoundManager* sm = Manager();
    if (!sm) return;
    // Songs loop for ever, centred.
    sm->PlaySong(id, FindShellMedley(id), 0, volume, 0.5f);
}

bool zebShell::IsSongPlaying(int id) {
    VSoundManager* sm = Manager();
    return sm && sm->IsSongPlayingByResourceID(id);
}

// Zero stands for "no song", also when there is no sound manager, so a song numbered 0 would not
// be noticed here.
bool zebShell::IsAnySongPlaying() { return GetAnyPlayingSongResourceID() != 0; }

int zebShell::GetAnyPlayingSongResourceID() {
    VSoundManager* sm = Manager();
    return sm ? sm->GetAnyPlayingSongResourceID() : 0;
}

void zebShell::PauseSong(int id) {
    if (VSoundManager* sm = Manager()) sm->PauseSongByResourceID(id);
}

void zebShell::ResumeSong(int id) {
    if (VSoundManager* sm = Manager()) sm->ResumeSongByResourceID(id);
}

void zebShell::ResumeAllSongs() {
    if (VSoundManager* sm = Manager()) sm->ResumeAllSongs();
}

void zebShell::EndSong(int id) {
    if (VSoundManager* sm = Manager()) sm->StopSongByResourceID(id, true);
}

// The manager keeps volume and speed by slot, so the number is looked up on each call. A song
// without a slot is ignored, and the volume is not kept for a later PlaySong.
void zebShell::SetSongVolume(int id, float volume) {
    VSoundManager* sm = Manager();
    if (!sm) return;
    int slot = sm->GetSongIndexByResourceID(id);
    if (slot != -1) sm->SetSongVolume(slot, volume);
}

// Gives 1.0 when the song has no slot, which a caller cannot tell from a song set to 1.0. A
// missing manager forces the slot to -1, so `sm` is used only when it exists.
float zebShell::GetSongVolume(int id) {
    VSoundManager* sm = Manager();
    int slot = sm ? sm->GetSongIndexByResourceID(id) : -1;
    return slot != -1 ? sm->GetSongVolume(slot) : 1.0f;
}

// Returns a float although the setter takes a double, so a factor such as 1.1 does not come back
// exactly.
float zebShell::GetSongSpeedFactor(int id) {
    VSoundManager* sm = Manager();
    int slot = sm ? sm->GetSongIndexByResourceID(id) : -1;
    return slot != -1 ? static_cast<float>(sm->GetSongSpeedFactor(slot)) : 1.0f;
}

void zebShell::SetSongSpeedFactor(int id, double factor) {
    VSoundManager* sm = Manager();
    int slot = sm ? sm->GetSongIndexByResourceID(id) : -1;
    if (slot != -1) sm->SetSongSpeedFactor(slot, factor);
}

// The step goes to the manager as it is; no range is applied here.
void zebShell::IncreaseSongSpeed(int id, double step) {
    VSoundManager* sm = Manager();
    int slot = sm ? sm->GetSongIndexByResourceID(id) : -1;
    if (slot != -1) sm->IncreaseSongSpeed(slot, step);
}
