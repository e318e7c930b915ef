#include "games/videopoker/VideoPokerState.h"

#include <memory>

VideoPokerState::VideoPokerState(VideoPokerDisplay& screen, VideoPokerRoomSeam& host)
    : VideoPokerStateBase(std::make_unique<VideoPokerAI>(), screen, host) {}

void VideoPokerState::EnableHoldControls() {
    for (int i = 0; i < kVideoPokerCards; ++i) room.EnableMenuItem(kVideoPokerFirstHoldItem + i, true);
}

void VideoPokerState::ClickedThisCard(CardValue card) {
    if (!ChoosingHolds()) return;
    VideoPokerStateBase::ClickedThisCard(card);
    PlaySound(kVideoPokerCardClickSound);
}

void VideoPokerState::DoClick(int button) {
    if (button < kVideoPokerBetMax || button > kVideoPokerInsertMoney) return;
    if (button != kVideoPokerInsertMoney) PlaySound(kVideoPokerButtonSound);
    switch (button) {
        case kVideoPokerBetMax:
            if (!CanAddToBet()) return;
            BetMax();
            display.ShowBetIncrease();
            if (creditsBet > 0) Deal();
            break;
        case kVideoPokerBetOne:
            if (!CanAddToBet()) return;
            BetOne();
            display.ShowBetIncrease();
            if (creditsBet >= GetMaxCreditsCanBetForThisMachine()) Deal();
            break;
        case kVideoPokerDiscardAll:
            if (!ChoosingHolds()) return;
            DiscardAll();
            display.ShowAfterDeal();
            break;
        case kVideoPokerHoldAll:
            if (!ChoosingHolds()) return;
            HoldAll();
            display.ShowAfterDeal();
            break;
        case kVideoPokerDealDraw:
            Deal();
            break;
        case kVideoPokerCashOut:
            if (!CanChangeBet()) return;
            CashOutWithSound();
            display.ShowInitial();
            break;
        case kVideoPokerInsertMoney:
            if (PlayerIsOutOfMoney())
                room.ShowOutOfMoneyDialog();
            else
                room.ShowCreditDialog();
            break;
        default:
            break;
    }
}
