#pragma once
// The tournament dialogs: the set-up (buy-in and the game's own choices),
// the status panel (hand of length) and the winner's announcement.

#include <cstdint>

#include "engine/controls/zebDialog.h"

// The buy-ins in whole dollars, in radio-button order.
extern const int giTournBuyIns[5];

class TournamentDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200242;
    static constexpr int kButtonView = 3200222;
    static constexpr int kRadioView = 3200202;
    static constexpr int kOKButton = 0;
    static constexpr int kCancelButton = 1;
    static constexpr int kFirstBuyInButton = 2;
    static constexpr int kBuyInGroup = 0;
    static constexpr int kNumBuyIns = 5;
    // The band a game's own choices take below the buy-ins (two rows), and
    // the picture's cel that leaves it out.
    static constexpr int kGameChoicesBand = 50;
    static constexpr int kWithoutGameChoicesCel = 1;

    // The variant is the menu's and not needed here.
    TournamentDialog(int game, int variant);

    void Init() override;
    void DoClick(int id) override;
    // Stores the length, the chosen buy-in and hand 1, then lets the game
    // read its own controls.
    void SetupTournament(int game);
    int GetGame() const { return game_; }

private:
    int32_t game_;
};

class TournamentStatusDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1252;
    static constexpr int kStatusText = 0;

    TournamentStatusDialog() : zebDialogBox(false, nullptr) {}

    void Init() override;
    // "hand/length"; the hand runs past the length while the lead is tied.
    void UpdateStatusDialog();
    void SetStatusText(const char* text);
};

class TournamentWinnerDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1255;
    static constexpr int kNameText = 0;
    static constexpr int kPrizeText = 1;

    TournamentWinnerDialog() : zebDialogBox(true, nullptr) {}

    using zebDialogBox::Init;
    // `cel` picks the game room's picture.
    void Init(const char* name, int prize, int cel);
    // Escape or any mouse-up dismisses it: it deletes itself and the status
    // panel and sends the shell to the main screen.
    void HandleEvent(zebEvent& event) override;
    // Holds the caller until the dialog is dismissed (or the run ends);
    // true when it was dismissed.
    bool Show();
    bool IsDone() const { return done_ != 0; }

private:
    int32_t done_ = 0;
    // Set while Show holds its caller.
    int32_t holding_ = 0;
};
