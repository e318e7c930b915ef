/*
 * Holds the rules of one race card, from the odds to the payouts. NewCard draws the odds, the
 * stake and type setters fill the card, and RaceCardSubmitted checks it and freezes each horse's
 * stake and payout in its record. SetupForRace readies the running values, GetAlteredHorseSpeed
 * gives a horse its speed for each step, and GetFinalPayout sets the finishing place against the
 * bet. Until booking the stakes live as text, and the bets and card payouts are worked out from it
 * on each call.
 */
#include "games/horseracing/HorseRacingState.h"

#include <utility>

#include "engine/core/zebGlue.h"

// Empty text, more than four characters or any non-digit gives 0, so 0 means both no stake and an
// unusable one.
int ParseHorseStake(const std::string& text) {
    if (text.empty() || text.size() > 4) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Judges the key as if added at the end of the text. A leading zero is refused, 100 can grow only
// to 1000, and anything above 100 takes no more digits, so typing reaches at most 1000: 99 may
// become 999, but 101 stays.
bool HorseStakeAcceptsKey(const std::string& text, char key) {
    if (key < '0' || key > '9') return false;
    const int current = ParseHorseStake(text);
    if (key == '0' && current == 0) return false;
    if (current > 100) return false;
    if (current == 100) return key == '0';
    return text.size() < 4;
}

HorseRacingState::HorseRacingState(HorseRacingHooks* hooks) : hooks_(hooks) {}

void HorseRacingState::NewCard() {
    for (HorseRecord& h : horses_) h = HorseRecord{};
    for (std::string& text : stakeText_) text.clear();
    surgeAnnounced = 0;
    booked_ = false;
    SetHorseOdds();
    preGame = 1;
}

// Derives place and show from the win odds so that win pays more than place and place more than
// show. With win 10 and a draw of 1, place is 10 - 1 - 2 = 7; draws of 6 and 1 then give show 5. A
// place of 2 always brings a show of 3/2.
void HorseRacingState::PlaceAndShowOdds(HorseRecord& h, int win) {
    HorseOdds& place = h.odds[kHorseBetPlace];
    HorseOdds& show = h.odds[kHorseBetShow];
    place = HorseOdds{0, 1};
    show = HorseOdds{0, 1};
    auto longShow = [&](int spread) {
        if (place.num == 2) return;
        show.num = random(place.num) - random(spread);
        if (show.num <= 1) show.num = 2;
    };
    if (win == 3) {
        place.num = 2;
    } else if (win == 4 || win == 5) {
        place.num = random(2) + 2;
        show.num = random(2) + 2;
        if (show.num == 3) show.den = 2;
    } else if (win <= 10) {
        place.num = win - random(3) - 2;
        longShow(3);
    } else if (win <= 14) {
        place.num = win - random(5) - 2;
        longShow(4);
    } else {
        place.num = win - random(8) - 2;
        longShow(5);
    }
    if (place.num == 2) show = HorseOdds{3, 2};
}

// When this horse has the longer odds at one bet, the next bet is compared too: if it is shorter
// there, the two numerators are swapped. With places 4 against 6, this horse takes 6 and the other
// 4. Equal odds above 2 may lower the other horse's. Win odds are compared but not changed.
void HorseRacingState::OrderAgainstOthers(int horse) {
    HorseRecord& h = horses_[horse];
    for (int other = 0; other < kHorseCount; ++other) {
        if (other == horse) continue;
        HorseRecord& o = horses_[other];
        // Only numerators are moved, so both odds must be over 1; swapping 3/2 with 5/1 would
        // leave 5/2 and 3/1.
        auto whole = [&](int t) { return h.odds[t].den == 1 && o.odds[t].den == 1; };
        int t = 0;
        while (t <= 2) {
            if (h.odds[t].num > o.odds[t].num && whole(t)) {
                if (t == 2) break;
                ++t;
                if (h.odds[t].num < o.odds[t].num && whole(t)) {
                    std::swap(h.odds[t].num, o.odds[t].num);
                } else if (h.odds[t].num == o.odds[t].num && whole(t) && h.odds[t].num > 2) {
                    if (o.odds[t].num == 3)
                        o.odds[t].num = 2;
                    else
                        o.odds[t].num -= random(3);
                }
            } else {
                ++t;
            }
        }
    }
}

void HorseRacingState::SetHorseOdds() {
    // Base plus draw gives win odds of 3, 3-6, 4-8, 7-11 and 7-19 by round, each round going to a
    // random horse.
    static const int bases[kHorseCount] = {3, 3, 4, 7, 7};
    static const int spreads[kHorseCount] = {1, 4, 5, 5, 13};
    // Win odds of 0 mark a horse not yet drawn. Without this reset the search for a free horse
    // below would never end on a second card.
    for (HorseRecord& h : horses_)
        for (HorseOdds& o : h.odds) o = HorseOdds{0, 1};
    for (int round = 0; round < kHorseCount; ++round) {
        int horse = random(kHorseCount);
        while (horses_[horse].odds[kHorseBetWin].num != 0) horse = random(kHorseCount);
        const int win = bases[round] + random(spreads[round]);
        horses_[horse].odds[kHorseBetWin] = HorseOdds{win, 1};
        PlaceAndShowOdds(horses_[horse], win);
        OrderAgainstOthers(horse);
    }
    for (HorseRecord& h : horses_)
        for (HorseOdds& o : h.odds)
            if (o.num == o.den) o = HorseOdds{1, 1};
}

void HorseRacingState::SetupForRace() {
    finishCount = -1;
    trackView = -1;
    photoFinish = 0;
    for (int h = 0; h < kHorseCount; ++h) {
        photoPosition[h] = -1;
        runningCel[h] = 0;
    }
    // About one race in ten has a surging horse. An earlier flag is not cleared here; NewCard
    // replaces the records.
    if (random(10) == 0) horses_[random(kHorseCount)].speedingUp = 1;
}

void HorseRacingState::SetStakeText(int horse, const std::string& text) {
    stakeText_[Clamp(horse)] = text;
    if (hooks_) hooks_->PayoutChanged(Clamp(horse));
}

int HorseRacingState::GetCurBetOnHorse(int horse) const { return ParseHorseStake(stakeText_[Clamp(horse)]); }

int HorseRacingState::GetTotalBet() const {
    // A booked card counts as no open bet, so its stakes are not totalled twice.
    if (booked_) return 0;
    int total = 0;
    for (int h = 0; h < kHorseCount; ++h) total += GetCurBetOnHorse(h);
    return total;
}

void HorseRacingState::SetBetType(int horse, int type) {
    horses_[Clamp(horse)].betType = type >= kHorseBetWin && type <= kHorseBetShow ? type : kHorseBetNone;
    if (hooks_) hooks_->PayoutChanged(Clamp(horse));
}

void HorseRacingState::ChooseBetType(int horse, int type) {
    horse = Clamp(horse);
    if (horses_[horse].betType == type) return;
    // The stake is raised before SetBetType, so its single PayoutChanged call already finds the
    // new amount.
    if (stakeText_[horse] == "1") stakeText_[horse] = "2";
    SetBetType(horse, type);
}

// Returns true when the text changed. No PayoutChanged is sent from here, so a caller showing the
// payout has to act on the result.
bool HorseRacingState::TidyStakeText(int horse, bool emptyZero) {
    std::string& text = stakeText_[Clamp(horse)];
    if (text == "1") {
        text = "2";
        return true;
    }
    if (emptyZero && !text.empty() && ParseHorseStake(text) == 0) {
        text.clear();
        return true;
    }
    return false;
}

void HorseRacingState::ClearBets() {
    for (int h = 0; h < kHorseCount; ++h) {
        horses_[h].stake = 0;
        // Cleared before SetBetType, whose hook call may read the stake.
        stakeText_[h].clear();
        SetBetType(h, kHorseBetNone);
    }
}

bool HorseRacingState::StakeLacksType() const {
    for (int h = 0; h < kHorseCount; ++h)
        if (GetCurBetOnHorse(h) > 0 && horses_[h].betType == kHorseBetNone) return true;
    return false;
}

int HorseRacingState::GetOddsNumBetOn(int horse) const {
    const HorseRecord& h = horses_[Clamp(horse)];
    return h.betType >= 0 ? h.odds[h.betType].num : 0;
}

int HorseRacingState::GetOddsDenBetOn(int horse) const {
    const HorseRecord& h = horses_[Clamp(horse)];
    // Falls back to 1 so that CardPayout never divides by zero.
    return h.betType >= 0 && h.odds[h.betType].den > 0 ? h.odds[h.betType].den : 1;
}

int HorseRacingState::CardPayout(int horse) const {
    if (horses_[Clamp(horse)].betType < 0) return 0;
    // Multiplying before dividing keeps the half in 3/2: a stake of 5 gives 15 / 2 = 7 in whole
    // dollars, where dividing first would give 5.
    return GetOddsNumBetOn(horse) * GetCurBetOnHorse(horse) / GetOddsDenBetOn(horse);
}

// The stakes are tidied before the total is taken, so a 1 raised to 2 is what the bank is tested
// against; a bank equal to the total passes. Horses are booked only after every check, so a
// refusal books nothing, though the texts may have been tidied. The total is kept in the result
// because GetTotalBet returns 0 once booked.
RaceCardResult HorseRacingState::RaceCardSubmitted(int bankDollars) {
    RaceCardResult result;
    if (booked_) return result;
    for (int h = 0; h < kHorseCount; ++h) {
        if (stakeText_[h].empty()) continue;
        if (GetCurBetOnHorse(h) == 0)
            stakeText_[h].clear();
        else
            TidyStakeText(h, false);
    }
    result.total = GetTotalBet();
    if (result.total == 0) {
        result.message = "SID_HORSERACING_MUSTPLACEBET";
        result.title = "SID_HORSERACING_NOBETSMADE";
        return result;
    }
    if (bankDollars < result.total) {
        result.verdict = RaceCardVerdict::OverBank;
        result.message = "SID_CASINO_NOTENOUGHMONEYTOPLACEBET";
        result.title = "SID_CASINO_BANKEXCEEDED";
        return result;
    }
    if (StakeLacksType()) {
        result.verdict = RaceCardVerdict::Incomplete;
        result.message = "SID_HORSERACING_CHOOSEWINPLACEORSHOW";
        result.title = "SID_HORSERACING_INCOMPLETETICKET";
        return result;
    }
    for (int h = 0; h < kHorseCount; ++h) BookHorse(h);
    result.verdict = RaceCardVerdict::Accepted;
    booked_ = true;
    preGame = 0;
    return result;
}

// Fixes the stake and payout as numbers, so later changes to the text or bet type do not alter the
// amount.
void HorseRacingState::BookHorse(int horse) {
    HorseRecord& h = horses_[Clamp(horse)];
    h.stake = GetCurBetOnHorse(horse);
    h.payout = h.stake > 0 ? CardPayout(horse) : 0;
}

// On a tie the lowest horse number leads.
int HorseRacingState::GetLeader() const {
    int leader = 0;
    for (int h = 1; h < kHorseCount; ++h)
        if (horses_[h].steps > horses_[leader].steps) leader = h;
    return leader;
}

int HorseRacingState::GetLegsBehind(int horse) const {
    return horses_[GetLeader()].steps - horses_[Clamp(horse)].steps;
}

// Call once per step, since each call advances the horse's step count. The result is 4 for a surge
// and otherwise 8 to 20. Outside the special cases the win odds set the width of the draw: in view
// 1, odds of 3 give 11 to 13.
int HorseRacingState::GetAlteredHorseSpeed(int horse) {
    horse = Clamp(horse);
    HorseRecord& h = horses_[horse];
    h.speedRange = h.odds[kHorseBetWin].num;
    ++h.steps;
    const bool leading = GetLeader() == horse;
    const bool farBehind = GetLegsBehind(horse) > 5;
    if (trackView == 2 && leading) h.speedRange = random(5);
    if (trackView > 0 && farBehind) h.speedRange = random(5);

    int speed;
    if (trackView == 0) {
        bool anyPast = false;
        for (int cel : runningCel) anyPast = anyPast || cel > 34;
        // Until some horse passes cel 34 all draw 12 to 16 whatever their odds; after that the
        // odds widen the draw.
        speed = anyPast ? random(h.speedRange) + 12 : random(5) + 12;
    } else if (trackView == 1) {
        // A running burst repeats the last speed and skips every draw. One begun in view 1 carries
        // on into view 2.
        if (h.burst > 0) {
            --h.burst;
            return h.lastSpeed;
        }
        // The flag stays set, so the burst is renewed when its 20 steps run out and the surge
        // lasts through view 1. The announcer is told once per card, and silenced first so that
        // the new call is not the one cut off.
        if (h.speedingUp) {
            h.burst = 20;
            h.lastSpeed = 4;
            if (!surgeAnnounced) {
                surgeAnnounced = 1;
                if (hooks_) {
                    hooks_->AnnouncerShutUp();
                    hooks_->AnnouncerSpeedingUp(horse);
                }
            }
            return 4;
        }
        if (random(2) != 0 && !leading) {
            speed = random(3) + 9;
            h.burst = random(5) + 10;
        } else {
            if (leading && random(2) != 0) h.speedRange = random(10) + 6;
            speed = random(h.speedRange) + 11;
        }
    } else if (trackView == 2) {
        if (h.burst > 0) {
            --h.burst;
            return h.lastSpeed;
        }
        if (random(2) != 0 && farBehind) {
            speed = random(3) + 9;
            h.burst = random(5) + 5;
        } else {
            speed = random(h.speedRange) + 9;
        }
    } else {
        h.lastSpeed = 8;
        return 8;
    }
    // Long odds can overshoot: 19 in view 1 may draw 29, which is replaced by 10 to 15.
    if (speed > 20) speed = random(6) + 10;
    h.lastSpeed = speed;
    return speed;
}

// Places count from 0 and a bet covers its own place and better: a horse with place 1 pays bet
// types 1 and 2 but not 0. A negative place or type pays nothing.
int HorseRacingState::GetFinalPayout(int horse) const {
    const HorseRecord& h = horses_[Clamp(horse)];
    if (h.place < 0 || h.betType < 0 || h.betType < h.place) return 0;
    return h.payout;
}

int HorseRacingState::SumOfFinalPayouts() const {
    int sum = 0;
    for (int h = 0; h < kHorseCount; ++h) sum += GetFinalPayout(h);
    return sum;
}
