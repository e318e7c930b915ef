/*
 * Builds the single-hand machine with a VideoPokerAI for advice, and adds hold items and a card
 * sound to the base class's steps.
 */
#include "games/videopoker/VideoPokerState.h"

#include <memory>

VideoPokerState::VideoPokerState(VideoPokerDisplay& screen, VideoPokerRoomSeam& host)
    : VideoPokerStateBase(std::make_unique<VideoPokerAI>(), screen, host) {}

void VideoPokerState::EnableHoldControls() {
    for (int i = 0; i < kVideoPokerCards; ++i) room.EnableMenuItem(kVideoPokerFirstHoldItem + i, true);
}

void VideoPokerState::ClickedThisCard(CardValue card) {
    // Tested here as well, because the base class returns silently and the sound would still play.
    if (!ChoosingHolds()) return;
    VideoPokerStateBase::ClickedThisCard(card);
    PlaySound(kVideoPokerCardClickSound);
}
