#pragma once
// The casino money rules' seam answered by the running casino: the seats of
// the shell, the state words, the current casino room's hooks, the
// registry's game names and the shell's message boxes. The casino shell
// installs it in Init and takes it away when it is deleted.
//
// Notices that a bank change gives (a repaid loan, a new credit card, the
// billion message) are queued and shown by the shell at its next pass, so
// no box opens while a settlement is half done.

#include <array>
#include <deque>
#include <string>

#include "casino/money/CasinoSeam.h"
#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebView.h"
#include "shell/Shell.h"

class CasinoShell;

class CasinoShellSeam : public CasinoSeam {
public:
    explicit CasinoShellSeam(CasinoShell& shell) : shell_(shell) {}

    // Shows the queued notices, oldest first; the ones a notice adds wait
    // for the next call.
    void ShowQueuedNotices();
    bool HasQueuedNotices() const { return !notices_.empty(); }

    // The chip views of a seat's stack (entry k is the k-th chip from the
    // bottom); null where there is none.
    zebView* BetChipView(int seat, int k);
    zebView* WonChipView(int seat, int k);

    // ---- CasinoSeam ----------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) override;
    int GetMaxPlayersInAnyGame() override;
    bool InAGameRoom() override;
    int GetCurrentRoomNumber() override;
    int GetPreviousRoomNumber() override;
    bool IsLoginDialogOpen() override;
    bool InATournament() override;
    bool InOrEnteringATournament() override;
    int GetTournamentBuyIn() override;
    bool IsReturningBets() override;
    bool HandleTournamentFeesLater() override;
    bool IAmAhead(int seat) override;
    bool IAmBehind(int seat) override;
    CasinoPlayer* GetCurPlayer() override;
    int GetMinDollarBet() override;
    int GetMaxDollarBet() override;
    void GetTotalBet(int seat, Money& total) override;
    void HumanPlacedABet() override;
    void SetInitialBankForPlayer(CasinoPlayer& player) override;
    void SaveSpecialNet(CasinoPlayer& player, int seat, Money applied) override;
    int GetMachineValue() override;
    void ShowPlayerBank(int seat) override;
    void ShowCurrentBet(int seat) override;
    void ShowBetChips(int seat, const std::vector<ChipPlacement>& chips) override;
    void ClearBetChips(int seat) override;
    void ClearWonChips(int seat) override;
    void PlaySound(int sound, int priority) override;
    int ShowMessage(const char* textKey, const char* captionKey, int flags) override;
    void ShowBetRefusal(const char* textKey, const char* captionKey, int minimumDollars) override;
    void TellBetChanged(const char* textKey, const std::vector<Money>& amounts) override;
    void ShowRepayLoanNotice(const char* playerName) override;
    void ShowCreditCardNotice(CasinoPlayer& player) override;
    void BankWasReset(int seat) override;
    void ShowNotice(const char* textKey, const char* captionKey) override;
    void DoHallOfFameAnimation(int seat, int category) override;
    bool IsReelSlotMachineRunning() override;
    int GetCurrentMachineId() override;
    const char* GetGameName(int room) override;
    bool LoadFace(const char* faceFile, FACEINFO& out) override;
    int GetShadowViewNum(int shadow, bool facingEast) override;
    int32_t GetProgressivePool(int pool) override;
    void SetProgressiveJackpot(int key) override;

private:
    struct Notice {
        enum class Kind { RepayLoan, CreditCard, Message } kind;
        std::string playerName;  // whose loan or card
        int seat = -1;           // the card holder's seat
        std::string textKey;
        std::string captionKey;
    };

    void ShowNow(const Notice& notice);

    // A seat's chips beside its character. They sit on the main plane,
    // which a room clears when it goes: the parts notice that.
    using ChipViews = std::array<zebOwnedPart<zebView>, kMaxChipsInStack>;
    struct SeatChips {
        ChipViews bet;
        ChipViews won;
    };
    static void ClearChipViews(ChipViews& views);
    static zebView* ChipViewAt(ChipViews& views, int k);
    SeatChips* ChipsOf(int seat);

    CasinoShell& shell_;
    std::deque<Notice> notices_;
    bool showing_ = false;
    std::array<SeatChips, Shell::kMaxSeats> chips_;
};
