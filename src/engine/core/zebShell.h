#pragma once
// The engine shell: root object of the scene engine. It owns every plane and
// the main plane, counts game time in ticks (1/60 s), runs the main loop,
// switches rooms by number, keeps the modal, captured and key-hog routing
// targets and hands events to the current room. The product shell derives
// from it and answers its hooks (texts, the quit question, menu looks,
// group-box colours, whether sound effects are on).

#include <cstring>

#include "engine/core/zebEvent.h"
#include "engine/core/zebObject.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/StringManager.h"

class Resource;
class VWindow;
class zebButton;
class zebFeature;
class zebMenu;
class zebPlane;
class zebScript;

class zebShell : public zebObject {
public:
    static constexpr int kExitRoom = 1100;

    // Becomes the engine's shell (ZEBshell); no room is current yet.
    explicit zebShell(int mainPlaneWidth = 640, int mainPlaneHeight = 480);
    // Tears down a room that is still current, deletes the main plane and
    // the shell script.
    ~zebShell() override;
    zebShell(const zebShell&) = delete;
    zebShell& operator=(const zebShell&) = delete;

    virtual void Init();
    // One step of the main loop.
    virtual void Doit();
    virtual void HandleEvent(zebEvent& event);
    virtual void HandleDroppedFile(const char*) {}

    // The display text of a string identifier. The product shell puts its
    // substitutions on top; the engine's own answer is the application's
    // string tables (the key itself when it is missing).
    virtual const char* GetString(const char* key) {
        if (pApp && pApp->stringManager) return pApp->stringManager->GetString(key);
        return StringMan().GetString(key);
    }
    // Copies GetString(id) into `buffer`: at most max - 1 characters, always
    // terminated; a text that does not fit is reported and cut.
    virtual char* SGetString(const char* id, char* buffer, int max);

    // Product hooks. The engine's answers are neutral; the product shell
    // gives the real texts, views and fonts.
    virtual const char* GetHotKeyString(int) { return ""; }
    // Two text placeholders: the title-bar text and a game name.
    virtual const char* GetWindowTitleFormat() { return "%s - %s"; }
    // One text placeholder: the application name.
    virtual const char* GetConfirmQuitFormat() { return "%s"; }
    virtual const char* GetQuittingString() { return ""; }

    // True when the application is quitting.
    virtual bool QuitGame(bool forced);
    virtual void PrepareForQuitRequest(bool) {}
    // Queues a room switch for the next pass (-1 cancels a queued one).
    virtual void SetNextRoom(int room) { nextRoom_ = room; }
    virtual bool IsSoundEffects() { return true; }
    virtual int GetMenuRolloverSound() { return 0; }
    virtual int GetMenuRolloverEasterSound() { return 0; }
    virtual int GetMenuClickSound() { return 0; }
    virtual bool MenuBarCreated() { return true; }
    virtual bool MenuCreated(zebMenu*, int) { return true; }
    virtual int GetMenuItemView(int, int) { return 0; }
    virtual int GetNormalMenuFont() { return 0; }
    virtual int GetHighlightMenuFont() { return 0; }
    virtual int GetDisabledMenuFont() { return 0; }
    virtual int GetSubMenuArrowView() { return 0; }
    virtual int GetMenuCheckmarkView() { return 0; }
    virtual void GetRGBGroupBoxOutline1(int* r, int* g, int* b);
    virtual void GetRGBGroupBoxOutline2(int* r, int* g, int* b);
    virtual void DoModalPlaneCreated() {}
    virtual void DoModalPlaneDestroyed() {}
    // A modal plane lower in the stack is hiding: whichever plane remembers
    // it as the modal plane it covered now remembers `covered` instead.
    virtual bool ModalPlaneHiding(zebPlane* hiding, zebPlane* covered);
    virtual void HandleUserEventButtonStateChange(zebButton*, int) {}
    // Sound front end (zebSoundFrontEnd.cpp).
    virtual int PlayASound(int id, zebScript* script, bool compressed, int priority, int loops, float volume,
                           float pan, Resource** out);
    virtual int PlaySoundMP3(int id, zebScript* script, bool compressed, int priority, int loops, float volume,
                             float pan, Resource** out);
    virtual void EndAllSongs();
    virtual bool SongsEndOnRoomTransitions() { return true; }
    // The engine part of a room change; the product shell builds the room.
    virtual void LoadTheRoom(int room);
    // The product's music restart after the disc came back (nothing calls it).
    virtual void TryToPlayBackgroundMusic() {}

    void Play();
    bool IsDone() const { return done_; }
    void SetDone() { done_ = true; }
    bool IsQuitting() const { return done_ || nextRoom_ == kExitRoom; }
    int GetTime() const { return gameTime_; }
    int GetTrueTime() const;
    int GetCurrentRoomNum() const { return currentRoom_; }
    int GetPreviousRoomNum() const { return previousRoom_; }
    int GetNextRoom() const { return nextRoom_; }
    void SetCurrentRoomNum(int room) { currentRoom_ = room; }
    void LoadRoom(int room);
    void SetScript(zebScript* script);
    zebScript* GetScript() const { return script_; }
    void AddPlane(zebPlane* plane);
    void RemovePlane(zebPlane* plane);
    void MarkPlaneForDeletion(zebPlane* plane);
    zebPlane* GetModalPlane() const { return modalPlane_; }
    void SetModalPlane(zebPlane* plane);
    zebPlane* GetCapturedPlane() const { return capturedPlane_; }
    void SetCapturedPlane(zebPlane* plane) { capturedPlane_ = plane; }
    void SetKeyHog(zebFeature* f) { keyHog_ = f; }
    zebFeature* GetKeyHog() const { return keyHog_; }
    zebPlane* FindPlane(int x, int y, VWindow* window);
    zebPlane* FindTruePlane(int x, int y, VWindow* window);
    void SetGameName(const char* name);
    zebPlane* GetMainPlane() const { return pMainPlane; }
    int GetMainPlaneWidth() const { return mainPlaneWidth_; }
    int GetMainPlaneHeight() const { return mainPlaneHeight_; }
    bool IsDemoMode() const { return demoMode_; }
    void SetDemoMode(bool on) { demoMode_ = on; }
    bool IsDemoInterrupted() const { return demoInterrupted_; }
    void SetDemoInterrupted(bool on) { demoInterrupted_ = on; }
    bool IsDoubleClickOn() const { return doubleClick_; }
    void SetDoubleClickOn(bool on) { doubleClick_ = on; }

    // Sound and song front end (zebSoundFrontEnd.cpp).
    void StopSoundByIndex(int channel, bool cue);
    void StopSoundByResourceID(int id, bool cue);
    void StopSoundByResource(Resource* resource, bool cue);
    void StopAllSounds(bool cue);
    bool IsSoundPlayingByResourceID(int id);
    bool IsSoundPlayingByResource(Resource* resource);
    bool IsSoundPlayingByIndex(int channel);
    void PlaySong(int id, float volume);
    bool IsSongPlaying(int id);
    bool IsAnySongPlaying();
    int GetAnyPlayingSongResourceID();
    void PauseSong(int id);
    void ResumeSong(int id);
    void ResumeAllSongs();
    void EndSong(int id);
    void SetSongVolume(int id, float volume);
    float GetSongVolume(int id);
    float GetSongSpeedFactor(int id);
    void SetSongSpeedFactor(int id, double factor);
    void IncreaseSongSpeed(int id, double step);

    zebList planes;
    zebPlane* pMainPlane = nullptr;

protected:
    // One pass of the main loop (the steps between the tick reading and Idle).
    void RunPass();

private:
    void UpdateFrameRateText();
    void UpdateMousePositionTexts();
    void DeleteMarkedPlanes();
    // The sound manager's share of a pass and of a room change (zebSoundFrontEnd.cpp).
    void SoundManagerDoit();
    void StopSoundEffectsForRoomChange();

    int previousTicks_ = 0;
    int currentTicks_ = 0;
    int gameTime_ = 0;
    bool done_ = false;
    bool demoMode_ = false;
    bool demoInterrupted_ = false;
    zebScript* script_ = nullptr;
    int nextRoom_ = -1;
    int previousRoom_ = -1;
    int currentRoom_ = -1;
    zebFeature* keyHog_ = nullptr;
    zebPlane* modalPlane_ = nullptr;
    zebPlane* capturedPlane_ = nullptr;
    int mainPlaneWidth_;
    int mainPlaneHeight_;
    bool doubleClick_ = true;
};

// The engine's shell while it exists, else null.
extern zebShell* ZEBshell;
// The shell's main plane; null while there is no shell.
inline zebPlane* ZEBMainPlane() { return ZEBshell ? ZEBshell->GetMainPlane() : nullptr; }
// The engine shell's game time in ticks; 0 while there is no shell.
int ZEBGameTime();
// The product shell, stored by start-up; string lookups go through it.
inline zebShell* shell = nullptr;

// Main-loop counters: passes since the last frame-rate update, and the tick
// readings of that update and of the latest Doit.
extern int numDoits;
extern int prevDoitTime;
extern int curDoitTime;
