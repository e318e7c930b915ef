// A human player's rewards, made and loaded on first use and again when the
// seat holds another profile.

#include "shell/Player.h"
#include "shell/rewards/Rewards.h"

Rewards* Player::GetRewards() {
    if (!IsHuman()) return nullptr;
    if (!rewards_ || rewardsFile_ != GetFileName()) {
        rewards_ = std::make_unique<Rewards>(this);
        rewardsFile_ = GetFileName();
        rewards_->LoadRewardsDataForPlayer(this);
    }
    return rewards_.get();
}
