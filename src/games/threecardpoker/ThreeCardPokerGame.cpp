#include "games/threecardpoker/ThreeCardPokerGame.h"

#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/threecardpoker/ThreeCardPokerAI.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {
constexpr int kTcpDealerQualifiedBase = 170027;
constexpr int kTcpDealerNotQualifiedBase = 170024;
constexpr int kTcpDealerPairPlusBase = 170030;

StudLineEvents TcpLineEvents() {
    StudLineEvents e = StudBasicLineEvents(kThreeCardPokerLineOpening, kThreeCardPokerLineBetsClosed,
                                           kThreeCardPokerLineResult, kThreeCardPokerLineTournament);
    e.reveal = kThreeCardPokerLineReveal;
    e.announcement = kThreeCardPokerLinePairPlus;
    e.decision[kThreeCardPokerFold] = kThreeCardPokerLineFold;
    e.decision[kThreeCardPokerPlay] = kThreeCardPokerLinePlay;
    return e;
}

}  // namespace

ThreeCardPokerGame::ThreeCardPokerGame(ThreeCardPokerState& state, StudStage& stage)
    : StudGame(state, stage, TcpLineEvents()), tcpState_(state), ai_(std::make_unique<ThreeCardPokerAI>(state)) {}
ThreeCardPokerGame::~ThreeCardPokerGame() = default;

void ThreeCardPokerGame::GetComputerBets(int seat, Money amounts[]) {
    Money ante{0, 0};
    Money pairPlus{0, 0};
    ai_->GetBet(seat, ante, pairPlus);
    amounts[kThreeCardPokerAnteBet] = ante;
    amounts[kThreeCardPokerPairPlusBet] = pairPlus;
}

int ThreeCardPokerGame::GetComputerDecision(int seat) { return GetAdvice(seat); }

int ThreeCardPokerGame::GetAdvice(int seat) {
    return ai_->GetWantsToFold(seat) ? kThreeCardPokerFold : kThreeCardPokerPlay;
}

std::string ThreeCardPokerGame::GetStrategyText(int seat, int choice) {
    return ai_->GetStrategyText(seat, tcpState_.GetHandValue(seat), choice == kThreeCardPokerFold);
}

std::string ThreeCardPokerGame::GetCurrentHandText(int seat) {
    const int value = tcpState_.GetHandValue(seat);
    DebugString("Three Card Poker Tutorial: handType %hd\n", static_cast<short>(value));
    const bool fold = GetAdvice(seat) == kThreeCardPokerFold;
    const std::string strategy = ai_->GetStrategyText(seat, value, fold);
    return FoldOrPlayHandText(value, fold, "SID_THREECARDPOKER_FOLD", "SID_THREECARDPOKER_PLAY", strategy,
                              "SID_THREECARDPOKER_CURRENTHAND_FORMAT");
}

bool ThreeCardPokerGame::HumanDecisionLine(int choice, ChosenLineInfo& line) {
    return FoldOrPlayLine(choice, kThreeCardPokerFold, kThreeCardPokerPlay, line);
}

StudSpeech ThreeCardPokerGame::RevealSpeech() {
    StudSpeech s;
    s.kind = StudSpeech::kDealer;
    if (tcpState_.DidDealerQualify()) {
        // Lines 0 to 2 of the group; line 0 speaks of a bare queen.
        s.base = kTcpDealerQualifiedBase;
        s.index = random(tcpState_.DidDealerQualifyWithQueen() ? 0 : 1, 2);
    } else {
        s.base = kTcpDealerNotQualifiedBase;
        s.index = -1;
    }
    return s;
}

bool ThreeCardPokerGame::AnnouncementQuery(int seat) { return tcpState_.WonPairPlusBet(seat); }

StudSpeech ThreeCardPokerGame::AnnouncementSpeech() {
    StudSpeech s;
    s.kind = StudSpeech::kDealer;
    s.base = kTcpDealerPairPlusBase;
    return s;
}

StudResultSituations ThreeCardPokerGame::ResultSituations(int seat) {
    StudResultSituations r;
    CasinoPlayer* p = tcpState_.GetPlayer(seat);
    if (!p || p->IsHuman() || !tcpState_.WouldHaveWonPairPlusBet(seat)) return r;
    Money net{0, 0};
    p->GetLastNet(net);
    if (net.Cents() < 0) {
        r.gameSituation = THREE_CARD_POKER_I_SHOULD_HAVE_MADE_PAIR_PLUS_WAGER;
        r.gameRatio = 1.0;
    }
    return r;
}

StudSpeech ThreeCardPokerGame::OtherSpeech(int event, int speaker) {
    if (event == kThreeCardPokerLinePlay) return StudCharacterSpeech(speaker, THREE_CARD_POKER_I_WILL_PLAY, 0.75);
    if (event == kThreeCardPokerLineFold) return StudCharacterSpeech(speaker, POKER_I_FOLD, 0.75);
    return {};
}
