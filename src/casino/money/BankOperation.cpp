#include "casino/money/BankOperation.h"

#include <algorithm>

int BankOperation::depth_ = 0;
bool BankOperation::finishing_ = false;
std::vector<std::pair<CasinoPlayer*, CasinoPlayer::Notice>> BankOperation::notices_;
std::vector<CasinoPlayer*> BankOperation::saves_;

BankOperation::~BankOperation() {
    if (--depth_ == 0) Finish();
}

void BankOperation::Queue(CasinoPlayer* player, CasinoPlayer::Notice notice) {
    // One reset or card per player and operation is enough.
    if (notice != CasinoPlayer::Notice::RepayLoan &&
        std::find(notices_.begin(), notices_.end(), std::make_pair(player, notice)) != notices_.end())
        return;
    notices_.emplace_back(player, notice);
}

void BankOperation::MarkForSave(CasinoPlayer* player) {
    if (std::find(saves_.begin(), saves_.end(), player) == saves_.end()) saves_.push_back(player);
}

void BankOperation::Forget(CasinoPlayer* player) {
    std::erase(saves_, player);
    std::erase_if(notices_, [player](const auto& n) { return n.first == player; });
}

void BankOperation::Finish() {
    if (finishing_) return;
    finishing_ = true;
    while (!saves_.empty() || !notices_.empty()) {
        std::vector<CasinoPlayer*> saves;
        saves.swap(saves_);
        for (CasinoPlayer* p : saves) p->SaveIfHuman();
        if (notices_.empty()) continue;
        auto [player, notice] = notices_.front();
        notices_.erase(notices_.begin());
        // Carry runs with an operation of its own, so what it changes is
        // saved and what it raises is queued here, not finished inside it.
        ++depth_;
        player->Carry(notice);
        --depth_;
    }
    finishing_ = false;
}
