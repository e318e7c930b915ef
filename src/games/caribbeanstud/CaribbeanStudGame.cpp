#include "games/caribbeanstud/CaribbeanStudGame.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/caribbeanstud/CaribbeanStudAI.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudStage.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kCsSoundPriority = 5;

StudLineEvents CsLineEvents() {
    StudLineEvents e = StudBasicLineEvents(kCaribbeanStudLineOpening, kCaribbeanStudLineBetsClosed,
                                           kCaribbeanStudLineResult, kCaribbeanStudLineTournament);
    e.reveal = kCaribbeanStudLineNotQualified;
    e.announcement = kCaribbeanStudLineJackpot;
    e.decision[kCaribbeanStudFold] = kCaribbeanStudLineFold;
    e.decision[kCaribbeanStudCall] = kCaribbeanStudLineCall;
    return e;
}

StudResultSituations CsFirstRule(int situation) {
    StudResultSituations r;
    r.first = true;
    r.gameSituation = situation;
    r.gameRatio = 1.0;
    r.silent = situation == -1;
    return r;
}

void CsPlaySound(int id) {
    if (Shell* shell = TheShell()) shell->PlayASound(id, nullptr, false, kCsSoundPriority, 1, 1.0f, 0.5f, nullptr);
}

}  // namespace

CaribbeanStudGame::CaribbeanStudGame(CaribbeanStudState& state, StudStage& stage)
    : StudGame(state, stage, CsLineEvents()), csState_(state), ai_(std::make_unique<CaribbeanStudAI>(state)) {}
CaribbeanStudGame::~CaribbeanStudGame() = default;

// ---- Betting ------------------------------------------------------------------------------------

void CaribbeanStudGame::PlaceBet(int seat) {
    StudGame::PlaceBet(seat);
    if (csState_.IsHumanSeat(seat)) stage_.Show();
}

void CaribbeanStudGame::GetComputerBets(int seat, Money amounts[]) {
    amounts[kCaribbeanStudAnteBet] = Money{ai_->GetBet(seat), 0};
}

void CaribbeanStudGame::AfterComputerBets(int seat) {
    if (ai_->WantsCoin(seat)) csState_.InsertCoin(seat);
}

// ---- Decisions ------------------------------------------------------------------------------------

int CaribbeanStudGame::GetComputerDecision(int seat) { return GetAdvice(seat); }

int CaribbeanStudGame::GetAdvice(int seat) {
    return ai_->GetWantsToFold(seat) ? kCaribbeanStudFold : kCaribbeanStudCall;
}

std::string CaribbeanStudGame::GetStrategyText(int seat, int choice) {
    return ai_->GetStrategyText(seat, csState_.GetHandValue(seat), choice == kCaribbeanStudFold);
}

std::string CaribbeanStudGame::GetCurrentHandText(int seat) {
    const int value = csState_.GetHandValue(seat);
    if (value == -1) OSAssertNamed("handType != -1");
    DebugString("Caribbean Stud Tutorial: handType %hd\n", static_cast<short>(value));
    char name[64] = {};
    GetHandValueText(value, name, sizeof name);
    const bool fold = GetAdvice(seat) == kCaribbeanStudFold;
    const char* action = GSS(fold ? "SID_GENERIC_FOLD" : "SID_GENERIC_CALL");
    const std::string strategy = ai_->GetStrategyText(seat, value, fold);
    return FormatString("SID_CARIBBEANSTUD_CURRENTHAND_FORMAT", name, action, strategy);
}

bool CaribbeanStudGame::HumanDecisionLine(int choice, ChosenLineInfo& line) {
    line = ChosenLineInfo{};
    line.seat = csState_.GetCurPlayerIndex();
    line.importance = 1.0;
    if (choice == kCaribbeanStudFold)
        line.situation = random(2) != 0 ? SHARED_POKER_I_FOLD : POKER_I_FOLD;
    else if (choice == kCaribbeanStudCall)
        line.situation = CARRIBEAN_STUD_I_CALL;
    else
        return false;
    return true;
}

// ---- Speech ----------------------------------------------------------------------------------------

int CaribbeanStudGame::OpeningDealerBase() {
    return random(5) == 1 ? kCaribbeanStudOtherOpeningBase : kCaribbeanStudOpeningBase;
}

StudSpeech CaribbeanStudGame::RevealSpeech() {
    StudSpeech s;
    // Only a dealer who does not qualify says so.
    if (csState_.DidDealerQualify()) return s;
    s.kind = StudSpeech::kDealer;
    s.base = kCaribbeanStudNotQualifiedBase;
    return s;
}

bool CaribbeanStudGame::AnnouncementQuery(int seat) { return csState_.WonTheJackpot(seat); }

StudSpeech CaribbeanStudGame::AnnouncementSpeech() {
    StudSpeech s;
    s.kind = StudSpeech::kDealer;
    s.base = kCaribbeanStudJackpotBase;
    s.forced = true;
    return s;
}

StudResultSituations CaribbeanStudGame::ResultSituations(int seat) {
    CasinoPlayer* p = csState_.GetPlayer(seat);
    if (!p) return {};
    const bool human = p->IsHuman();
    if (csState_.WouldHaveWonLowJackpotMoney(seat))
        return CsFirstRule(human ? -1 : CARRIBEAN_STUD_I_SHOULD_HAVE_MADE_JACKPOT_WAGER);
    if (csState_.WouldHaveWonTheJackpot(seat))
        return CsFirstRule(human ? -1 : CARRIBEAN_STUD_I_WOULD_HAVE_GOT_HUGE_JACKPOT);
    if (csState_.WonTheJackpot(seat))
        return CsFirstRule(human ? GENERIC_YOU_ARE_LUCKY : CARRIBEAN_STUD_I_GOT_HUGE_JACKPOT);
    return {};
}

StudSpeech CaribbeanStudGame::OtherSpeech(int event, int speaker) {
    if (event == kCaribbeanStudLineCall) return StudCharacterSpeech(speaker, CARRIBEAN_STUD_I_CALL, 0.75);
    if (event == kCaribbeanStudLineFold) return StudCharacterSpeech(speaker, POKER_I_FOLD, 0.75);
    return {};
}

// ---- The coins ---------------------------------------------------------------------------------------

void CaribbeanStudGame::ResolvePlayerJackpotBet(int seat) {
    if (csState_.PayoutJackpot(seat)) CsPlaySound(kCaribbeanStudJackpotSound + random(0, 2));
}

bool CaribbeanStudGame::SettleSideStakeStep() {
    const int seat = csState_.GetNextPlayerToResolveJackpotFor();
    if (seat == -1) return false;
    csState_.SetCurPlayerIndex(seat, false);
    ResolvePlayerJackpotBet(seat);
    stage_.Show();
    stage_.Cue();
    return true;
}
