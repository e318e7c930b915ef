#pragma once
// A one-line tag in a game room with the current list's top entry: the
// holder's name and the score, right-justified.

#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"

class zebView;

class HighScoresTag : public zebText {
public:
    // The tag sits inside the 640 x 480 scene unless the game places it.
    static constexpr int kDefaultX = 340;
    static constexpr int kDefaultY = 458;

    ~HighScoresTag() override;
    void InitTag();
    // Rereads the top entry when asked or when none is held yet.
    void Show(bool reread);
    void Hide() override;
    int GetHeldScore() const { return score_; }

private:
    char holder_[52] = {};
    int score_ = -1;
    zebView* background_ = nullptr;
};

// A high-score loop while the room idles: title, top entry, the rest, a
// pause, closed, and again (or once).
class HighScoresAttractModeScript : public zebScript {
public:
    explicit HighScoresAttractModeScript(int firstDelayTicks);
    ~HighScoresAttractModeScript() override;
    void HandleStateChange() override;
    int GetCycles() const { return cycles_; }

private:
    bool once_ = false;
    int cycles_ = 0;
    int firstDelay_ = 60;
};
