#pragma once
// What every table stage does the same way with its room: the room script
// carries the round's cues, a spoken line resumes its caller (else the room
// script set to tick), and the casino room answers for seats and dialogs.
// Each game's stage keeps one and passes its own room script states.

#include <functional>

struct ChosenLineInfo;
class CasinoDealer;
class CasinoPlayer;
class CasinoRoom;
class zebScript;

class CasinoStageCues {
public:
    CasinoStageCues(CasinoRoom& room, std::function<zebScript*()> roomScript, int tickState, int newGameState)
        : room_(room), roomScript_(std::move(roomScript)), tickState_(tickState), newGameState_(newGameState) {}

    void Cue() const;
    void ArmNextTick() const;
    void ContinueTick(int ticks) const;
    void StartGameAfter(int ticks) const;
    // Runs the script, then the room script ticks on.
    void ContinueTickAfter(zebScript* script) const;

    // The script a line resumes: the caller, else the room script set to tick.
    zebScript* Waiter(zebScript* caller) const;
    void Resume(zebScript* caller) const;
    // A negative index picks a random line of the base. Without a dealer the
    // waiter resumes at once, so the round never stalls.
    void DealerSay(CasinoDealer* dealer, int base, int index, bool mustBeHeard, zebScript* caller) const;
    void CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause, bool allowReply) const;

    void ShowOutOfMoneyDialog(CasinoPlayer* player) const;
    void FillSeatWithNewAIPlayer(int seat) const;

    static void ClearTutorial();
    static bool IsTutorialMode();
    static bool IsPracticeMode();
    static int GetComputerPause();

private:
    zebScript* RoomScript() const { return roomScript_ ? roomScript_() : nullptr; }

    CasinoRoom& room_;
    std::function<zebScript*()> roomScript_;
    int tickState_;
    int newGameState_;
};
