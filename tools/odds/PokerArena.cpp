// The arena runs the real poker room headless, as the poker tests do: the
// casino shell on the built pack with a fake clock, the hand driver pressing
// Deal and checking every hand.

#include "PokerArena.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "HoldemArenaPlay.h"
#include "casino/registry/GameRegistry.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {

constexpr int kDefaultDecks = 80;
constexpr int kTableMinimum = 5;
constexpr int kStartingDollars = 1000;
constexpr PokerArenaBot kBots[] = {PokerArenaBot::Fold, PokerArenaBot::Call, PokerArenaBot::Raise,
                                   PokerArenaBot::Random, PokerArenaBot::Equity};

CasinoHarnessOptions HarnessOptions(int seed) {
    CasinoHarnessOptions o;
    o.seed = seed;
    return o;
}

// The host and seven computer players at the $5 table.
struct ArenaCasino {
    explicit ArenaCasino(int seed)
        : h(HarnessOptions(seed)), driver([this](int ticks) { Pass(ticks); }) {
        h.Shell().Registry().Replace(HoldemArenaPlay::kPokerGame, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", kStartingDollars).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), kStartingDollars);
        h.Shell().state.tableMinimum = kTableMinimum;
        ThePokerHandEvents().decide = [this](int seat) {
            auto it = seatChoice.find(seat);
            return it != seatChoice.end() && it->second ? it->second() : -1;
        };
    }
    ~ArenaCasino() { ThePokerHandEvents().decide = nullptr; }

    void Pass(int ticks) {
        if (ticks > 1) h.clock.SetMicroseconds(h.clock.Microseconds() + static_cast<uint64_t>(ticks - 1) * 1000000 / 60);
        h.RunTicks(1);
    }

    CasinoShellHarness h;
    PokerHandDriver driver;
    std::map<int, std::function<int()>> seatChoice;
};

}  // namespace

int RunPokerArena(const OddsOptions& options, int master, int ruleSet) {
    const int decks = options.rounds > 0 ? static_cast<int>(options.rounds) : kDefaultDecks;
    ArenaCasino casino(options.seed);
    HoldemArenaPlay play(casino.h, casino.driver, casino.seatChoice);
    play.ruleSet = ruleSet;
    const int seats = options.seats > 0 ? options.seats : HoldemArenaPlay::kSeatCount;
    for (PokerArenaBot bot : kBots) {
        const std::string name = std::string("ai-vs-") + PokerArenaBotName(bot);
        if (!options.Wants(name) || !HoldemArenaPlay::BotPlays(master, bot)) continue;
        const HoldemArenaRun run = play.Run(master, bot, decks, options.seed, options.trace, seats);
        for (const std::string& line : run.trace) std::printf("%s\n", line.c_str());
        if (!run.failure.empty()) {
            std::fprintf(stderr, "poker: %s: %s\n", name.c_str(), run.failure.c_str());
            return 1;
        }
        PrintOddsLine(name.c_str(), run.meanPercent, run.standardErrorPercent, false);
        std::fflush(stdout);
    }
    return 0;
}
