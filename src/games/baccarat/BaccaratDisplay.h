#pragma once
// The baccarat table as the player sees it: the player hand and the banker
// hand with their totals, twelve bet boxes (tie, banker and player for each
// of four seats) with their chip stacks and result markers, the win, lose
// and tie markers over the hands, the end-of-shoe marker, and a score-card
// icon by each seat that was occupied when the room was built. It keeps no
// game state: every picture comes from BaccaratState (the global
// baccaratState), and whoever changes the state calls Show().
//
// Hand 0 is the player hand and hand 4 the banker hand; bet b belongs to
// seat b / 3 and is its tie (b % 3 == 0), banker (1) or player (2) bet.

#include <cstdint>
#include <memory>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoDealer.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class zebText;

constexpr int kBaccaratTableView = 3216000;
constexpr int kBaccaratBetAreaView = 3216005;
// Player hand: 3216010 upright, 3216011 its third card; banker hand:
// 3216012 and 3216013.
constexpr int kBaccaratPlayerCardView = 3216010;
constexpr int kBaccaratPlayerThirdCardView = 3216011;
constexpr int kBaccaratBankerCardView = 3216012;
constexpr int kBaccaratBankerThirdCardView = 3216013;
constexpr int kBaccaratCardBackCel = 53;
constexpr int kBaccaratScoreCardIconView = 3216015;
constexpr int kBaccaratMarkerView = 3216018;
constexpr int kBaccaratMarkerWinCel = 0;
constexpr int kBaccaratMarkerLoseCel = 1;
constexpr int kBaccaratMarkerTieCel = 6;
// A settled bet's WIN, LOSE or PUSH: cels 0, 1 and 2.
constexpr int kBaccaratBetResultView = 3216019;
constexpr int kBaccaratEndOfShoeView = 5041;
constexpr int kBaccaratPlaceLastBetItem = 3216003;
// MakeHandString writes at most this many bytes, the terminator included.
constexpr int kBaccaratHandStringSize = 64;

// A seat's score-card icon: a release on it opens that seat's card when
// the seat is a human's.
class BaccaratScoreCardView : public zebView {
public:
    void HandleEvent(zebEvent& event) override;

    void SetSeat(int s) { seat = s; }
    int GetSeat() const { return seat; }

private:
    int32_t seat = -1;
};

// Index 0 to 3: a seat's character, plaque and score-card icon. Indices 0
// and 4 also carry the player hand's and the banker hand's three cards.
class BaccaratPlayerDisplay : public zebObject {
public:
    BaccaratPlayerDisplay() = default;
    ~BaccaratPlayerDisplay() override;

    void Init(int seat);
    void Show();

    int GetSeat() const { return seat; }
    // Null for an index without cards or a picture the plane has deleted.
    zebView* GetCardView(int card);
    // Null for a seat without an icon.
    BaccaratScoreCardView* GetScoreCardIcon();

private:
    int32_t seat = 0;
    zebView* cards[3] = {};
    BaccaratScoreCardView* icon = nullptr;
    std::unique_ptr<zebWatch> cardWatches[3];
    std::unique_ptr<zebWatch> iconWatch;
};

// One of the twelve bet boxes: its chips sit on the bet's point, up to two
// pixels off in each direction.
class BaccaratBetArea : public BetAreaDisplay {
public:
    BaccaratBetArea();
    ~BaccaratBetArea() override;

    int GetChipView() override;
    int GetBetX(int seat, int spot) override;
    int GetBetY(int seat, int spot) override;
    int GetBetTextX(int seat, int spot) override;
    int GetBetTextY(int seat, int spot) override;

    // Code 0 lost, 2 push, anything else won.
    void ShowHandResult(int seat, int spot, int code);
    void HideHandResult();

    void SetBetId(int id) { betId = id; }
    int GetBetId() const { return betId; }
    // The bet's point without the jitter.
    int GetBetXNoRandom(int seat, int spot);
    int GetBetYNoRandom(int seat, int spot);
    // Null when the plane has deleted it.
    zebView* GetResultMarker();

private:
    int32_t betId = 0;
    zebView* resultMarker = nullptr;
    std::unique_ptr<zebWatch> resultMarkerWatch;
};

// The dealer's voice; at rest the dealer is part of the table picture.
class BaccaratDealerDisplay : public CasinoDealer {
public:
    ~BaccaratDealerDisplay() override;
};

class BaccaratDisplay : public zebObject {
public:
    BaccaratDisplay() = default;
    ~BaccaratDisplay() override;

    void Init();
    void Show();
    void ShowCard(int hand, int card);
    int GetCardCel(int hand, unsigned short card, int index);
    // The total as shown: "%d", or the natural format for a two-card 8 or 9.
    void MakeHandString(char* out, int value, int cards);
    void ShowBet(int seat, int betId);
    void ShowGameResult();
    void HideGameResult();
    void ShowContinueDialog();
    void ShowFinishedBettingDialog();
    // The place-last-bet item follows the current seat.
    void UpdateMenuItems();

    // ---- For the room, the bets and tests ----------------------------------------------
    // Null out of range or when the plane has deleted it.
    BaccaratBetArea* GetBetArea(int betId);
    BaccaratPlayerDisplay* GetPlayerDisplay(int index);
    BaccaratDealerDisplay* GetDealer();
    // 0 over the player hand, 1 over the banker hand, 2 between them.
    zebView* GetResultMarker(int which);
    zebView* GetEndOfShoeMarker();
    // 0 the player hand's total, 4 the banker hand's.
    zebText* GetTotalText(int hand);

private:
    void ShowHandTotal(int hand);

    BaccaratPlayerDisplay* players[5] = {};
    zebText* bankerTotal = nullptr;
    zebText* playerTotal = nullptr;
    BaccaratBetArea* betAreas[12] = {};
    BaccaratDealerDisplay* dealer = nullptr;
    zebView* markers[3] = {};
    zebView* endOfShoe = nullptr;
    std::unique_ptr<zebWatch> bankerTotalWatch;
    std::unique_ptr<zebWatch> playerTotalWatch;
    std::unique_ptr<zebWatch> betAreaWatches[12];
    std::unique_ptr<zebWatch> dealerWatch;
    std::unique_ptr<zebWatch> markerWatches[3];
    std::unique_ptr<zebWatch> endOfShoeWatch;
    // The totals' text is built here.
    char handText[kBaccaratHandStringSize] = {};
};

// Deals a game's cards one by one: player, banker, player, banker, then the
// third cards the drawing rules call for; then cues the room script.
class BaccaratDealScript : public zebScript {
public:
    BaccaratDealScript();
    void HandleStateChange() override;

private:
    int32_t hand = 0;
    int32_t delay = 0;
};
