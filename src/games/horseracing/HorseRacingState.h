#pragma once
// The horse-racing model: each race's odds, the race card, how fast each
// horse runs its next step, and what each bet pays at the finish. It
// draws through random() and talks to the screen only through its hooks,
// so the odds program runs races without a window.

#include <cstdint>
#include <string>

constexpr int kHorseCount = 5;

enum HorseBetType { kHorseBetNone = -1, kHorseBetWin = 0, kHorseBetPlace = 1, kHorseBetShow = 2 };

struct HorseOdds {
    int32_t num = 0;
    int32_t den = 1;
};

struct HorseRecord {
    int32_t stake = 0;   // booked from the card when it is accepted
    int32_t payout = 0;  // what the booked stake wins; the stake is not returned
    int32_t betType = kHorseBetNone;
    int32_t steps = 0;  // running steps this race: the horse's progress
    HorseOdds odds[3];  // win, place, show
    int32_t speedRange = 0;
    int32_t place = -1;  // 0 for the winner
    int32_t lengthsBehind = -1;
    int32_t burst = 0;  // steps left of a spurt or a slow-down
    int32_t speedingUp = 0;
    int32_t lastSpeed = 4;  // the speed a burst keeps
};

// What the model asks of the room around it; the defaults do nothing.
class HorseRacingHooks {
public:
    virtual ~HorseRacingHooks() = default;
    virtual void AnnouncerShutUp() {}
    virtual void AnnouncerSpeedingUp(int horse) {}
    // A horse's chosen type or stake changed: its card payout is stale.
    virtual void PayoutChanged(int horse) {}
};

enum class RaceCardVerdict { Accepted, NoBets, OverBank, Incomplete };

struct RaceCardResult {
    RaceCardVerdict verdict = RaceCardVerdict::NoBets;
    const char* message = nullptr;  // the message box's text key, null when accepted
    const char* title = nullptr;
    int total = 0;  // the stakes booked, to charge once
};

// A stake box's text as whole dollars: digits only, at most four of them;
// anything else is 0.
int ParseHorseStake(const std::string& text);
// Whether a stake box holding text takes the typed character: no leading
// zero, and nothing beyond 1000 (1000 only as 100 followed by 0).
bool HorseStakeAcceptsKey(const std::string& text, char key);

class HorseRacingState {
public:
    explicit HorseRacingState(HorseRacingHooks* hooks = nullptr);

    void SetHooks(HorseRacingHooks* hooks) { hooks_ = hooks; }

    // Fresh horse records, new odds, an empty card open for betting.
    void NewCard();
    void SetHorseOdds();
    // Before the start: nobody placed, no photo, one race in ten a surge.
    void SetupForRace();

    const HorseRecord& Horse(int horse) const { return horses_[Clamp(horse)]; }
    HorseRecord& MutableHorse(int horse) { return horses_[Clamp(horse)]; }

    // The race card.
    const std::string& StakeText(int horse) const { return stakeText_[Clamp(horse)]; }
    void SetStakeText(int horse, const std::string& text);
    int GetCurBetOnHorse(int horse) const;
    // The card's total; 0 once the card has been booked.
    int GetTotalBet() const;
    void SetBetType(int horse, int type);
    // A bet-type choice on the card: a stake of "1" becomes "2".
    void ChooseBetType(int horse, int type);
    // Leaving a box: "1" becomes "2"; with emptyZero, "0" becomes empty.
    // True when the text changed.
    bool TidyStakeText(int horse, bool emptyZero);
    void ClearBets();
    // Some stake typed for a horse with no bet type.
    bool StakeLacksType() const;
    // The payout the card shows for horse's typed stake and chosen type.
    int CardPayout(int horse) const;
    int GetOddsNumBetOn(int horse) const;
    int GetOddsDenBetOn(int horse) const;
    RaceCardResult RaceCardSubmitted(int bankDollars);
    // Records the typed stake and what it wins at its chosen type.
    void BookHorse(int horse);
    bool IsBooked() const { return booked_; }

    // The race.
    int GetLeader() const;
    int GetLegsBehind(int horse) const;
    int GetAlteredHorseSpeed(int horse);
    // Paid when the horse has a bet type at least its place.
    int GetFinalPayout(int horse) const;
    int SumOfFinalPayouts() const;

    int preGame = 0;
    int finishCount = -1;
    int photoFinish = 0;
    int photoPosition[kHorseCount] = {-1, -1, -1, -1, -1};
    int surgeAnnounced = 0;
    // Mirrored by the race stepper: the track view and each horse's cel.
    int trackView = -1;
    int runningCel[kHorseCount] = {0, 0, 0, 0, 0};

private:
    static int Clamp(int horse) { return horse < 0 ? 0 : horse >= kHorseCount ? kHorseCount - 1 : horse; }
    void PlaceAndShowOdds(HorseRecord& h, int win);
    void OrderAgainstOthers(int horse);

    HorseRacingHooks* hooks_;
    HorseRecord horses_[kHorseCount];
    std::string stakeText_[kHorseCount];
    bool booked_ = false;
};
