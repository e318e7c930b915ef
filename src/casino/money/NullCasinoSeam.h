/*
 * Answers the casino code from public fields and logs its calls in public containers. A test fills
 * the answers first, installs the object or takes the built-in one, runs the casino code and then
 * reads the logs. The class does not empty its logs by itself, except that betChips follows what
 * is on show, so an object used by several tests carries entries from one to the next.
 */
#pragma once
// A seam with no shell behind it: its answers are plain fields (no seats, no
// room, no tournament, a $5 to $1,000 table, 10-cent credits), its displays
// draw nothing and its message boxes answer No or OK. It writes down what
// it was told, so tests can check it; a test sets the fields it needs.

#include <map>
#include <string>
#include <vector>

#include "casino/money/CasinoSeam.h"

class NullCasinoSeam : public CasinoSeam {
public:
    // A null text or caption is stored as an empty string.
    struct Message {
        std::string text;
        std::string caption;
        int flags;
    };
    // The minimum is in dollars, as handed to ShowBetRefusal.
    struct Refusal {
        std::string text;
        std::string caption;
        int minimum;
    };

    NullCasinoSeam();

    // ---- Answers ---------------------------------------------------------------------
    std::vector<CasinoPlayer*> seats;  // seat i's player; null for an empty seat
    bool inGameRoom = false;
    int currentRoom = -1;
    // Read by the hall of fame when currentRoom is 3,200,000 or more.
    int previousRoom = -1;
    bool loginDialogOpen = false;
    bool inTournament = false;
    bool enteringTournament = false;
    int tournamentBuyIn = 0;
    bool returningBets = false;
    bool tournamentFeesLater = false;
    // Keyed by seat. The getters use operator[], so asking about an unset seat adds it with false.
    std::map<int, bool> ahead, behind;
    CasinoPlayer* curPlayer = nullptr;
    int minBet = 5;
    int maxBet = 1000;
    std::map<int, Money> tableMoney;  // per seat
    int machineValue = 1;
    int messageAnswer = kMessageNo;  // the answer to Yes/No boxes
    // Together with room 14 this lets the hall of fame store machineId; otherwise it stores 0 for
    // a category that records its game.
    bool reelSlotRunning = false;
    int machineId = 0;
    // Keyed by room number; a room without an entry gives null, which the hall of fame turns into
    // "---".
    std::map<int, std::string> gameNames;
    // Keyed by file name; a file not listed here fails to load, and a null name is looked up as an
    // empty one.
    std::map<std::string, FACEINFO> faces;  // face files that load
    // Initial bank the room gives (none: it leaves the bank alone).
    bool giveInitialBank = false;
    // Used only when giveInitialBank is true; by itself it changes nothing.
    Money initialBank{0, 0};
    // The progressive pools, at their starts.
    int32_t pools[5];

    // ---- What it was told --------------------------------------------------------------
    std::vector<Message> messages;
    std::vector<Refusal> refusals;
    struct BetNote {
        std::string text;
        std::vector<Money> amounts;
    };
    // The amounts are copied, so a note outlives the vector the caller passed.
    std::vector<BetNote> betNotes;
    std::vector<std::string> repayNotices;
    // Plain pointers that are not owned: a player must still exist when a test looks through them.
    std::vector<CasinoPlayer*> cardNotices;
    std::vector<int> resets;
    std::vector<int> sounds;
    std::vector<int> shownBanks;
    std::vector<int> shownCurrentBets;
    // Holds the latest chips per seat, not a history: showing replaces the entry and clearing
    // removes it.
    std::map<int, std::vector<ChipPlacement>> betChips;
    // Only the applied amount is kept; the player and the number passed with it are dropped.
    std::vector<Money> specialNets;
    int humanPlacedBets = 0;
    int hallOfFameAnimations = 0;
    struct AnnouncedRecord {
        int seat;
        int category;
        // Lets a test compare announcedRecords with an expected list in one step.
        bool operator==(const AnnouncedRecord&) const = default;
    };
    std::vector<AnnouncedRecord> announcedRecords;

    // ---- CasinoSeam ----------------------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) override;
    // Counts empty seats too: a null entry in seats is still a seat.
    int GetMaxPlayersInAnyGame() override { return static_cast<int>(seats.size()); }
    bool InAGameRoom() override { return inGameRoom; }
    int GetCurrentRoomNumber() override { return currentRoom; }
    int GetPreviousRoomNumber() override { return previousRoom; }
    bool IsLoginDialogOpen() override { return loginDialogOpen; }
    bool InATournament() override { return inTournament; }
    bool InOrEnteringATournament() override { return inTournament || enteringTournament; }
    int GetTournamentBuyIn() override { return tournamentBuyIn; }
    bool IsReturningBets() override { return returningBets; }
    bool HandleTournamentFeesLater() override { return tournamentFeesLater; }
    bool IAmAhead(int seat) override { return ahead[seat]; }
    bool IAmBehind(int seat) override { return behind[seat]; }
    CasinoPlayer* GetCurPlayer() override { return curPlayer; }
    int GetMinDollarBet() override { return minBet; }
    int GetMaxDollarBet() override { return maxBet; }
    void GetTotalBet(int seat, Money& total) override;
    void HumanPlacedABet() override { ++humanPlacedBets; }
    void SetInitialBankForPlayer(CasinoPlayer& player) override;
    void SaveSpecialNet(CasinoPlayer&, int, Money applied) override { specialNets.push_back(applied); }
    int GetMachineValue() override { return machineValue; }
    void ShowPlayerBank(int seat) override { shownBanks.push_back(seat); }
    void ShowCurrentBet(int seat) override { shownCurrentBets.push_back(seat); }
    void ShowBetChips(int seat, const std::vector<ChipPlacement>& chips) override { betChips[seat] = chips; }
    void ClearBetChips(int seat) override { betChips.erase(seat); }
    void ClearWonChips(int) override {}
    void PlaySound(int sound, int) override { sounds.push_back(sound); }
    int ShowMessage(const char* textKey, const char* captionKey, int flags) override;
    void ShowBetRefusal(const char* textKey, const char* captionKey, int minimumDollars) override {
        refusals.push_back({textKey ? textKey : "", captionKey ? captionKey : "", minimumDollars});
    }
    void TellBetChanged(const char* textKey, const std::vector<Money>& amounts) override {
        betNotes.push_back({textKey ? textKey : "", amounts});
    }
    void ShowRepayLoanNotice(const char* playerName) override { repayNotices.emplace_back(playerName ? playerName : ""); }
    void ShowCreditCardNotice(CasinoPlayer& player) override { cardNotices.push_back(&player); }
    void BankWasReset(int seat) override { resets.push_back(seat); }
    // Written down among the messages, as an OK box.
    void ShowNotice(const char* textKey, const char* captionKey) override {
        // Shares the messages list with ShowMessage, so both kinds appear in call order.
        messages.push_back({textKey ? textKey : "", captionKey ? captionKey : "", kMessageFlagsOK});
    }
    void DoHallOfFameAnimation(int seat, int category) override {
        ++hallOfFameAnimations;
        announcedRecords.push_back({seat, category});
    }
    bool IsReelSlotMachineRunning() override { return reelSlotRunning; }
    int GetCurrentMachineId() override { return machineId; }
    const char* GetGameName(int room) override;
    bool LoadFace(const char* faceFile, FACEINFO& out) override;
    int GetShadowViewNum(int shadow, bool facingEast) override;
    // A pool outside 0 to 4 gives 0 instead of reading past the array.
    int32_t GetProgressivePool(int pool) override { return pool >= 0 && pool < 5 ? pools[pool] : 0; }
    void SetProgressiveJackpot(int key) override;
};
