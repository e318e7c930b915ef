// Every way out of a round, at every moment of it, against the round
// watched to its end. Each row plays one game's scripted round from the
// lobby; at each of its moments the run is ended each way (the Games
// menu's Casino Lobby and Yes, File > Exit and Yes, the script's quit,
// TERM, INT, HUP, and a kill at that very tick), a second start applies
// whatever the first left pending, and the bank plus the money set aside
// is read from the profile. Once the round is decided every way ends with
// the watched round's bank; before, the signals and the kill give the
// stake back and the confirmed ways lose exactly the stake the question
// names. The rows' moments come from each game's own walk; the full sweep
// of every moment runs with CASINO_EXIT_SWEEP=all
// (tools/exit-sweep.sh); the test set runs each row's first moments.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "casino/money/CasinoSettings.h"
#include "exit_matrix_rows.h"
#include "program_child.h"
#include "program_support.h"

namespace {

enum class Way { Leave, FileExit, Quit, Term, Int, Hup, Kill };
constexpr Way kWays[] = {Way::Leave, Way::FileExit, Way::Quit, Way::Term, Way::Int, Way::Hup, Way::Kill};

const char* WayName(Way w) {
    switch (w) {
    case Way::Leave: return "leave";
    case Way::FileExit: return "file-exit";
    case Way::Quit: return "quit";
    case Way::Term: return "TERM";
    case Way::Int: return "INT";
    case Way::Hup: return "HUP";
    case Way::Kill: return "KILL";
    }
    return "?";
}

bool Involuntary(Way w) { return w == Way::Term || w == Way::Int || w == Way::Hup || w == Way::Kill; }

// The steps that end a run at `tick` the given way. The confirmed ways
// answer the question with Yes (with nothing at stake nothing is asked and
// the key does nothing); the script's own quit follows later in case the
// way leaves the run going.
std::vector<ExitStep> WayOut(Way way, int tick, int fileExitY) {
    switch (way) {
    case Way::Leave:
        return {{tick, "click 52 466"}, {tick + 8, "click 78 44"}, {tick + 16, "key y"}, {tick + 24, "move 630 470"},
                {tick + 240, "quit"}};
    case Way::FileExit:
        return {{tick, "click 10 465"}, {tick + 8, "click 20 " + std::to_string(fileExitY)}, {tick + 16, "key y"},
                {tick + 240, "quit"}};
    case Way::Quit: return {{tick, "quit"}};
    case Way::Term: return {{tick, "signal TERM"}};
    case Way::Int: return {{tick, "signal INT"}};
    case Way::Hup: return {{tick, "signal HUP"}};
    case Way::Kill: return {{tick, "signal KILL"}};
    }
    return {};
}

std::string ScriptText(std::vector<ExitStep> steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const ExitStep& a, const ExitStep& b) { return a.tick < b.tick; });
    std::string s = FirstRunSignInScript();
    for (const ExitStep& step : steps) s += "at " + std::to_string(step.tick) + " " + step.what + "\n";
    return s;
}

// The row's round up to (not including) `tick`, then `tail`.
std::vector<ExitStep> RoundUntil(const ExitRow& row, int tick, const std::vector<ExitStep>& tail) {
    std::vector<ExitStep> steps;
    for (const ExitStep& step : row.round)
        if (step.tick < tick) steps.push_back(step);
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
}

int32_t BigEndian(const std::string& bytes, size_t at) {
    return static_cast<int32_t>(uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
                                uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3])));
}

// Bank plus the money set aside for a tournament, in cents; -1 when the
// profile cannot be read.
int64_t MoneyInProfile(const std::string& path) {
    const std::string bytes = ReadTestFile(path);
    const size_t aside = kPlayerFileCasinoBlock + CasinoSettingsOffset::swissBankAccount;
    if (bytes.size() < aside + 8) return -1;
    return int64_t{BigEndian(bytes, kPlayerFileCasinoBlock)} * 100 + BigEndian(bytes, kPlayerFileCasinoBlock + 4) +
           int64_t{BigEndian(bytes, aside)} * 100 + BigEndian(bytes, aside + 4);
}

// One run of the row's round ended at `tick` the way given (none: watched
// to the row's end), then a second start; the money in the profile after it.
int64_t MoneyAfter(const ExitRow& row, const std::vector<ExitStep>& steps, const std::string& name) {
    ProgramFolders folders;
    if (!row.casinoIni.empty())
        WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n" + row.casinoIni);
    ChildProgram first(folders, name);
    const std::vector<std::string> seed = {"--seed", std::to_string(row.seed)};
    const pid_t child = first.Start(ScriptText(steps), seed);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -2;
    ChildProgram second(folders, name + "-again");
    if (second.RunToItsEnd("at 30 quit\n") != 0) return -3;
    return MoneyInProfile(folders.dir.Path("user/user0.log"));
}

struct Outcome {
    const ExitRow* row;
    const ExitMoment* moment;  // null: the round watched to its end
    Way way;
    int64_t money = 0;
};

// Runs every job on a few threads: each is a program of its own.
void RunAll(std::vector<Outcome>& jobs) {
    std::atomic<size_t> next{0};
    const unsigned threads = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                Outcome& o = jobs[i];
                const std::string name = std::string(o.row->game) + "-" + std::to_string(i);
                if (!o.moment)
                    o.money = MoneyAfter(*o.row, RoundUntil(*o.row, o.row->watchedTick, {{o.row->watchedTick, "quit"}}),
                                         name);
                else
                    o.money = MoneyAfter(*o.row,
                                         RoundUntil(*o.row, o.moment->tick, WayOut(o.way, o.moment->tick, o.row->fileExitY)),
                                         name);
            }
        });
    for (std::thread& t : pool) t.join();
}

bool FullSweep() {
    const char* sweep = std::getenv("CASINO_EXIT_SWEEP");
    return sweep && std::string(sweep) == "all";
}

void CheckRow(const ExitRow& row) {
    std::vector<Outcome> jobs = {{&row, nullptr, Way::Quit}};
    const size_t moments = FullSweep() ? row.moments.size() : std::min<size_t>(row.moments.size(), row.testedMoments);
    // The first moment every way; in the test set the later ones each kind
    // of way once (a confirmed leave, the script's quit, a signal, a kill).
    for (size_t m = 0; m < moments; ++m)
        for (Way way : kWays)
            if (m == 0 || FullSweep() || way == Way::Leave || way == Way::Quit || way == Way::Term || way == Way::Kill)
                jobs.push_back({&row, &row.moments[m], way});
    RunAll(jobs);
    const int64_t watched = jobs[0].money;
    // The whole table, for a reader of a failure.
    std::string table = std::string(row.game) + ": watched " + std::to_string(watched);
    for (size_t i = 1; i < jobs.size(); ++i)
        table += std::string("\n  ") + jobs[i].moment->name + " @" + std::to_string(jobs[i].moment->tick) + " " +
                 WayName(jobs[i].way) + ": " + std::to_string(jobs[i].money);
    SCOPED_TRACE(table);
    ASSERT_GT(watched, 0) << row.game << ": the watched round's profile";
    for (size_t i = 1; i < jobs.size(); ++i) {
        const Outcome& o = jobs[i];
        SCOPED_TRACE(std::string(row.game) + " at " + o.moment->name + " (tick " + std::to_string(o.moment->tick) +
                     "), " + WayName(o.way));
        if (o.moment->decided) {
            EXPECT_EQ(o.money, watched) << "the round was decided";
            continue;
        }
        // Undecided: the signals and the kill give the stake back, the
        // confirmed ways lose the named stake; what is decided is paid.
        const int64_t givenBack = row.bankBeforeCents + o.moment->decidedNet;
        if (o.moment->stakeCents >= 0) {
            EXPECT_EQ(o.money, Involuntary(o.way) ? givenBack : givenBack - o.moment->stakeCents) << "watched " << watched;
        }
    }
    // Every way of a kind agrees with the others at the same moment.
    for (size_t i = 1; i < jobs.size(); ++i)
        for (size_t j = i + 1; j < jobs.size(); ++j) {
            const Outcome &a = jobs[i], &b = jobs[j];
            if (a.moment != b.moment || Involuntary(a.way) != Involuntary(b.way)) continue;
            EXPECT_EQ(a.money, b.money) << row.game << " at " << a.moment->name << ": " << WayName(a.way) << " and "
                                        << WayName(b.way);
        }
}

class ExitMatrixSlow : public ::testing::TestWithParam<ExitRow> {};

}  // namespace

// A row prints as its game's name.
void PrintTo(const ExitRow& row, std::ostream* os) { *os << row.game; }

namespace {

TEST_P(ExitMatrixSlow, EveryWayOutPaysWhatTheRoundDecided) { CheckRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Games, ExitMatrixSlow, ::testing::ValuesIn(ExitMatrixRows()),
                         [](const ::testing::TestParamInfo<ExitRow>& info) { return std::string(info.param.game); });

}  // namespace
