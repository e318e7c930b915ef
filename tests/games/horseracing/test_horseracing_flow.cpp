/*
 * Drives HorseRaceFlow through a fake room that records sounds, lines and bank changes. A watched
 * race keeps a fixed order: NewCard, stakes and bet types, SubmitCard, StartRace, Go, RaceTick
 * until raceOver, EndRace, PayStandings. The tests check which sounds start on the way and that
 * the bank moves by exactly the stakes booked and the payouts returned. Tests that run races seed
 * the game's shared random generator first, so their results repeat. The last test holds the
 * card's rules against the numbers printed in the guide and the help page.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/zebGlue.h"
#include "games/horseracing/HorseRaceFlow.h"
#include "platform/base/OSRandom.h"
#include "support/guide_text.h"

namespace {

// One object serves both hook interfaces but keeps PlaySound calls in started and PlayLine calls
// in lines, which is how a test tells who rang the bell. Set flow before an announcer reaches its
// start line, because StartRace calls through it; tests without an announcer leave it null.
struct FakeRaceRoom : HorseRaceFlowHooks, HorseAnnouncerHooks {
    bool announcer = false;
    long bank = 1000;
    std::vector<int> started, cueing, lines;
    std::set<int> playing;
    HorseRaceFlow* flow = nullptr;
    bool UseAnnouncer() const override { return announcer; }
    void AddToBankAndNet(int dollars) override { bank += dollars; }
    void PlaySound(int sound, bool loop, bool cue) override {
        started.push_back(sound);
        // A sound started without loop stays out of playing, so the size of the set counts loops
        // alone.
        if (loop) playing.insert(sound);
        if (cue) cueing.push_back(sound);
    }
    void PlayLine(int sound, HorseVoiceSlot, bool, bool) override { lines.push_back(sound); }
    void StopLines() override {}
    void StartRace() override { flow->Go(); }
    bool IsSoundPlaying(int sound) const override { return playing.count(sound) != 0; }
    void StopSound(int sound) override { playing.erase(sound); }
};

// Runs state 3 until the finish; the loops are dropped now and then, as a
// sound device may, and must come back.
HorseRaceTick RunToFinish(HorseRaceFlow& flow, FakeRaceRoom& room, int& now, bool dropLoops) {
    HorseRaceTick tick;
    // The cap ends a race that would not finish; raceOver is then still false, and the callers
    // assert on it.
    for (int i = 0; i < 20000 && !tick.raceOver; ++i) {
        // The drop comes before the tick, so the check below demands that the same RaceTick
        // restarts both loops. With now starting at 0, the first drop is on the 500th pass.
        if (dropLoops && now % 500 == 499) room.playing.clear();
        ++now;
        tick = flow.RaceTick();
        if (flow.RingStage() == 0) {
            EXPECT_EQ(2u, room.playing.size()) << now;
        }
    }
    return tick;
}

TEST(HorseRaceFlowSounds, TheBellRingsOnlyWithoutTheAnnouncerAndLoopsRunToTheFinish) {
    for (bool withAnnouncer : {false, true}) {
        TheRandomGenerator().Seed(21);
        HorseRacingState state;
        FakeRaceRoom room;
        room.announcer = withAnnouncer;
        HorseAnnouncer announcer(room);
        HorseRaceFlow flow(state, room, &announcer);
        room.flow = &flow;
        state.NewCard();
        int now = 0;
        flow.StartRace();
        // The race waits for its call: the call sound's end, or the
        // announcer's start line after the call and the in-gate line.
        for (int i = 0; i < 14; ++i) EXPECT_FALSE(flow.RaceTick().showPositions);
        EXPECT_EQ(0, state.Horse(0).steps + state.Horse(1).steps + state.Horse(2).steps);
        // With an announcer the call goes out as a line, so PlaySound must not have been used yet.
        EXPECT_TRUE(room.started.empty() || !withAnnouncer);
        if (withAnnouncer) {
            EXPECT_TRUE(room.cueing.empty());
            EXPECT_TRUE(announcer.Talking());
            announcer.SoundEnded();  // the 15 ticks before the call
            announcer.SoundEnded();  // the call
            EXPECT_FALSE(flow.Running());
            // This path has no Go call of its own: the announcer starts the race through the
            // room's StartRace hook.
            announcer.SoundEnded();  // the in-gate line: the bell and the start
            EXPECT_EQ(kHorseCallSound, room.lines.at(0));
            EXPECT_EQ(kHorseBellSound, room.lines.at(2));
        } else {
            EXPECT_EQ(std::vector<int>{kHorseCallSound}, room.cueing);
            EXPECT_TRUE(room.lines.empty());
            // Forgets the call sound, so the list compared below holds just what follows Go.
            room.started.clear();
            flow.Go();  // the call sound ended
        }
        ASSERT_TRUE(flow.Running());
        flow.RaceTick();
        flow.RaceTick();
        const std::vector<int> first = withAnnouncer ? std::vector<int>{kHorseRaceLoopA, kHorseRaceLoopB}
                                                 : std::vector<int>{kHorseBellSound, kHorseRaceLoopA, kHorseRaceLoopB};
        EXPECT_EQ(first, room.started) << withAnnouncer;
        ASSERT_TRUE(RunToFinish(flow, room, now, true).raceOver);
        // Reaching the finish leaves both loops sounding; it is EndRace that stops them.
        EXPECT_EQ(2u, room.playing.size());
        int bells = 0;
        for (int s : room.started) bells += s == kHorseBellSound;
        EXPECT_EQ(withAnnouncer ? 0 : 1, bells);
        EXPECT_GT(room.started.size(), first.size());  // the dropped loops came back
        EXPECT_EQ(state.photoFinish != 0, flow.EndRace());
        EXPECT_TRUE(room.playing.empty());
    }
}

TEST(HorseRaceFlowMoney, StakesLeaveOnceAndPayoutsComeInOnce) {
    TheRandomGenerator().Seed(5);
    HorseRacingState state;
    FakeRaceRoom room;
    HorseRaceFlow flow(state, room);
    state.NewCard();
    // Backing all five horses to show brings a payout whatever order they finish in, and 5 x 10
    // takes the bank from 1000 to 950.
    for (int h = 0; h < kHorseCount; ++h) {
        state.SetStakeText(h, "10");
        state.SetBetType(h, kHorseBetShow);
    }
    ASSERT_EQ(RaceCardVerdict::Accepted, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
    EXPECT_EQ(950, room.bank);
    // Booking used up the stakes, so submitting again finds no bets and must leave the bank alone.
    EXPECT_EQ(RaceCardVerdict::NoBets, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
    EXPECT_EQ(950, room.bank);
    int now = 0;
    flow.StartRace();
    flow.Go();
    ASSERT_TRUE(RunToFinish(flow, room, now, false).raceOver);
    flow.EndRace();
    const int paid = flow.PayStandings();
    EXPECT_GT(paid, 0);  // three horses show
    EXPECT_EQ(950 + paid, room.bank);
    EXPECT_EQ(0, flow.PayStandings());  // the standings set up again pay nothing more
    EXPECT_EQ(950 + paid, room.bank);
}

TEST(HorseRaceFlowMoney, AThousandScriptedRacesKeepMoneyWhole) {
    TheRandomGenerator().Seed(77);
    OSRandom script(1234);  // the player's choices, apart from the race's draws
    HorseRacingState state;
    FakeRaceRoom room;
    room.bank = 100000;
    const long start = room.bank;
    // A second set of books, kept from what SubmitCard and PayStandings return, to compare with
    // the bank that the hook changes.
    long staked = 0, payouts = 0;
    HorseRaceFlow flow(state, room);
    state.NewCard();
    for (int race = 0; race < 1000; ++race) {
        for (int h = 0; h < kHorseCount; ++h) {
            const int stake = static_cast<int>(script.GetRandom(4u)) * 7;
            state.SetStakeText(h, stake ? std::to_string(stake) : "");
            state.SetBetType(h, static_cast<int>(script.GetRandom(3u)));
        }
        const RaceCardResult card = flow.SubmitCard(static_cast<int>(room.bank));
        // The one refusal allowed is a card without bets: the race is skipped and the next pass
        // enters new stakes on the same card. The starting bank must therefore outlast all the
        // races.
        if (card.verdict != RaceCardVerdict::Accepted) {
            ASSERT_EQ(RaceCardVerdict::NoBets, card.verdict);
            continue;
        }
        staked += card.total;
        flow.StartRace();
        flow.Go();
        HorseRaceTick tick;
        while (!tick.raceOver) tick = flow.RaceTick();
        flow.EndRace();
        payouts += flow.PayStandings();
        flow.NewRace();
        // Checked after each booked race, so a failure names the race where the books part. A
        // first race with 42 staked and 60 paid must leave 100000 - 42 + 60 = 100018.
        ASSERT_EQ(start - staked + payouts, room.bank) << race;
    }
    EXPECT_GT(staked, 0);
    EXPECT_GT(payouts, 0);
}

// A booked race is decided when the card is accepted: watched to the end,
// finished unseen from any tick or never started, it pays what the flow
// said at booking, though the game's generator is drawn from meanwhile (the
// announcer's calls, the screen).
TEST(HorseRaceFlowMoney, ABookedRacePaysTheSameHoweverItEnds) {
    struct Bet {
        int horse, stake, type;
    };
    // The stakes add up to the 100 taken off in the bank check below; horse 2 carries no bet.
    const Bet card[] = {{0, 40, kHorseBetWin}, {1, 30, kHorseBetPlace}, {3, 20, kHorseBetShow}, {4, 10, kHorseBetWin}};
    // Race ticks watched before leaving; -1 leaves before the gate.
    const int leaveAfter[] = {-1, 0, 1, 120, 700, 1300, 1700, 1900};
    // state and room are declared before flow because members are built in that order and flow is
    // constructed from them.
    struct Race {
        HorseRacingState state;
        FakeRaceRoom room;
        HorseRaceFlow flow{state, room};
        int decided = 0;
        explicit Race(int seed, const Bet* bets, size_t count) {
            // Seeding comes before NewCard, so two Race objects with one seed get the same odds as
            // well as the same race.
            TheRandomGenerator().Seed(seed);
            state.NewCard();
            for (size_t i = 0; i < count; ++i) {
                state.SetStakeText(bets[i].horse, std::to_string(bets[i].stake));
                state.SetBetType(bets[i].horse, bets[i].type);
            }
            EXPECT_EQ(RaceCardVerdict::Accepted, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
            // Read before the race is paid, because DecidedPayout is 0 after PayStandings.
            decided = flow.DecidedPayout();
        }
        // One pass of state 3 with the draws the rest of the room makes.
        HorseRaceTick Tick() {
            const HorseRaceTick tick = flow.RaceTick();
            // These draws move the shared generator on between ticks; a race that still drew from
            // it after booking would drift away from decided.
            if (tick.showPositions) random(2);
            random(5);
            return tick;
        }
    };
    std::set<int> payouts;
    for (int seed : {2, 5, 21, 77, 90}) {
        SCOPED_TRACE(seed);
        Race watched(seed, card, std::size(card));
        watched.flow.StartRace();
        watched.flow.Go();
        HorseRaceTick tick;
        for (int i = 0; i < 20000 && !tick.raceOver; ++i) tick = watched.Tick();
        ASSERT_TRUE(tick.raceOver);
        watched.flow.EndRace();
        const int paid = watched.flow.PayStandings();
        EXPECT_EQ(watched.decided, paid);
        EXPECT_EQ(0, watched.flow.DecidedPayout());
        payouts.insert(paid);
        for (int ticks : leaveAfter) {
            SCOPED_TRACE(ticks);
            Race left(seed, card, std::size(card));
            EXPECT_EQ(left.decided, paid);
            if (ticks >= 0) {
                left.flow.StartRace();
                left.flow.Go();
                for (int i = 0; i < ticks; ++i) left.Tick();
            }
            random(3);
            // FinishUnseen replaces EndRace and PayStandings here: it returns the payout and also
            // banks it.
            EXPECT_EQ(paid, left.flow.FinishUnseen());
            EXPECT_EQ(1000 - 100 + paid, left.room.bank);
        }
    }
    // Without this, a flow that paid one fixed amount for every seed would pass the checks above.
    EXPECT_GT(payouts.size(), 2u);  // the seeds run different races
}

}  // namespace

namespace {

// What the players' guide and the help page print of the card and its
// pays: a winner pays its odds times the stake (their example, whole
// dollars), the stake leaves the bank when the card is booked and does not
// come back, and the stakes the card takes.
TEST(HorseRaceGuide, ThePrintedPaysAndStakesAreTheCards) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Horse racing");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "horses");
    // Each pattern captures odds numerator, denominator, stake and payout, in that order. If the
    // printed wording changes, the size check stops the test before a missing capture is read.
    const std::vector<std::string> examples[] = {
        guide_text::Captures(guide, R"(A bet that comes in pays its odds times the stake \((\d+)-(\d+) on \$(\d+) is )"
                                    R"(\$(\d+)\) and the stake is not returned)"),
        guide_text::Captures(help, R"(A bet that comes in pays its odds times the stake \((\d+)-(\d+) on \$(\d+) )"
                                   R"(pays \$(\d+)\), and the stake is not returned)"),
    };
    for (const std::vector<std::string>& example : examples) {
        ASSERT_EQ(4u, example.size());
        HorseRacingState state;
        FakeRaceRoom room;
        HorseRaceFlow flow(state, room);
        state.NewCard();
        // The printed odds replace the drawn ones before booking. Odds of 5-2 on $10, for
        // instance, pay 10 * 5 / 2 = 25, so the bank goes from 1000 to 990 and then 1015.
        state.MutableHorse(2).odds[kHorseBetWin] = HorseOdds{std::stoi(example[0]), std::stoi(example[1])};
        state.SetStakeText(2, example[2]);
        state.SetBetType(2, kHorseBetWin);
        ASSERT_EQ(RaceCardVerdict::Accepted, flow.SubmitCard(static_cast<int>(room.bank)).verdict);
        EXPECT_EQ(1000 - std::stoi(example[2]), room.bank);
        // No race is run: place 0 is first, so horse 2 is made the winner by hand.
        state.MutableHorse(2).place = 0;
        EXPECT_EQ(std::stoi(example[3]), flow.PayStandings());
        EXPECT_EQ(1000 - std::stoi(example[2]) + std::stoi(example[3]), room.bank);  // the stake stays gone
    }

    // The captures are the smallest stake, the largest, a typed stake and what it becomes.
    const std::vector<std::string> stakes =
        guide_text::Captures(guide, R"(from \$(\d+) to \$([\d,]+), a stake of (\d+) becomes (\d+))");
    ASSERT_EQ(4u, stakes.size());
    EXPECT_EQ(guide_text::Captures(help, R"(\(\$(\d+) to \$([\d,]+)\))"),
              (std::vector<std::string>{stakes[0], stakes[1]}));
    const std::string most = std::to_string(static_cast<int>(guide_text::Number(stakes[1])));
    std::string typed;
    // Keys are judged one at a time against the text so far, so each prefix must be accepted: for
    // 1000 that is 1, 10, 100, 1000.
    for (char c : most) {
        ASSERT_TRUE(HorseStakeAcceptsKey(typed, c)) << typed << c;
        typed += c;
    }
    for (char c = '0'; c <= '9'; ++c) EXPECT_FALSE(HorseStakeAcceptsKey(typed, c)) << typed << c;
    // One more in the last place is refused too: with 1000, the text 100 must refuse a 1.
    EXPECT_FALSE(HorseStakeAcceptsKey(most.substr(0, most.size() - 1), static_cast<char>(most.back() + 1)));
    HorseRacingState state;
    state.NewCard();
    state.SetStakeText(0, stakes[2]);
    state.ChooseBetType(0, kHorseBetPlace);
    EXPECT_EQ(stakes[3], state.StakeText(0));
    EXPECT_EQ(stakes[0], stakes[3]);  // the smallest stake

    // Indexed by the number itself, hence the empty entry for 0; the table has to reach
    // kHorseCount.
    const char* const counts[] = {"", "one", "two", "three", "four", "five", "six", "seven"};
    EXPECT_EQ(guide_text::Capture(guide, R"(Each of the (\w+) horses)"), counts[kHorseCount]);
    std::string inHelp = guide_text::Capture(help, R"((\w+) horses run each race)");
    // The help page may print the word with a capital. The cast is needed because tolower is
    // undefined for negative char values other than EOF.
    for (char& c : inHelp) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(inHelp, counts[kHorseCount]);
}

}  // namespace
