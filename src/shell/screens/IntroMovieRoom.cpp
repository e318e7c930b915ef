#include "shell/screens/IntroMovieRoom.h"

#include <string>

#include "engine/core/zebEvent.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/base/OSFunctions.h"
#include "shell/Shell.h"
#include "shell/screens/IntroScreenRoom.h"

namespace {

VWindow* MainWindow() { return pApp ? pApp->mainWindow : nullptr; }

const char* MovieFileName(Shell& s, int index) {
    switch (index) {
        case 0:
            return s.GetBraskMovieFileName();
        case 1:
            return s.GetOstrelMovieFileName();
        case 2:
            return s.GetWindowsMovieFileName();
        default:
            return nullptr;
    }
}

bool MovieFileExists(Shell& s, const char* name) {
    if (!name || !*name) return false;
    if (OSFileExists(name)) return true;
    const char* cd = s.GetCDName();
    return cd && *cd && OSFileExists((std::string(cd) + "/" + name).c_str());
}

}  // namespace

IntroMovieRoom::IntroMovieRoom() {
    SetBackgroundColor(0, 0, 0);
    if (VWindow* window = MainWindow()) {
        window->ForceUpdate();
        window->Disable();
    }
}

IntroMovieRoom::~IntroMovieRoom() {
    CloseMovie();
    if (VWindow* window = MainWindow()) window->Enable();
}

void IntroMovieRoom::Init() {
    Room::Init();
    SetScript(new IntroMovieRoomScript);  // state 0 comes at once
}

bool IntroMovieRoom::ShouldHandleEvent(zebEvent& event) { return !event.IsClaimed(); }

void IntroMovieRoom::HandleEvent(zebEvent& event) {
    if (IsModalPlaneUp()) {
        Room::HandleEvent(event);
        return;
    }
    if (!ShouldHandleEvent(event)) return;
    if (event.type != kEventMouseDown && event.type != kEventKeyPress) return;
    stopMovie_ = true;
    // The script looks at once rather than at the end of the movie's wait.
    zebScript* script = GetScript();
    if (script && script->IsArmed()) script->SetTicks(0);
}

bool IntroMovieRoom::OpenMovie(int index) {
    Shell* s = TheShell();
    if (!s || !MovieFileExists(*s, MovieFileName(*s, index))) return false;
    ++moviesOpened_;
    movieShowing_ = true;
    return true;
}

void IntroMovieRoomScript::OpenAndWait(IntroMovieRoom& room, int movie, int waitState) {
    if (room.OpenMovie(movie)) {
        // Nothing is decoded: the movie is over once its wait has passed.
        room.CloseMovie();
        SetNextStateTicks(waitState, IntroMovieRoom::kMovieTicks);
    } else {
        room.SetStopRequested(true);
        SetNextStateTicks(waitState, 0);
    }
}

void IntroMovieRoomScript::WaitForMovie(IntroMovieRoom& room) {
    if (VWindow* window = MainWindow()) window->Enable();
    const bool stop = room.IsMovieDone() || room.IsStopRequested();
    room.SetStopRequested(stop);
    if (!stop) {
        SetNextStateTicks(GetState(), IntroMovieRoom::kPollTicks);
        return;
    }
    if (GetState() == 5) {
        if (Shell* s = TheShell()) s->SetNextRoom(IntroScreenRoom::NextRoom());
        return;
    }
    room.CloseMovie();
    room.SetStopRequested(false);
    SetNextStateTicks(GetState() + 1, 0);
}

void IntroMovieRoomScript::HandleStateChange() {
    auto* room = dynamic_cast<IntroMovieRoom*>(GetClient());
    if (!room) return;
    switch (GetState()) {
        case 0:
            OpenAndWait(*room, 0, 1);
            break;
        case 2:
            OpenAndWait(*room, 1, 3);
            break;
        case 4:
            if (VWindow* window = MainWindow()) window->ForceUpdate();
            OpenAndWait(*room, 2, 5);
            break;
        case 1:
        case 3:
        case 5:
            WaitForMovie(*room);
            break;
        default:
            break;
    }
}
