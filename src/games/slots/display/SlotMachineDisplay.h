#pragma once
// The reel slot machine on screen: cabinet, reel window and mask, the
// three reels and the pull arm, six buttons, the credit, bet and paid
// meters, pay-table and win lights, pay-line indicators, the jackpot signs,
// the bill, coin and cash-out animations and the win sounds. It keeps no
// game state: it reads the machine and the theme, and the machine calls it
// when something changed.

#include <memory>

#include "games/slots/SlotMachineSeam.h"

class SlotDisplayHost;
class SlotMachineArm;
class SlotMachineReaderBoard;
class SlotMachineReel;
class SlotMachineTextScroller;
class zebButton;
class zebProp;
class zebText;
class zebView;

// The pictures of a cabinet format (classic or large format).
struct SlotCabinetLayout {
    int arm, coinInsert, billInsert, bigWinLight, cashOut;
    int decorationA[3], decorationB[3];
    bool hasDecorations;
    int underPanel, billSlotButton;
    int brokenSigns[2];
    int buttons[5];
    int coinLights[3];
};
inline constexpr SlotCabinetLayout kSlotClassicCabinet{90008, 90066, 90007, 3207108, 90051,
                                                     {90091, 90091, 90095}, {90090, 90090, 90094}, true,
                                                     90049, 90014, {90120, 90122},
                                                     {90001, 90002, 90003, 90004, 90005}, {90058, 90059, 90060}};
inline constexpr SlotCabinetLayout kSlotLargeCabinet{3207100, 3207105, 3207101, 3207108, 3207102,
                                                   {0, 0, 0}, {0, 0, 0}, false,
                                                   3207106, 3207107, {90120, 90122},
                                                   {3207205, 3207200, 3207203, 3207204, 3207202}, {90058, 90059, 90060}};
const SlotCabinetLayout& SlotCabinetLayoutFor(int type);

class SlotMachineDisplay : public SlotMachineSeam {
public:
    // The idle chase runs on its own loop of the theme's light view (lamps
    // beside the rows), never on the lit rows a win shows.
    static constexpr int kChaseLoop = 1;
    // A one-line theme's bet light frames the coin column on a loop of its
    // own: a win's cels begin with pay rows on some tables.
    static constexpr int kBetColumnLoop = 2;
    // A win's lights pulse between full and this alpha: never dark.
    static constexpr int kWinPulseAlpha = 110;

    explicit SlotMachineDisplay(SlotDisplayHost& host);
    ~SlotMachineDisplay() override;

    void Init();
    void InsertBill(Money amount);

    // ---- SlotMachineSeam ----
    void SpinReels() override;
    void ShowSpinResult() override;
    void UpdatePayoutText() override;
    void UpdateCreditsText() override;
    void SetBetButtonEnability() override;
    void Show() override;
    void ShowCashout() override;
    bool IsSpinButtonEnabled() override;
    void ShowCreditDialog() override;
    void ShowOutOfMoneyDialog(int seat) override;
    void PlaySound(int sound) override;
    void SubmitHallOfFameRecord(int seat, int category, Money value) override;
    bool IsTutorialMode() override;
    void SetTutorialInfo(int items, const CasinoTutorialInfo& page) override;
    void ClearTutorialInfo() override;

    // ---- for the room's tests and the walks ----
    int YOffset() const { return yOffset_; }
    zebText* CreditDigit(int i) { return creditDigits_[i]; }
    zebText* PaidDigit(int i) { return paidDigits_[i]; }
    zebText* BetText() { return betText_; }
    zebProp* PayLight(int i) { return payLights_[i]; }
    zebProp* SideLight(int i) { return sideLights_[i]; }
    zebProp* CoinWinLight(int i) { return coinWinLights_[i]; }
    zebView* CoinLight(int i) { return coinLights_[i]; }
    zebProp* PaylineIndicator(int i) { return paylineIndicators_[i]; }
    zebProp* BetLight() { return betLight_; }
    zebProp* JackpotLight() { return jackpotLight_; }
    zebProp* BigWinLight() { return bigWinLight_; }
    zebProp* InsertAnimation() { return insertAnimation_; }
    zebProp* CashOutAnimation() { return cashOutAnimation_; }
    zebView* BrokenSign(int i) { return brokenSigns_[i]; }
    zebView* LineCountSign() { return lineCountSign_; }
    SlotMachineArm* Arm() { return arm_; }
    SlotMachineReel* Reel(int i) { return reels_[i]; }
    SlotMachineTextScroller* TextScroller() { return textScroller_; }
    SlotMachineReaderBoard* ReaderBoard() { return readerBoard_; }
    zebButton* Button(int id);
    void FlashPaylineIndicator(int position);

private:
    void InitDetails();
    void SetupPaylineIndicators();
    void StopFlashingPaylineIndicators();
    void PossiblyShowPaylineIndicator();
    void RestartLightCycle();
    // Every win light stopped and hidden, the indicators stopped, the win
    // sounds stopped.
    void StopWinLights();
    void FlashWinningPayouts();
    void PlayWinSounds();
    void EnableButton(int id, bool on);
    // A meter's digits, right-aligned; a longer text keeps its first characters.
    static void SetDigits(zebText* const* digits, int count, const char* text);

    SlotDisplayHost& host_;
    const SlotCabinetLayout* layout_ = nullptr;
    int yOffset_ = 0;
    int betTextYOffset_ = 0, creditsYOffset_ = 0, paidYOffset_ = 0;

    SlotMachineArm* arm_ = nullptr;
    zebProp* insertAnimation_ = nullptr;
    zebProp* cashOutAnimation_ = nullptr;
    zebView* reelBackground_ = nullptr;
    zebView* mask_ = nullptr;
    zebView* decorations_[2] = {};
    zebView* background_ = nullptr;
    zebView* underPanel_ = nullptr;
    zebView* slotValue_ = nullptr;
    zebView* brokenSigns_[2] = {};
    zebView* lineCountSign_ = nullptr;
    zebProp* paylineIndicators_[8] = {};
    SlotMachineReaderBoard* readerBoard_ = nullptr;
    int bellSound_ = 0, coinSound_ = 0;
    zebText* creditDigits_[6] = {};
    zebText* betText_ = nullptr;
    zebText* paidDigits_[4] = {};
    zebView* coinLights_[3] = {};
    zebView* scrollerWindow_ = nullptr;
    SlotMachineTextScroller* textScroller_ = nullptr;
    zebProp* coinWinLights_[3] = {};
    zebProp* bigWinLight_ = nullptr;
    zebProp* betLight_ = nullptr;
    zebProp* jackpotLight_ = nullptr;
    zebProp* payLights_[5] = {};
    zebProp* sideLights_[5] = {};
    SlotMachineReel* reels_[3] = {};
};
