#pragma once
// The dialogs of a running poker tournament: the status line in the top
// left corner, the end-of-round notice, the winners with their prizes and
// trophy, and the statistics of every tournament with its Clear button. The
// notices that hold the table run in the modal loop.

#include <cstdint>
#include <string>

#include "engine/controls/zebDialog.h"

class zebProp;

constexpr int kPokerTournamentHelpTopic = 3110001;

class PokerTournamentStatusDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3205113;
    static constexpr int kStatusText = 0;

    PokerTournamentStatusDialog() : zebDialogBox(false, nullptr) {}

    void Init() override;
    // From the running table's round and hand.
    void UpdateStatusDialog();
    void SetStatusText(const char* text);
    // Rounds 1 and 2 name the round's length (14, 28); round 3 has none.
    static std::string StatusText(int round, int hand);
};

class PokerTournamentEndRoundDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200242;
    static constexpr int kMaxAdvancing = 4;

    PokerTournamentEndRoundDialog() : zebDialogBox(true, nullptr) {}

    void SetRoundNumber(int round) { round_ = round; }
    // `hand` is the tournament hand he went out at, -1 when not counted.
    void SetHumanEliminated(bool eliminated, int hand);
    void SetHumanName(const char* name);
    // Appends one advancing player; past the fourth the call is refused (logged).
    bool AdvancePlayer(const char* name, int32_t bank);
    int GetAdvancingCount() const { return advancing_; }

    void Init() override;
    void DoClick(int id) override;
    bool IsDone() const { return done_ != 0; }

private:
    void AddNames();

    int32_t round_ = -1;
    int32_t humanEliminated_ = 0;
    int32_t eliminationHand_ = -1;
    char humanName_[100] = {};
    int32_t advancing_ = 0;
    char names_[kMaxAdvancing][100] = {};
    int32_t banks_[kMaxAdvancing] = {};
    int32_t done_ = 0;
};

class PokerTournamentWinnerDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3205107;
    static constexpr int kFirstTrophyView = 3205001;
    static constexpr int kWinnerNameText = 17;

    PokerTournamentWinnerDialog() : zebDialogBox(true, nullptr) {}

    void SetExitType(int exitType) { exitType_ = exitType; }
    int GetExitType() const { return exitType_; }
    void SetupPrizes(int tournament, int level);
    void Init() override;
    void DoClick(int id) override;
    bool IsDone() const { return done_ != 0; }
    zebProp* GetTrophy() const { return trophy_; }

private:
    void SetupTrophy();
    void ShowWinners();

    zebProp* trophy_ = nullptr;
    int32_t prizes_[7] = {};
    int32_t level_ = 0;
    int32_t exitType_ = 0;
    int32_t done_ = 0;
};

class PokerTournamentStatisticsDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3205106;
    static constexpr int kOkButton = 0;
    static constexpr int kClearButton = 1;
    static constexpr int kRows = 8;

    explicit PokerTournamentStatisticsDialog(bool atTable) : zebDialogBox(true, nullptr), atTable_(atTable ? 1 : 0) {}

    void Init() override;
    void DoClick(int id) override;
    void UpdateGrid();
    bool IsDone() const { return done_ != 0; }
    // The tournament of display row k, and its first value's text ID.
    static int GameIndex(int row);
    int FirstValueId(int tournament) const;
    // Whole percent of part in whole, 0 when whole is 0.
    static int Percent(int part, int whole);

private:
    int32_t rowTextId_[16] = {};
    int32_t atTable_;
    int32_t done_ = 0;
};

// ---- The table's dialogs -------------------------------------------------------------------------------------

// Shows (making it on first use) and updates the status line. Between hands
// it is shown without `recount`: the finished hand stays counted on it until
// the next one is dealt.
void ShowPokerTournamentStatusDialog(bool recount = true);
PokerTournamentStatusDialog* GetPokerTournamentStatusDialog();
// The end of round 1 or 2, held until OK: the seats placed first, second
// and third (-1 none) advance with their banks.
void ShowPokerTournamentEndRoundDialog(int round, bool humanEliminated, int hand, const char* humanName, int seatA,
                                       int seatB, int seatC);
// The winners, held until OK; then the table leaves with `exitType`.
void ShowPokerTournamentWinnerDialog(int exitType);
// The statistics, held until closed. Clear at the table ends the running
// tournament (exit 3); from the lobby it reopens the lobby.
void ShowTournamentStatisticsDialog(bool atTable);
// The room's end: every one of them goes.
void DeletePokerTournamentTableDialogs();
