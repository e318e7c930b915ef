// The dice, the shooter and the decision of every bet on a roll.

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/craps/CrapsState.h"
#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {
constexpr int kCrapsDiceSound = 101016;
constexpr int kCrapsDiceSoundPriority = 5;

// A fixed die from the ini file: 1-6 fixes it, 0 leaves it, anything else
// is logged and ignored.
void ApplyFixedDie(CrapsTableHooks& hooks, const char* key, int& die) {
    // With 0 as the default, a missing key acts like a written 0, and the random value already in
    // the die survives.
    const int value = hooks.GetIniInt(key, 0);
    if (value == 0) return;
    if (value < 1 || value > 6) {
        DebugString("craps: %s=%d is not a die, ignored\n", key, value);
        return;
    }
    die = value;
}
}  // namespace

// Both dice are drawn before the ini keys are looked at, so a fixed die overwrites only its own
// value. With CrapsDie0=4 and no CrapsDie1, die0 is 4 and die1 stays random.
void CrapsState::SetupDieValues() {
    die0 = random(6) + 1;
    die1 = random(6) + 1;
    ApplyFixedDie(hooks_, "CrapsDie0", die0);
    ApplyFixedDie(hooks_, "CrapsDie1", die1);
}

// The result is settled before the animation hook and the sound start, so whatever they read from
// the state is already this roll. rollCount goes back to zero when SetNextPlayerToRollTheDice
// picks the next shooter.
void CrapsState::RollTheDice() {
    DebugString("craps: rolling the dice\n");
    SetupDieValues();
    diceRolled = 1;
    ++rollCount;
    hooks_.StartRollingDice();
    TheCasinoSeam().PlaySound(kCrapsDiceSound, kCrapsDiceSoundPriority);
}

// This test and the next four compare the dice with the point they were thrown against, so they
// must be asked before TryToSetPoint changes it. With the point on 6, a total of 6 is HitPoint;
// once the point is cleared, the same dice would read as WasANewPointJustRolled.
bool CrapsState::IsNatural() const { return point == 0 && (GetDiceCount() == 7 || GetDiceCount() == 11); }
bool CrapsState::IsCraps() const {
    const int t = GetDiceCount();
    return point == 0 && (t == 2 || t == 3 || t == 12);
}
bool CrapsState::HitPoint() const { return point != 0 && GetDiceCount() == point; }
bool CrapsState::IsSevenOut() const { return point != 0 && GetDiceCount() == 7; }
bool CrapsState::WasANewPointJustRolled() const { return point == 0 && CrapsPointFamily(GetDiceCount()) >= 0; }
// Only 5, 6, 7 and 8 lose, which leaves 2, 3, 4 and 9 to 12 as winners.
bool CrapsState::WonFieldBet() const { return GetDiceCount() < 5 || GetDiceCount() > 8; }

bool CrapsState::IsBetActive(int id) {
    if (MakeAllBetsActive() || point != 0) return true;
    return !(IsPlaceBet(id) || IsComeOddsBet(id) || IsBuyBet(id) || IsLayBet(id));
}

// Decides one bet from the dice and the current point, without changing either. It has to run
// before TryToSetPoint moves the point: a pass line bet that wins on a point of 9 would otherwise
// be judged by come-out rules, where 9 decides nothing.
int CrapsState::ResolveBet(int id) {
    if (id < 0 || id >= kCrapsBetKinds) return kCrapsNoDecision;
    const int t = GetDiceCount();
    const bool comeOut = point == 0;
    const bool allWorking = MakeAllBetsActive();
    // The win test comes first and a total in neither test leaves the bet undecided. oneRoll has
    // no such third answer: whatever does not win loses at once.
    auto decide = [](bool win, bool lose) { return win ? kCrapsWin : lose ? kCrapsLose : kCrapsNoDecision; };
    auto oneRoll = [](bool win) { return win ? kCrapsWin : kCrapsLose; };
    // On the come-out a place bet is off unless all bets are working, so a 7 there gives no
    // decision instead of a loss.
    if (IsPlaceBet(id) && comeOut && !allWorking) return kCrapsNoDecision;

    switch (id) {
    case CrapsBetID::passLine:
        return comeOut ? decide(t == 7 || t == 11, t == 2 || t == 3 || t == 12) : decide(t == point, t == 7);
    case CrapsBetID::passOdds: return comeOut ? kCrapsNoDecision : decide(t == point, t == 7);
    case CrapsBetID::dontPass:
        // A come-out 12 is in neither test, so don't pass stays undecided on a total that beats
        // the pass line.
        return comeOut ? decide(t == 2 || t == 3, t == 7 || t == 11) : decide(t == 7, t == point);
    case CrapsBetID::dontPassOdds: return comeOut ? kCrapsNoDecision : decide(t == 7, t == point);
    case CrapsBetID::come:
        // A fresh come bet treats this roll as its own come-out, although the table has a point.
        // With the point on 8, a 7 therefore wins for come while it loses for the pass line.
        return comeOut ? kCrapsNoDecision : decide(t == 7 || t == 11, t == 2 || t == 3 || t == 12);
    case CrapsBetID::dontCome: return comeOut ? kCrapsNoDecision : decide(t == 2 || t == 3, t == 7 || t == 11);
    case CrapsBetID::two: return oneRoll(t == 2);
    case CrapsBetID::three: return oneRoll(t == 3);
    case CrapsBetID::eleven: return oneRoll(t == 11);
    case CrapsBetID::twelve: return oneRoll(t == 12);
    case CrapsBetID::anySeven: return oneRoll(t == 7);
    case CrapsBetID::anyCraps: return oneRoll(t == 2 || t == 3 || t == 12);
    case CrapsBetID::horn: return oneRoll(t == 2 || t == 3 || t == 11 || t == 12);
    case CrapsBetID::field: return oneRoll(WonFieldBet());
    default: break;
    }
    const int n = CrapsBetNumber(id);
    // The number must come as a pair. For the hard 8, 4-4 wins, 5-3 and 6-2 lose, any 7 loses, and
    // other totals leave the bet standing.
    if (IsHardWayBet(id)) return decide(t == n && IsHardWay(), (t == n && !IsHardWay()) || t == 7);
    if (IsComeOddsBet(id) || IsDontComeOddsBet(id)) {
        // On a come-out these odds are not at risk unless all bets work. Only totals that would
        // have decided them send them back: odds on 6 are returned on a 6 or a 7, while a 5 leaves
        // them in place.
        if (comeOut && !allWorking && (t == n || t == 7)) return kCrapsReturned;
        return IsComeOddsBet(id) ? decide(t == n, t == 7) : decide(t == 7, t == n);
    }
    // These bets back the 7 against their number, so both tests are the reverse of the closing
    // line's.
    if (IsDontComePointBet(id) || IsLayBet(id)) return decide(t == 7, t == n);
    // Big 6 and 8, come points, place and buy bets.
    return decide(t == n, t == 7);
}

// The top half of the payout ratio; GetDenominator gives the bottom half and must choose by the
// same cases. Pass odds pay 2 to 1 on 4 and 10, 3 to 2 on 5 and 9, and 6 to 5 on 6 and 8. Ask
// while the point is still set, since a point of 0 falls into the 6 to 5 case.
int CrapsState::GetNumerator(int id) const {
    if (id < 0 || id >= kCrapsSlots) return 0;
    const int t = GetDiceCount();
    switch (id) {
    case CrapsBetID::passOdds: return point == 4 || point == 10 ? 2 : point == 5 || point == 9 ? 3 : 6;
    // Don't pass odds turn the pass odds ratio over: with the point on 4 they pay 1 to 2.
    case CrapsBetID::dontPassOdds: return point == 4 || point == 10 ? 1 : point == 5 || point == 9 ? 2 : 5;
    case CrapsBetID::horn: return t == 2 || t == 12 ? 30 : 15;
    case CrapsBetID::field: return t == 2 || t == 12 ? 2 : 1;
    default: return crapsBetsRatios[id].numerator;
    }
}

int CrapsState::GetDenominator(int id) const {
    // An id outside the table gives 0 over 1, so the ratio is worth nothing and still never
    // divides by zero.
    if (id < 0 || id >= kCrapsSlots) return 1;
    switch (id) {
    case CrapsBetID::passOdds: return point == 4 || point == 10 ? 1 : point == 5 || point == 9 ? 2 : 5;
    case CrapsBetID::dontPassOdds: return point == 4 || point == 10 ? 2 : point == 5 || point == 9 ? 3 : 6;
    case CrapsBetID::horn:
    case CrapsBetID::field: return 1;
    default: return crapsBetsRatios[id].denominator;
    }
}

// A computer player is judged by its AI id alone, a human by the bets on the table. A human with
// no bets down counts as a right bettor, because only don't pass, don't come and lay bets rule a
// seat out.
bool CrapsState::IsRightBettor(int seat) {
    CasinoPlayer* player = GetPlayer(seat);
    if (!player) return false;
    if (!player->IsHuman()) return player->GetAIID() != 21 && player->GetAIID() != 22;
    if (MadeThisBet(seat, CrapsBetID::dontPass) || MadeThisBet(seat, CrapsBetID::dontCome)) return false;
    for (int i = 0; i < 6; ++i)
        if (MadeThisBet(seat, CrapsBetID::lay4 + i)) return false;
    return true;
}

// Does nothing until a seven-out clears shooterChosen, so one shooter keeps the dice through
// naturals, craps and made points. A roller of -1 means that no seat holds the dice.
void CrapsState::SetNextPlayerToRollTheDice() {
    if (shooterChosen) return;
    rollCount = 0;
    if (UseAutoRoll()) {
        roller = -1;
        shooterChosen = 1;
        return;
    }
    static const int order[4] = {0, 3, 2, 1};
    int start = 0;
    // The search starts one place after the last shooter in the order 0, 3, 2, 1. If seat 3 shot
    // last, start is 2 and the seats are tried as 2, 1, 0, 3; after seat 1, start is 4 and the
    // remainder below wraps it to seat 0. A lastShooter that matches no seat starts at seat 0.
    for (int i = 0; i < 4; ++i)
        if (order[i] == lastShooter) start = i + 1;
    const int players = hooks_.NumPlayersInGame();
    int visited = 0;
    for (int k = 0; k < 4; ++k) {
        const int seat = order[(start + k) % 4];
        CasinoPlayer* player = GetPlayer(seat);
        if (!player || !hooks_.PlayerInGame(seat)) continue;
        bool chosen = false;
        if (player->IsHuman()) {
            const std::string text = FormatString("SID_CRAPS_ROLLDICE_FORMAT", player->GetName());
            chosen = hooks_.AskYesNo(text, "SID_CRAPS_PICKINGSHOOTER") == kMessageYes;
        } else {
            chosen = IsRightBettor(seat);
        }
        if (chosen) {
            roller = lastShooter = seat;
            shooterChosen = 1;
            return;
        }
        // Only occupied seats count as visited, so the search ends as soon as everyone in the game
        // has been passed over.
        if (++visited >= players) break;
    }
    // Nobody took the dice. The choice still counts as made, which keeps the human players from
    // being asked again before the next seven-out.
    roller = -1;
    shooterChosen = 1;
}

// ---- Winner tests ----

bool CrapsState::AnyPassLineWinner() {
    return AnyPlayerMadeThisBet(CrapsBetID::passLine) && (IsNatural() || HitPoint());
}
bool CrapsState::AnyDontPassWinner() {
    const int t = GetDiceCount();
    return AnyPlayerMadeThisBet(CrapsBetID::dontPass) && ((point == 0 && (t == 2 || t == 3)) || IsSevenOut());
}
bool CrapsState::AnyComeBetWinner() {
    const int t = GetDiceCount();
    return AnyPlayerMadeThisBet(CrapsBetID::come) && (t == 7 || t == 11);
}
bool CrapsState::AnyDontComeWinner() {
    const int t = GetDiceCount();
    return AnyPlayerMadeThisBet(CrapsBetID::dontCome) && (t == 2 || t == 3);
}
// Exactly one holder; AnyComeNumberWinners takes two or more, so the two are never true for the
// same roll.
bool CrapsState::AnyComeNumberWinner() {
    const int family = CrapsPointFamily(GetDiceCount());
    return family >= 0 && CountHolders(CrapsBetID::comePoint4 + family) == 1;
}
bool CrapsState::AnyComeNumberWinners() {
    const int family = CrapsPointFamily(GetDiceCount());
    return family >= 0 && CountHolders(CrapsBetID::comePoint4 + family) > 1;
}
bool CrapsState::AnyDontComeNumberWinner() {
    if (GetDiceCount() != 7) return false;
    int stakes = 0;
    // Holders are added over all six numbers, so one on 4 and one on 9 make 2 and belong to
    // AnyDontComeNumberWinners.
    for (int i = 0; i < 6; ++i) stakes += CountHolders(CrapsBetID::dontComePoint4 + i);
    return stakes == 1;
}
bool CrapsState::AnyDontComeNumberWinners() {
    if (GetDiceCount() != 7) return false;
    int stakes = 0;
    for (int i = 0; i < 6; ++i) stakes += CountHolders(CrapsBetID::dontComePoint4 + i);
    return stakes > 1;
}
bool CrapsState::AnyFieldWinner() { return WonFieldBet() && AnyPlayerMadeThisBet(CrapsBetID::field); }
bool CrapsState::AnyHardWayWinner() {
    const int t = GetDiceCount();
    // A 2 and a 12 are pairs too, but the index below would become -1 and 4, outside the four hard
    // way bets. Totals 4, 6, 8 and 10 give 0 to 3.
    if (!IsHardWay() || t < 4 || t > 10) return false;
    return AnyPlayerMadeThisBet(CrapsBetID::hard4 + (t - 4) / 2);
}
bool CrapsState::AnyCrapsWinner() {
    const int t = GetDiceCount();
    return (t == 2 || t == 3 || t == 12) && AnyPlayerMadeThisBet(CrapsBetID::anyCraps);
}
bool CrapsState::AnyCrapsTwoWinner() { return AnyPlayerMadeThisBet(CrapsBetID::two) && GetDiceCount() == 2; }
bool CrapsState::AnyCrapsThreeWinner() { return AnyPlayerMadeThisBet(CrapsBetID::three) && GetDiceCount() == 3; }
bool CrapsState::AnyCrapsTwelveWinner() { return AnyPlayerMadeThisBet(CrapsBetID::twelve) && GetDiceCount() == 12; }
bool CrapsState::AnyElevenWinner() { return AnyPlayerMadeThisBet(CrapsBetID::eleven) && GetDiceCount() == 11; }
bool CrapsState::AnyBigRedWinner() { return AnyPlayerMadeThisBet(CrapsBetID::anySeven) && GetDiceCount() == 7; }
bool CrapsState::AnyBigSixWinner() { return AnyPlayerMadeThisBet(CrapsBetID::big6) && GetDiceCount() == 6; }
bool CrapsState::AnyBigEightWinner() { return AnyPlayerMadeThisBet(CrapsBetID::big8) && GetDiceCount() == 8; }
bool CrapsState::AnyHornBetWinner() {
    if (!AnyPlayerMadeThisBet(CrapsBetID::horn)) return false;
    const int t = GetDiceCount();
    return t == 2 || t == 3 || t == 11 || t == 12;
}
bool CrapsState::AnyPlaceBetWinner() {
    if (point == 0 && !MakeAllBetsActive()) return false;
    const int family = CrapsPointFamily(GetDiceCount());
    return family >= 0 && AnyPlayerMadeThisBet(CrapsBetID::place4 + family);
}
bool CrapsState::AnyBuyBetWinner() {
    if (point == 0 && !MakeAllBetsActive()) return false;
    const int family = CrapsPointFamily(GetDiceCount());
    return family >= 0 && AnyPlayerMadeThisBet(CrapsBetID::buy4 + family);
}
bool CrapsState::AnyLayBetWinner() {
    if ((point == 0 && !MakeAllBetsActive()) || GetDiceCount() != 7) return false;
    for (int i = 0; i < 6; ++i)
        if (AnyPlayerMadeThisBet(CrapsBetID::lay4 + i)) return true;
    return false;
}
bool CrapsState::AnyRightNumberBets() {
    for (int i = 0; i < 6; ++i)
        if (AnyPlayerMadeThisBet(CrapsBetID::comePoint4 + i) || AnyPlayerMadeThisBet(CrapsBetID::place4 + i) ||
            AnyPlayerMadeThisBet(CrapsBetID::buy4 + i))
            return true;
    return false;
}
// Holds only if the seven-out hurts no come point, place or buy bet, so that the win belongs to
// the wrong bettors alone.
bool CrapsState::AnyWrongSevenWinner() {
    return IsSevenOut() && !AnyRightNumberBets() &&
           (AnyLayBetWinner() || AnyDontComeNumberWinner() || AnyDontComeNumberWinners());
}
bool CrapsState::AnyWrongTwoWinner() {
    // A pass line bet loses on this roll, so one on the table rules the answer out. The last test
    // can skip the dice because the total is already known to be 2.
    return point == 0 && GetDiceCount() == 2 && !AnyPlayerMadeThisBet(CrapsBetID::passLine) &&
           (AnyFieldWinner() || AnyCrapsWinner() || AnyHornBetWinner() || AnyPlayerMadeThisBet(CrapsBetID::two));
}
bool CrapsState::AnyWrongThreeWinner() {
    return point == 0 && GetDiceCount() == 3 && !AnyPlayerMadeThisBet(CrapsBetID::passLine) &&
           (AnyFieldWinner() || AnyCrapsWinner() || AnyHornBetWinner() || AnyPlayerMadeThisBet(CrapsBetID::three));
}
// Matches the kCrapsReturned case of ResolveBet: a come-out roll, bets not all working, and a
// total that is the odds' own number or 7.
bool CrapsState::AnyOddsReturned() {
    if (point != 0 || MakeAllBetsActive()) return false;
    const int t = GetDiceCount();
    for (int i = 0; i < 6; ++i) {
        const int n = CrapsPointNumber(i);
        if ((t == n || t == 7) &&
            (AnyPlayerMadeThisBet(CrapsBetID::comeOdds4 + i) || AnyPlayerMadeThisBet(CrapsBetID::dontComeOdds4 + i)))
            return true;
    }
    return false;
}

// ---- The point ----

void CrapsGame::TryToSetPoint() {
    CrapsState& s = state_;
    CrapsTableHooks& hooks = s.Hooks();
    const int t = s.GetDiceCount();
    // Read before anything below writes the point, because the test is true only while the point
    // is still 0.
    const bool newPoint = s.WasANewPointJustRolled();
    if (!newPoint) hooks.MovePuck(t);
    hooks.RemoveAreaHighlights();
    if (newPoint) {
        // At most one branch runs. With a point on, a total that is neither the point nor 7
        // matches none of them and leaves point, streak and lastOutcome as they were.
        s.point = t;
    } else if (s.IsNatural()) {
        ++s.shooterStreak;
        s.lastOutcome = 4;
    } else if (s.IsCraps()) {
        --s.shooterStreak;
        s.lastOutcome = 3;
    } else if (s.HitPoint()) {
        ++s.shooterStreak;
        s.lastOutcome = 1;
        s.point = 0;
    } else if (s.IsSevenOut()) {
        // The only outcome that gives up the dice: clearing shooterChosen lets
        // SetNextPlayerToRollTheDice search again. It is also the only one that advances a
        // tournament hand, so there a hand lasts as long as its shooter.
        s.lastOutcome = 2;
        s.shooterStreak = 0;
        s.shooterChosen = 0;
        s.point = 0;
        if (TheCasinoSeam().InATournament()) hooks.AdvanceTournamentHand();
    }
}
