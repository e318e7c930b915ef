#pragma once
// The current scene. Exactly one room exists between room switches
// (ZEBroom). It owns its room script, runs the per-pass Doit of that script
// and of every plane, routes input to the modal, captured or underlying
// planes, and creates the debug texts the ini file switches on. The planes
// belong to the shell; the room's destructor deletes them.

#include <cstdint>

#include "engine/zebObject.h"

class zebEvent;
class zebMessageBox;
class zebScript;
class zebText;

class zebRoom : public zebObject {
public:
    static constexpr int kDebugTextPriority = 9999;

    zebRoom();
    ~zebRoom() override;
    zebRoom(const zebRoom&) = delete;
    zebRoom& operator=(const zebRoom&) = delete;

    // Subclasses call this first, then build their scene.
    virtual void Init();
    virtual void HandleEvent(zebEvent& event);
    // The room script, then every plane.
    virtual void Doit();
    // Runs instead of Doit while a modal plane is up.
    virtual void ModalDoit() {}
    virtual void DoClick(int) {}
    virtual void DoRightClick(int) {}
    virtual void SelectedStateChanged(int) {}
    virtual void SelectionChanged(int) {}
    // A chosen menu command; menu -1 means the platform's own menu.
    virtual void HandleMenuItemSelection(int, int) {}
    virtual bool IsMenuItemEnabled(int, bool enabled) { return enabled; }
    // The message box of ZEBMessageBox: the product room makes it (the
    // caller owns it until ReleaseMessageBox). Null here: no box.
    virtual zebMessageBox* GetNewMessageBox() { return nullptr; }
    virtual bool ReleaseMessageBox(zebMessageBox* box);

    void SetScript(zebScript* script);
    zebScript* GetScript() const { return script_; }
    int GetBackgroundView() const { return backgroundView_; }
    void SetBackgroundView(int view);
    void SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b);

protected:
    zebScript* script_ = nullptr;
    int32_t backgroundView_ = 0;
};

// The current room, else null.
extern zebRoom* ZEBroom;

// Debug texts of the current room (null unless the ini switches them on).
extern zebText* frameRate;
extern zebText* buildVersion;
extern zebText* mousePositionScreen;
extern zebText* mousePositionClient;
extern zebText* mousePositionDialog;
