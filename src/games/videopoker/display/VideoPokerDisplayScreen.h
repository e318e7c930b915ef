#pragma once
// The single-hand machine's screen: the pay table with its lights, the five
// cards with their hold markers and wild-deuce overlays, the credit, bet and
// win readouts, the machine buttons and the bill slot, and the win sounds.
// The room makes it for the machine type it opens with; the modern cabinet
// rolls odometers, the older one writes its readouts as text.

#include <string>

#include "games/videopoker/VideoPokerDisplay.h"
#include "games/videopoker/display/VideoPokerDisplayLayout.h"

class Resource;
class VideoPokerStateBase;
class zebButton;
class zebFeature;
class zebOdometer;
class zebProp;
class zebText;
class zebView;

// Feature IDs of the cards: a click on one reaches the room as this plus
// the card's place.
constexpr int kVideoPokerCardButtonBase = 100;

constexpr int kVideoPokerWinSound = 101012;
constexpr int kVideoPokerBigWinSound = 101013;
constexpr int kVideoPokerBillSound = 101014;

class VideoPokerScreen : public VideoPokerDisplay {
public:
    VideoPokerScreen(VideoPokerRoomSeam& room, int machineType);
    ~VideoPokerScreen() override;
    VideoPokerScreen(const VideoPokerScreen&) = delete;
    VideoPokerScreen& operator=(const VideoPokerScreen&) = delete;

    // The machine whose fields the screen reads; null before it exists.
    void Attach(VideoPokerStateBase* machine) { machine_ = machine; }
    // Builds the layout and shows the machine between hands.
    void Init();

    // VideoPokerDisplay
    void ShowCard(CardValue card, int place) override;
    void HideCard(int place) override;
    void ShowAfterDeal() override;
    void ShowPreDeal() override;
    void ShowBetIncrease() override;
    void ShowInitial() override;
    void ShowResult(int payout) override;

    // Credits were bought: the bill goes in with its sound.
    void InsertBill();

    // ---- What the screen shows (tests read it) -------------------------------------------------------
    bool IsModern() const { return layout_.modern; }
    int GetMachineType() const { return machineType_; }
    zebButton* GetCard(int place) const { return cards_[place]; }
    zebView* GetWildOverlay(int place) const { return overlays_[place]; }
    bool IsHeldShown(int place) const;
    // The held badge (modern) or word (older) of a place.
    zebFeature* GetHeldMarker(int place) const;
    zebButton* GetButton(int button) const { return buttons_[button]; }
    bool IsButtonEnabled(int button) const;
    zebProp* GetBetLights() const { return betLights_; }
    zebProp* GetRowLight() const { return rowLight_; }
    zebProp* GetCellLight() const { return cellLight_; }
    zebProp* GetBill() const { return bill_; }
    zebView* GetMask() const { return mask_; }
    zebView* GetFrame() const { return frame_; }
    // The readouts as the player reads them.
    std::string CreditsText() const;
    std::string BetText() const;
    std::string WinText() const;
    int GetShownWin() const { return shownWin_; }
    // What a credit is worth, as the machine prints it (both cabinets).
    zebText* GetCoinValueText() const { return labels_[2]; }

    // The credits text of the older cabinet.
    static std::string OlderCreditsText(int credits);

private:
    void Build();
    void BuildReadouts();
    void BuildButtons();
    // The money of one credit at the machine's coin: "$1.00".
    std::string CoinText() const;
    void EnableButton(int button, bool on);
    void DisableMachineButtons();
    void ShowHolds();
    void HideHeldMarkers();
    void ShowReadouts(bool creditsGrew);
    void ShowWin(int payout);
    void ClearLastResult();
    void StopLights(zebProp* light);
    void ChaseBetLights();
    void PlayWinSounds(int payout);
    void StopWinSounds();
    int MenuItemOfButton(int button) const;

    VideoPokerRoomSeam& room_;
    int machineType_;
    const VideoPokerLayout& layout_;
    VideoPokerStateBase* machine_ = nullptr;

    zebView* mask_ = nullptr;
    zebView* frame_ = nullptr;
    zebButton* cards_[kVideoPokerCards] = {};
    zebView* overlays_[kVideoPokerCards] = {};
    zebView* heldMarkers_[kVideoPokerCards] = {};
    zebText* heldTexts_[kVideoPokerCards] = {};
    zebProp* bill_ = nullptr;
    zebProp* betLights_ = nullptr;
    zebProp* rowLight_ = nullptr;
    zebProp* cellLight_ = nullptr;
    zebButton* buttons_[7] = {};
    // The modern cabinet's readouts.
    zebOdometer* creditMeter_ = nullptr;
    zebOdometer* betMeter_ = nullptr;
    zebOdometer* winMeter_ = nullptr;
    // The older cabinet's readouts and labels; the coin's value (label 2) on both.
    zebText* creditText_ = nullptr;
    zebText* betText_ = nullptr;
    zebText* resultText_ = nullptr;
    zebText* labels_[3] = {};

    int shownCredits_ = 0;
    int shownWin_ = 0;
    Resource* winSound_ = nullptr;
    Resource* secondSound_ = nullptr;
};
