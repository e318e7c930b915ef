#include "games/craps/CrapsOdds.h"

#include <cmath>
#include <functional>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsState.h"
#include "platform/base/DebugLog.h"
#include "shell/PlayerShellHooks.h"

namespace {

constexpr int kOddsPointStates[7] = {0, 4, 5, 6, 8, 9, 10};
constexpr int kOddsBank = 1000000;
// A come bet's round runs with the table's point on, so its odds always work.
constexpr int kOddsComeTablePoint = 4;

int OddsStateIndex(int point) {
    for (int i = 0; i < 7; ++i)
        if (kOddsPointStates[i] == point) return i;
    return -1;
}

// Just enough of a product for one computer player with a bank.
class OddsProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
};

// One bet's round: what goes on the table at a point state, and which kind
// decides the round.
struct OddsBet {
    std::string name;
    int decidingID;
    // Puts the round's stakes down for a table whose point is already set.
    std::function<void(CrapsState&, CasinoPlayer&)> place;
    bool comeOutTwelvePushes = false;
    // Come family: the state is where the bet stands (its box, or the number
    // it travelled to), not the table's point; `place` puts it in the box.
    bool travels = false;
    int oddsFirstID = 0;  // come odds laid at their most once it travelled
};

bool OddsDecides(const OddsBet& bet, int id) {
    if (!bet.travels) return id == bet.decidingID;
    if (bet.decidingID == CrapsBetID::come) return id == CrapsBetID::come || IsComePointBet(id);
    return id == CrapsBetID::dontCome || IsDontComePointBet(id);
}

// Stakes through the table's own AddToBet with the player's selection.
void OddsStake(CrapsState& state, CasinoPlayer& player, int id, int dollars) {
    player.SetBetToBePlaced(Money{dollars, 0});
    Money none{0, 0};
    state.GetBetFromID(id)->AddToBet(none, 0, true);
}

// One table set up at a point state with the round's stakes down.
struct OddsTable {
    OddsTable(const OddsBet& bet, int point, int freeOddsChoice) : state(hooks) {
        seam.minBet = 5;
        seam.maxBet = 1000;
        SetCasinoSeam(&seam);
        player.Init(0, PLAYER_AI);
        player.SetName("Odds");
        seam.seats = {&player};
        seam.curPlayer = &player;
        player.GetCasinoSettings().SetBank(Money{kOddsBank, 0});
        state.Init();
        state.SetFreeOdds(freeOddsChoice);
        state.SetCurPlayerIndex(0, false);
        state.point = bet.travels ? kOddsComeTablePoint : point;
        bet.place(state, player);
        if (bet.travels && point) {
            // The bet reaches its number by rolling it.
            hooks.ini["CrapsDie0"] = point / 2;
            hooks.ini["CrapsDie1"] = point - point / 2;
            state.SetupDieValues();
            CrapsGame(state).TravelComeBets();
            if (bet.oddsFirstID) {
                const int oddsID = bet.oddsFirstID + CrapsPointFamily(point);
                OddsStake(state, player, oddsID, state.GetMaxOdds(0, state.GetIndexOfBetFromID(oddsID)));
            }
        }
        debit = Money{kOddsBank, 0} - player.GetBank();
    }
    ~OddsTable() { SetCasinoSeam(nullptr); }

    NullCasinoSeam seam;
    RecordingCrapsTableHooks hooks;
    CasinoPlayer player;
    CrapsState state;
    Money debit{0, 0};
};

double OddsCents(Money m) { return static_cast<double>(m.Cents()); }

// Solves a x = b for a 7 x 7 system by elimination with pivoting.
void OddsSolve(double a[7][7], double b[7], double x[7]) {
    for (int c = 0; c < 7; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 7; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        for (int k = 0; k < 7; ++k) std::swap(a[c][k], a[pivot][k]);
        std::swap(b[c], b[pivot]);
        for (int r = 0; r < 7; ++r) {
            if (r == c || a[r][c] == 0) continue;
            const double f = a[r][c] / a[c][c];
            for (int k = 0; k < 7; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int i = 0; i < 7; ++i) x[i] = b[i] / a[i][i];
}

double OddsReturnPercent(const OddsBet& bet, int freeOddsChoice) {
    // V: what comes back from a state on, less what is staked from then on;
    // U: what is staked from then on. Both with the state's stakes down.
    double av[7][7] = {}, au[7][7] = {}, bv[7] = {}, bu[7] = {};
    double debitAt[7] = {};
    for (int s = 0; s < 7; ++s) debitAt[s] = OddsCents(OddsTable(bet, kOddsPointStates[s], freeOddsChoice).debit);
    for (int s = 0; s < 7; ++s) {
        av[s][s] = au[s][s] = 1;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                OddsTable t(bet, kOddsPointStates[s], freeOddsChoice);
                t.hooks.ini["CrapsDie0"] = a;
                t.hooks.ini["CrapsDie1"] = b;
                t.state.SetupDieValues();
                const Money before = t.player.GetBank();
                Money keptUp{0, 0};  // a won place bet stays up: still the player's
                bool decided = false;
                for (int slot = kCrapsSlots - 1; slot >= 0; --slot) {
                    CrapsBet* spot = t.state.GetBet(slot);
                    if (!spot->HasStake(0)) continue;
                    const int code = t.state.ResolveBet(spot->GetID());
                    spot->Payout(0, code);
                    if (IsPlaceBet(spot->GetID()) && spot->result == kCrapsWin) keptUp = keptUp + spot->GetStake(0);
                    if (OddsDecides(bet, spot->GetID()) && code != kCrapsNoDecision) decided = true;
                }
                double back = OddsCents(t.player.GetBank() - before + keptUp);
                if (bet.comeOutTwelvePushes && s == 0 && a + b == 12) {
                    decided = true;
                    back += debitAt[s];
                }
                const double p = 1.0 / 36;
                if (decided) {
                    bv[s] += p * back;
                    continue;
                }
                OSAssert(back == 0);
                int next = 0;
                if (bet.travels) {
                    CrapsGame(t.state).TravelComeBets();
                    next = t.state.GetBetFromID(bet.decidingID)->HasStake(0)
                               ? s
                               : OddsStateIndex(s ? kOddsPointStates[s] : a + b);
                } else {
                    CrapsGame(t.state).TryToSetPoint();
                    next = OddsStateIndex(t.state.point);
                }
                const double topUp = debitAt[next] - debitAt[s];
                av[s][next] -= p;
                au[s][next] -= p;
                bv[s] -= p * topUp;
                bu[s] += p * topUp;
            }
    }
    double v[7], u[7];
    OddsSolve(av, bv, v);
    OddsSolve(au, bu, u);
    const double net = v[0] - debitAt[0];
    const double staked = debitAt[0] + u[0];
    return 100.0 * net / staked;
}

std::vector<OddsBet> OddsBets() {
    using namespace CrapsBetID;
    std::vector<OddsBet> bets;
    auto simple = [&](const char* name, int id, int dollars) {
        bets.push_back({name, id, [id, dollars](CrapsState& s, CasinoPlayer& p) { OddsStake(s, p, id, dollars); }});
    };
    simple("pass", passLine, 10);
    simple("dont-pass", dontPass, 10);
    bets.back().comeOutTwelvePushes = true;
    // The flat bet goes down on the come-out, the most odds the table allows
    // once a point is on.
    bets.push_back({"pass-odds", passLine, [](CrapsState& s, CasinoPlayer& p) {
                        const int point = s.point;
                        s.point = 0;
                        OddsStake(s, p, passLine, 10);
                        s.point = point;
                        if (point) OddsStake(s, p, passOdds, s.GetMaxOdds(0, s.GetIndexOfBetFromID(passOdds)));
                    }});
    // Come bets go in the box with the point on and travel on a number.
    simple("come", come, 10);
    bets.back().travels = true;
    simple("dont-come", dontCome, 10);
    bets.back().travels = true;
    bets.back().comeOutTwelvePushes = true;
    simple("come-odds", come, 10);
    bets.back().travels = true;
    bets.back().oddsFirstID = comeOdds4;
    const char* numbers[6] = {"4", "5", "6", "8", "9", "10"};
    for (int i = 0; i < 6; ++i) simple(("place-" + std::string(numbers[i])).c_str(), place4 + i, i == 2 || i == 3 ? 6 : 5);
    // A computer player's stake is not rounded: $5 on the 6.
    bets.push_back({"place-6-at-5", place4 + 2, [](CrapsState& s, CasinoPlayer& p) {
                        p.SetBetToBePlaced(Money{5, 0});
                        Money five{5, 0};
                        s.GetBetFromID(place4 + 2)->CasinoBet::AddToBet(five, 0, true);
                    }});
    for (int i = 0; i < 6; ++i) simple(("buy-" + std::string(numbers[i])).c_str(), buy4 + i, 20);
    const int layStakes[6] = {40, 30, 24, 24, 30, 40};
    for (int i = 0; i < 6; ++i) simple(("lay-" + std::string(numbers[i])).c_str(), lay4 + i, layStakes[i]);
    simple("field", field, 10);
    simple("big-6", big6, 5);
    simple("big-8", big8, 5);
    for (int i = 0; i < 4; ++i) simple(("hard-" + std::to_string(4 + 2 * i)).c_str(), hard4 + i, 5);
    simple("two", two, 5);
    simple("three", three, 5);
    simple("eleven", eleven, 5);
    simple("twelve", twelve, 5);
    simple("any-seven", anySeven, 5);
    simple("any-craps", anyCraps, 5);
    simple("horn", horn, 8);
    return bets;
}

}  // namespace

std::vector<CrapsOddsLine> ComputeCrapsOdds() {
    OddsProduct product;
    SetPlayerShellHooks(&product);
    std::vector<CrapsOddsLine> lines;
    for (const OddsBet& bet : OddsBets()) {
        if (bet.name == "pass-odds" || bet.name == "come-odds") {
            const char* multiples[5] = {"1x", "2x", "3x", "5x", "10x"};
            for (int choice = 0; choice < 5; ++choice)
                lines.push_back({bet.name + "-" + multiples[choice], OddsReturnPercent(bet, choice)});
        } else {
            lines.push_back({bet.name, OddsReturnPercent(bet, 1)});
        }
    }
    SetPlayerShellHooks(nullptr);
    return lines;
}
