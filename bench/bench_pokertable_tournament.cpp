// Poker tournaments beside a memcpy of one full 640x480 frame of 32-bit
// pixels in the same run: the history block's decode plus encode (should
// stay under one copy), and the save after a hand (the host's player file,
// then ".pok" and ".bak", each written atomically) reported in ms beside
// the 16.7 ms of a frame; and setting up the next round's opponents over
// the 33 character records (under one copy as well); resuming a saved
// game (its check, then the running state restored from the record) and one
// step of the lobby's hover (each under one copy).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino_shell_harness.h"
#include "casino/registry/GameRegistry.h"
#include "engine/core/zebEvent.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentRoom.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/tournament/PokerTournamentProgress.h"
#include "poker/tournament/PokerTournamentHistory.h"
#include "poker/tournament/PokerTournamentOpponents.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"

namespace {

void HistoryBlockDecodeEncode(benchmark::State& state) {
    std::vector<uint8_t> block(kPokerTournamentHistorySize), again(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(block.data());
    for (size_t i = 4; i < block.size(); i += 7) block[i] = static_cast<uint8_t>(i);
    auto decoded = std::make_unique<PokerTournamentSaveData>();
    for (auto _ : state) {
        DecodePokerTournamentSaveData(block.data(), *decoded);
        EncodePokerTournamentSaveData(*decoded, again.data());
        benchmark::DoNotOptimize(again.data());
        benchmark::ClobberMemory();
    }
}

// The host signed in with a player file, in the shell's user-data folder.
CasinoShellHarness& TheHistoryHarness() {
    static CasinoShellHarness* harness = [] {
        auto* h = new CasinoShellHarness;
        if (!SeatQuickCasinoHuman(*h, 0, "Kim", 5000).SaveAsNewPlayerFile(0) || !LoadPokerTournamentHistory()) {
            std::fprintf(stderr, "no player file to save the history beside\n");
            std::abort();
        }
        return h;
    }();
    return *harness;
}

void HistorySaveAfterAHand(benchmark::State& state) {
    TheHistoryHarness();
    for (auto _ : state) {
        PokerTournament_History().IncreaseHandsPlayed(0, false);
        if (!SavePokerTournamentSettings() || !SavePokerTournamentHistory()) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    state.SetLabel("frame 16.7 ms");
}

// Records as round 1 leaves them: six characters played the human's table
// and ended with spread banks.
void RoundOneOver(AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS],
                  int32_t (&seatRecord)[POKERTOURN_NUM_SEATS]) {
    int32_t banks[POKERTOURN_NUM_SEATS] = {};
    TournamentPreparePlayerRecords(1, records, seatRecord, banks);
    GetAIRoundAdvancement(1, 1000, 1000, 0, 4, records);
    int rows[POKERTOURN_NUM_RECORDS];
    const int count = PokerTournament_RoundRows(1, records, rows);
    for (int s = 0; s < count && s < 6; ++s) {
        seatRecord[s] = rows[s];
        banks[s] = 400 + 250 * s;
    }
    TournamentPreparePlayerRecords(2, records, seatRecord, banks);
}

// Round 2's opponents drawn and their banks simulated, from the same records each time.
void RoundAdvancement(benchmark::State& state) {
    TheRandomGenerator().Seed(11);
    AITournamentPlayerRecord start[POKERTOURN_NUM_RECORDS];
    int32_t seatRecord[POKERTOURN_NUM_SEATS];
    RoundOneOver(start, seatRecord);
    AITournamentPlayerRecord records[POKERTOURN_NUM_RECORDS];
    for (auto _ : state) {
        std::copy(std::begin(start), std::end(start), records);
        GetAIRoundAdvancement(2, 2100, 1000, 0, 4, records);
        benchmark::DoNotOptimize(records);
        benchmark::ClobberMemory();
    }
}

// A saved game as the table writes it: six computer seats and the human.
PokerTournamentDetails ASavedGame() {
    PokerTournamentDetails d;
    d.gameInProgress = d.buyInLevel = 1;
    d.gameRules = 0;
    d.currentRound = 2;
    d.stakesMultiplier = 1;
    d.tournamentHand = 20;
    for (int r = 0; r < 3; ++r) d.roundHand[r] = r == 1 ? 6 : 1;
    for (int s = 0; s < 7; ++s) {
        PokerTournamentSeatRecord& seat = d.seats[s];
        std::snprintf(seat.name, sizeof seat.name, "Seat %d", s);
        seat.bank = 1000 + 100 * s;
        seat.shellPlayer = s == 5 ? 0 : s < 5 ? s + 1 : s;
        seat.playerType = s == 5 ? POKERTOURN_SEAT_HUMAN : POKERTOURN_SEAT_COMPUTER;
        seat.characterRow = d.seatCharacterRow[s] = s == 5 ? -1 : 3 * s;
        seat.primaryStrategy = s % 8;
        seat.secondaryStrategy = s % 4;
        d.winOrder[s] = -1;
    }
    return d;
}

void SavedGameResume(benchmark::State& state) {
    const PokerTournamentDetails saved = ASavedGame();
    PokerTournamentProgress progress;
    for (auto _ : state) {
        if (!PokerTournament_IsSoundSavedGame(saved, nullptr)) {
            state.SkipWithError("the saved game was refused");
            break;
        }
        PokerTournament_RestoreProgress(saved, progress);
        benchmark::DoNotOptimize(progress);
        benchmark::ClobberMemory();
    }
}

// The pointer from one chip to the next and off them all, a step a move.
void LobbyHoverStep(benchmark::State& state) {
    CasinoShellHarness& h = TheHistoryHarness();
    h.Shell().Registry().Replace(11, std::make_unique<PokerRoomInterface>());
    h.EnterRoom(PokerTournamentRoom::kRoomNumber);
    h.RunTicks(2);
    if (!pokerTournamentRoom) {
        state.SkipWithError("no lobby");
        return;
    }
    const int points[3][2] = {{112, 134}, {250, 134}, {40, 210}};
    int k = 0;
    for (auto _ : state) {
        zebEvent e{};
        e.type = kEventMouseMove;
        e.x = points[k][0];
        e.y = points[k][1];
        pokerTournamentRoom->HandleEvent(e);
        k = (k + 1) % 3;
        benchmark::ClobberMemory();
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(SavedGameResume)->UseRealTime();
BENCHMARK(LobbyHoverStep)->UseRealTime();
BENCHMARK(HistoryBlockDecodeEncode)->UseRealTime();
BENCHMARK(RoundAdvancement)->UseRealTime();
BENCHMARK(HistorySaveAfterAHand)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"HistoryBlockDecodeEncode", "FullFrameMemcpy", 1},
                          {"RoundAdvancement", "FullFrameMemcpy", 1},
                          {"SavedGameResume", "FullFrameMemcpy", 1},
                          {"LobbyHoverStep", "FullFrameMemcpy", 1}});
}
