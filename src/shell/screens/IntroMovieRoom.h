#pragma once
// Up to three introductory movies, one after another on a black screen,
// then the room named by the ini key "Room" (normally the main screen).
// Movies are not decoded: a file that is there shows black for the wait of
// a movie, a missing one is skipped, and a click or a key skips the one
// under way.

#include "engine/core/zebScript.h"
#include "shell/rooms/Room.h"

class IntroMovieRoom : public Room {
public:
    // How long an opened movie shows, in ticks.
    static constexpr int kMovieTicks = 120;
    // How often a movie that is still running is looked at again.
    static constexpr int kPollTicks = 30;

    IntroMovieRoom();
    ~IntroMovieRoom() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    bool RoomHasMenu() override { return false; }
    bool IsGameRoom() override { return false; }
    virtual bool ShouldHandleEvent(zebEvent& event);

    // The product's movie `index` (0 to 2) from the current folder or, failing
    // that, the product's CD folder; true when it opened.
    bool OpenMovie(int index);
    // True once the movie on show has ended (or none is on show).
    bool IsMovieDone() const { return !movieShowing_; }
    void CloseMovie() { movieShowing_ = false; }

    bool IsStopRequested() const { return stopMovie_; }
    void SetStopRequested(bool stop) { stopMovie_ = stop; }
    // The movies opened so far, for the tests.
    int GetMoviesOpened() const { return moviesOpened_; }

private:
    bool movieShowing_ = false;
    bool stopMovie_ = false;
    int moviesOpened_ = 0;
};

// Even states open movies 1 to 3; odd states wait for each. After the third
// the room named by the ini follows.
class IntroMovieRoomScript : public zebScript {
public:
    void HandleStateChange() override;

private:
    void OpenAndWait(IntroMovieRoom& room, int movie, int waitState);
    void WaitForMovie(IntroMovieRoom& room);
};
