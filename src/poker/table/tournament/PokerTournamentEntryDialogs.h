#pragma once
// The two full-screen dialogs in front of a poker tournament: the new
// tournament's (choose the entry fee, start) and the saved game's (look at
// it, resume; at the table also forfeit). Both show the schedule of the three
// rounds and the prizes of the fee. They only answer: the lobby starts or
// resumes the table from the request.

#include <cstdint>
#include <string>

#include "engine/controls/zebDialog.h"
#include "platform/base/Geometry.h"
#include "poker/tournament/PokerTournamentEntry.h"

class PokerTournamentEntryDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3205103;
    static constexpr int kScheduleFrameView = 3205100;
    static constexpr int kRoundMarkerView = 3205101;
    static constexpr int kStripView = 3205102;
    static constexpr int kFlareView = 3205104;
    static constexpr int kHandMarkerView = 3205105;
    static constexpr int kFirstFeeChipView = 1023;
    static constexpr int kChipSound = 3205114;

    static constexpr int kOkButton = 0;
    static constexpr int kHelpButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kFirstFeeChip = 3;
    static constexpr int kForfeitButton = 8;

    static constexpr int kFlareId = 9;
    static constexpr int kRoundMarkerId = 14;
    static constexpr int kHandMarkerId = 15;
    static constexpr int kFeeLabelText = 0;
    static constexpr int kMessageText = 1;
    static constexpr int kTitleText = 2;
    static constexpr int kGrandPrizeText = 3;
    static constexpr int kOtherPrizesText = 4;

    PokerTournamentEntryDialog(int tournament, int buyInLevel);

    int GetTournament() const { return tournament_; }
    int GetBuyInLevel() const { return buyInLevel_; }
    PokerTournamentEntryAnswer GetAnswer() const { return answer_; }
    bool IsAnswered() const { return answered_ != 0; }

    // The first text ID of round 1-3's column, and its x.
    static int RoundBaseId(int round);
    static int RoundColumnX(int round);
    // Where the flare stands over the chip of `level`.
    static int FlareX(int level);
    // The hand marker's place for a hand of a round.
    static sPOINT HandMarkerAt(int round, int hand);
    // The game a round column names.
    static std::string RoundGameName(int tournament, int round);
    // The poker variant the table starts with: the tournament's first game,
    // the triple crown's of `round`.
    static int StartingVariant(int tournament, int round);

protected:
    // The layout both dialogs share; `withCancel` adds Cancel.
    void BuildCommonLayout(bool withCancel);
    void SetupTournamentDetails();
    void UpdateRoundText(int round);
    void UpdatePrizeText();
    void MoveFlare(int level);
    void PlayChipSound();
    void Answer(PokerTournamentEntryAnswer answer);
    void ShowHelp();

    int32_t tournament_;
    int32_t buyInLevel_;
    PokerTournamentEntryAnswer answer_ = PokerTournamentEntryAnswer::Cancelled;
    int32_t answered_ = 0;

private:
    void SetRoundText(int first, int last, int early, int late, int base, int offset);
    void AddRoundColumn(int round);
};

class PokerNewTournamentDialog : public PokerTournamentEntryDialog {
public:
    // The host's bank and whether a trophy of levels 0-3 was won here.
    PokerNewTournamentDialog(int tournament, int32_t bankDollars, bool hasSmallTrophy);

    void Init() override;
    void DoClick(int id) override;
    // OK only for a fee the bank covers, and $50,000 only after a lower trophy.
    void PossiblyDisableOkayButton();

private:
    int32_t bankDollars_;
    int32_t hasSmallTrophy_;
};

class PokerTournamentInProgressDialog : public PokerTournamentEntryDialog {
public:
    struct SavedGame {
        int buyInLevel = 0;
        int round = 1;
        int hand = 1;
        int32_t bank = 0;
    };
    // From the lobby (`atTable` false) or at the table (Forfeit while the
    // human still plays, no Cancel).
    PokerTournamentInProgressDialog(int tournament, const SavedGame& game, bool atTable, bool canForfeit);

    void Init() override;
    void DoClick(int id) override;
    const SavedGame& GetSavedGame() const { return game_; }

private:
    void DoForfeit();

    SavedGame game_;
    int32_t atTable_;
    int32_t canForfeit_;
};

// The lobby's entry with the dialogs held in the modal loop.
bool RunPokerTournamentEntry(PokerTournamentEntryRequest& request);

// The saved game's dialog over the running table (the Info item): OK goes
// back to play, Forfeit leaves. Holds its caller until answered.
void ShowPokerTournamentInProgressAtTable();

// The tournament help page, through the shell's help opener (never in a run
// without a display).
void ShowPokerTournamentHelp();
