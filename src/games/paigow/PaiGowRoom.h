#pragma once
// The Pai Gow room on the stud room, one class for both tables: the plain
// game (game 10) and the Fortune table (game 5), told apart by variation.
// It makes the Pai Gow state, game and display and keeps the game's globals.

#include <memory>

#include "games/studtable/room/StudRoom.h"

class PaiGowDoneDialog;

class PaiGowRoom : public StudRoom {
public:
    explicit PaiGowRoom(int variation);
    ~PaiGowRoom() override;

    int GetVariation() const { return variation_; }

    // A release over a card of the hand the human is setting picks it; the
    // space bar puts one chip on the current seat's main circle; T asks for
    // the hint.
    void HandleEvent(zebEvent& event) override;
    // The banker's seat stays put for the round: its plaque only says so.
    void HandleMouseUpOnPlaque(zebEvent& event, Player* player) override;
    // One chip on the current seat's main circle, when that seat may bet.
    bool SpacePlacesChip();
    // The plain table's first chip ends the seat's betting.
    void HumanPlacedABet() override;
    // The Fortune table's button: the seat's bets (and envy light) stand,
    // or it sits out.
    void FinishedBetting() override;
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    // The house way's two cards of the hand being set get their marks (in
    // tutorial mode, outside a tournament): the table has no action panel.
    void DoHint(bool) override;
    // The five-box settings page and applying it (PaiGowSettings.cpp).
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;

    // Card i of the current seat's hand goes into or out of the low hand;
    // with two picked the done dialog shows (or, with it turned off, the
    // split is judged at once). False when the hand takes no clicks or the
    // card does not show its face.
    bool ClickCard(int i);
    // The done dialog's Continue: the split is judged; a legal one taken
    // (the check box turning the dialog off), an illegal one refused.
    void DoneWithHand(bool dontAskAgain);
    PaiGowDoneDialog* GetDoneDialog() const { return doneDialog_; }

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    // Pai Gow has no payoffs item.
    void ShowPayoffs() override {}
    zebText* MakeSettingsHelpText() override;
    void SetGlobals(bool set) override;

private:
    // The seat whose hand takes clicks now, or -1.
    int SeatSettingHand() const;
    bool CardShowsItsFace(int seat, int i);
    // In a tournament and at the $100 table the dealer always banks.
    bool HumanBankersFixed();
    void DeleteDoneDialog();

    const int variation_;
    PaiGowDoneDialog* doneDialog_ = nullptr;
};

// The room while it exists; the others while its Init has made them.
class PaiGowState;
class PaiGowGame;
class PaiGowDisplay;
class PaiGowAI;
extern PaiGowRoom* paiGowRoom;
extern PaiGowState* paiGowState;
extern PaiGowGame* paiGowGame;
extern PaiGowDisplay* paiGowDisplay;
extern PaiGowAI* paiGowAI;
