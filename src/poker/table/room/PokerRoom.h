#pragma once
// The poker table's room (game 11). It owns the table (`PokerGame`) and the
// human's action and discard panels, and its script `RoomPokerScript` runs
// the table hand after hand: set up, pre-deal, the deal panel, the play
// script of the variant's family, end of hand, and round again. It adapts
// the casino room to poker: menus, table limits and starting banks, the
// flashing plaque of the seat to act, hints, the tutor's character, the nets
// it saves, and the human's chips in the pot as money on the table.
//
// The tournament dialogs and steps are not here yet: in a tournament the
// script takes the regular path.
//
// The code is split by concern: PokerRoom.cpp (life, seats, money, limits),
// PokerRoomMenus.cpp (menus, keys, hints, tutor) and PokerRoomScript.cpp.

#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"

class PokerActionPanel;
class PokerDiscardPanel;
class PokerGame;
struct PokerGameSettings;

// The room's script: state 1 sets up the table, states 2 to 7 play one hand.
class RoomPokerScript : public zebScript {
public:
    enum State : int {
        kStart = 0,
        kSetUp = 1,
        kPreDeal = 2,
        kDealPanel = 3,
        kPlay = 4,
        kComments = 5,
        kEndOfHand = 6,
        kNextHand = 7,
    };
    void ChangeState(int state) override;
    // Makes the table, seats the players and makes the panels.
    void SetupPokerStuff();
};

class PokerRoom : public CasinoRoom {
public:
    static constexpr int kBackgroundView = 100003;
    static constexpr int kPlaqueView = 1046;
    static constexpr int kFirstCharacterItem = 100089;
    static constexpr int kLastCharacterItem = 100098;
    static constexpr int kCheckOrCallItem = 3205022;
    static constexpr int kOpenOrRaiseItem = 3205023;
    static constexpr int kFoldItem = 3205024;
    static constexpr int kTournamentInfoItem = 3205026;
    static constexpr int kTournamentForfeitItem = 3205027;
    static constexpr int kTournamentHelpItem = 3205028;
    static constexpr int kTutorialCharacterItem = 5020;
    // Hint kinds the play scripts set before the hint item is offered.
    enum HintKind : int { kActionHint = 0, kDiscardHint = 1, kHomeHint = 2 };

    PokerRoom();
    ~PokerRoom() override;
    PokerRoom(const PokerRoom&) = delete;
    PokerRoom& operator=(const PokerRoom&) = delete;

    // ---- Life -------------------------------------------------------------------------------------
    void Init() override;
    // Makes the table and calls its Init.
    void SetupGame();
    // Empty shell seats sit out; the others show their banks.
    void SetupPlayers();
    // Makes the panels from the installed factory (each may be null).
    void MakePanels();
    void KillScript();

    // ---- Room hooks ---------------------------------------------------------------------------------
    void HandleEvent(zebEvent& event) override;
    // While a computer player thinks over its turn, its decision comes at
    // once; true when a pause was cut short.
    bool EndComputersThinkingPause();
    void Doit() override;
    // In the top rim between the top middle and top right players: it
    // unfolds down the felt between their plates, over no player.
    sPOINT GetTutorialPosition() override { return sPOINT{352, 0}; }
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool PreGame() override;
    bool WantToShowThePlayerOnTheScreen() override;
    bool HasNoSettings() override { return true; }
    void HandleSettingsChange(zebDialogBox*, int) override { SetupPlayers(); }
    bool DontAllowPlayerChangesInSettingsDialog() override;
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    void SetPlayer(int seat, Player* player) override;
    int GetGamePlaqueView(bool) override { return kPlaqueView; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    CasinoPlayer* GetCurPlayer() override;
    bool GameAllowsSoloPlay() override { return false; }
    void SetInitialBankForPlayer(CasinoPlayer* player) override;
    bool ShowBankOnMenuBar() override { return false; }
    void GetTableLimits(int* min, int* max) override;
    void HumanOutOfMoneyMadeChoice() override;
    // The seat's chips in the pot while its hand is undecided and he has
    // not folded (money on the table: the casino shell records it, so a
    // kill gives it back).
    void GetTotalBet(int seat, Money& total) override;
    void SaveRegularNet(int seat) override;
    // Books the table's tournament fee and prize in the seat's tournament
    // net, once each however often the tournament is left and resumed.
    void SaveTournamentNet(int seat) override;
    bool HandleTournamentFeesLater() override { return true; }
    void ShowHideTutorial() override;
    void DoHint(bool) override;
    sPOINT GetGamblerStatsPosition(int seat) override;
    void ShowTournamentStatusDialog() override {}
    // A running tournament (PokerGameTournamentRoom.cpp): a hand counted on
    // the table (a round with fewer than two players left ends at once);
    // over when one seat holds every chip in round 3; quitting asks the
    // table.
    bool AdvanceTournamentHand() override;
    bool IsTournamentOver() override;
    int OKToQuitPokerTournament(bool forced) override;
    // The room is being left: a tournament none of whose ways out was
    // taken (a script's quit, --ticks) quits as the menu's answered Yes; at
    // a regular table a decided hand is played out and paid.
    void FinishRoundBeforeLeaving() override;
    // Leaving a running tournament ends or saves it (PokerTournamentServices).
    bool OKToLeaveGame() override;
    // In a tournament: the tournaments' statistics.
    void ShowStatsDialog() override;
    int GetTournamentWinnerDialogCel() override { return 3; }

    // ---- Tutor ------------------------------------------------------------------------------------------
    // Items 100089 to 100098 choose the shell's computer character 0 to 9.
    void SetTutorialCharacter(int item, int menu);
    int GetTutorialPlayerMenuID();

    // ---- What the table, the panels and the scripts use -------------------------------------------------
    PokerGame* GetTable() const { return table_.get(); }
    PokerActionPanel* GetActionPanel() const { return actionPanel_.get(); }
    PokerDiscardPanel* GetDiscardPanel() const { return discardPanel_.get(); }
    RoomPokerScript* GetRoomScript() const { return roomScript_; }
    // The deal button sets it whenever it deals.
    void SetHandDealt(bool dealt) { handDealt_ = dealt ? 1 : 0; }
    bool GetHandDealt() const { return handDealt_ != 0; }
    int GetTournamentDealCount() const { return tournamentDealCount_; }
    void AddTournamentDeal() { ++tournamentDealCount_; }
    void SetHintKind(int kind) { hintKind_ = kind; }
    // The stud home games' panel that is asking the human (the hint applies its suggestion); null for none.
    void SetHomePanel(PokerDiscardPanel* panel) { homePanel_ = panel; }
    PokerDiscardPanel* GetHomePanel() const { return homePanel_; }
    int GetHintKind() const { return hintKind_; }
    // The poker seat whose plaque flashes; -1 for none.
    int GetFlashingSeat() const { return flashingSeat_; }

    // The poker seat of a room (shell) seat, and back; -1 outside.
    static int PokerSeatOfRoomSeat(int roomSeat);
    static int RoomSeatOfPokerSeat(int pokerSeat);

private:
    // The plaque of the seat to act flashes while a betting turn lasts.
    void FlashPlaqueOfSeatToAct();
    // Adds the table's unbooked tournament fee and prize to the block's net.
    void BookTournamentNetDue(PokerGameSettings& s);

    std::unique_ptr<PokerGame> table_;
    std::unique_ptr<PokerActionPanel> actionPanel_;
    std::unique_ptr<PokerDiscardPanel> discardPanel_;
    PokerDiscardPanel* homePanel_ = nullptr;
    RoomPokerScript* roomScript_ = nullptr;
    int32_t tournamentDealCount_ = -1;
    int32_t handDealt_ = 0;
    int32_t hintKind_ = kActionHint;
    int32_t flashingSeat_ = -1;
};

// The poker room while it exists; null otherwise.
extern PokerRoom* roomPoker;
