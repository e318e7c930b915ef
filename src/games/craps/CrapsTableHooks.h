#pragma once
// What the craps rules ask of the room and the table display around them:
// the players' craps blocks, the plaque and area highlights, the chip
// stacks and markers, the dice animation, the round's continuation and the
// ini keys. The craps room answers them; RecordingCrapsTableHooks answers
// for tests and tools and writes down what it was told.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/craps/CrapsSettings.h"

class CrapsTableHooks {
public:
    virtual ~CrapsTableHooks() = default;

    // The 44-byte craps block of the seat's player, of the host for -1;
    // null when there is none.
    virtual uint8_t* GetCrapsSettingsBlock(int seat) = 0;
    virtual void SaveHostSettings() = 0;
    // The seat's player takes part in the current game.
    virtual bool PlayerInGame(int seat) = 0;
    virtual int NumPlayersInGame() = 0;
    // An application ini key's number, or the default.
    virtual int GetIniInt(const char* key, int defaultValue) = 0;

    virtual int GetTournamentHand() = 0;
    virtual int GetTournamentLength() = 0;
    // Counts a hand; false when the tournament is over.
    virtual bool AdvanceTournamentHand() = 0;

    virtual void HighlightPlaque(bool on, int seat, bool chips) = 0;
    virtual void FlashAreaHighlight(int betID) = 0;
    virtual void RemoveAreaHighlights() = 0;
    virtual void MovePuck(int total) = 0;
    virtual void ShowChipStack(int slot, int seat) = 0;
    // The slot's bet area draws chips for the seat.
    virtual bool IsChipStackShown(int slot, int seat) = 0;
    virtual void ShowWinLoseMarker(int slot, int seat, int code) = 0;
    virtual void RefreshDisplay() = 0;
    virtual void EnableBetAdjustmentChips() = 0;
    virtual void DeleteFinishedBettingDialog() = 0;
    // The room script goes on to its next step at once.
    virtual void ContinueRound() = 0;
    // Starts the rolling-dice animation under the room script.
    virtual void StartRollingDice() = 0;
    // A Yes/No box of a text already filled and a caption key; returns
    // kMessageYes or kMessageNo.
    virtual int AskYesNo(const std::string& text, const char* captionKey) = 0;
    // Live advice for the tutorial panel's item (texts already translated).
    virtual void ModifyTutorialText(int item, const std::string& title, const std::string& text) = 0;
};

class RecordingCrapsTableHooks : public CrapsTableHooks {
public:
    RecordingCrapsTableHooks();

    // ---- Answers ----
    uint8_t blocks[5][kCrapsSettingsSize];  // seats 0-3, [4] the host
    bool inGame[4] = {true, true, true, true};
    std::map<std::string, int> ini;
    int tournamentHand = 1;
    int tournamentLength = 4;
    bool tournamentGoesOn = true;
    // Slots whose chips are not drawn, as {slot, seat}.
    std::vector<std::pair<int, int>> hiddenStacks;

    // ---- What it was told ----
    int hostSaves = 0;
    std::vector<std::pair<int, bool>> plaques;  // seat (or -1) and on
    std::vector<int> flashes;
    int highlightRemovals = 0;
    std::vector<int> puckMoves;
    int chipStacksShown = 0;
    struct Marker {
        int slot, seat, code;
    };
    std::vector<Marker> markers;
    int refreshes = 0;
    int chipEnables = 0;
    int dialogDeletes = 0;
    int continues = 0;
    int diceRolls = 0;
    int tournamentAdvances = 0;
    int yesNoAnswer = 7;  // kMessageNo
    std::vector<std::string> questions;
    struct TutorialText {
        int item;
        std::string title, text;
    };
    std::vector<TutorialText> tutorialTexts;

    uint8_t* GetCrapsSettingsBlock(int seat) override;
    void SaveHostSettings() override { ++hostSaves; }
    bool PlayerInGame(int seat) override { return seat >= 0 && seat < 4 && inGame[seat]; }
    int NumPlayersInGame() override;
    int GetIniInt(const char* key, int defaultValue) override;
    int GetTournamentHand() override { return tournamentHand; }
    int GetTournamentLength() override { return tournamentLength; }
    bool AdvanceTournamentHand() override {
        ++tournamentAdvances;
        return tournamentGoesOn;
    }
    void HighlightPlaque(bool on, int seat, bool) override { plaques.emplace_back(seat, on); }
    void FlashAreaHighlight(int betID) override { flashes.push_back(betID); }
    void RemoveAreaHighlights() override { ++highlightRemovals; }
    void MovePuck(int total) override { puckMoves.push_back(total); }
    void ShowChipStack(int, int) override { ++chipStacksShown; }
    bool IsChipStackShown(int slot, int seat) override;
    void ShowWinLoseMarker(int slot, int seat, int code) override { markers.push_back({slot, seat, code}); }
    void RefreshDisplay() override { ++refreshes; }
    void EnableBetAdjustmentChips() override { ++chipEnables; }
    void DeleteFinishedBettingDialog() override { ++dialogDeletes; }
    void ContinueRound() override { ++continues; }
    void StartRollingDice() override { ++diceRolls; }
    int AskYesNo(const std::string& text, const char*) override {
        questions.push_back(text);
        return yesNoAnswer;
    }
    void ModifyTutorialText(int item, const std::string& title, const std::string& text) override {
        tutorialTexts.push_back({item, title, text});
    }
};
