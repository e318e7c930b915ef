// The generator's step runner: the same pack from one process or several,
// in either order; a failing step, a dying worker or a resource made twice
// stops the run; a worker's part survives the trip and a damaged one is
// refused.

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "mkresources/core/StepRunner.h"

namespace {

// A few steps of different sizes and kinds; each resource's bytes come from
// its step and number only.
std::vector<Step> SmallSteps() {
    std::vector<Step> steps;
    for (int s = 0; s < 7; ++s) {
        steps.push_back({"step " + std::to_string(s), [s](Pack& p, FontLibrary&) {
                             for (int r = 0; r < s; ++r) {
                                 std::vector<uint8_t> bytes(static_cast<size_t>(r * 1000 + s));
                                 for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + s);
                                 const auto kind = static_cast<Pack::Kind>((s + r) % 4);
                                 p.Add(kind, kind == Pack::Kind::Loose ? "" : "part" + std::to_string(s) + ".prf",
                                       kResTEX, 100 * s + r - 300, std::move(bytes));
                             }
                         }});
    }
    return steps;
}

std::vector<std::string> Listing(const Pack& pack) {
    std::vector<std::string> out;
    for (const Pack::Entry& e : pack.Entries()) {
        uint64_t sum = 0;
        for (uint8_t b : e.bytes) sum = sum * 31 + b;
        out.push_back(std::to_string(static_cast<int>(e.kind)) + " " + e.file + " " + LooseName(e.type, e.number) +
                      " " + std::to_string(e.bytes.size()) + " " + std::to_string(sum));
    }
    return out;
}

}  // namespace

TEST(StepRunner, GivesTheSamePackForAnyNumberOfWorkersAndEitherOrder) {
    const std::vector<Step> steps = SmallSteps();
    Pack serial;
    RunSteps(steps, "/nonexistent", StepOptions{}, serial);
    ASSERT_EQ(serial.Entries().size(), 21u);
    struct Case {
        int jobs;
        bool backwards;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{12, false}}) {
        SCOPED_TRACE("jobs " + std::to_string(c.jobs) + (c.backwards ? " backwards" : ""));
        Pack pack;
        StepOptions options;
        options.jobs = c.jobs;
        options.backwards = c.backwards;
        RunSteps(steps, "/nonexistent", options, pack);
        EXPECT_EQ(Listing(pack), Listing(serial));
    }
}

// A library that keeps state between calls (the speech synthesiser does)
// must not make a step's bytes depend on the steps run before it.
TEST(StepRunner, AStepNeverSeesStateAnotherStepLeftBehind) {
    static int leftBehind = 0;
    std::vector<Step> steps;
    for (int s = 0; s < 4; ++s)
        steps.push_back({"keeps state", [s](Pack& p, FontLibrary&) {
                             ++leftBehind;
                             p.Add(Pack::Kind::Loose, "", kResTEX, s, {static_cast<uint8_t>(leftBehind)});
                         }});
    for (const bool backwards : {false, true}) {
        Pack pack;
        StepOptions options;
        options.backwards = backwards;
        RunSteps(steps, "/nonexistent", options, pack);
        ASSERT_EQ(pack.Entries().size(), 4u);
        for (const Pack::Entry& e : pack.Entries()) EXPECT_EQ(e.bytes, std::vector<uint8_t>{1});
    }
    EXPECT_EQ(leftBehind, 0);  // nor does the caller's process
}

TEST(StepRunner, StopsWhenAStepFailsAWorkerDiesOrAResourceIsMadeTwice) {
    const auto run = [](std::vector<Step> steps, int jobs) {
        Pack pack;
        StepOptions options;
        options.jobs = jobs;
        RunSteps(steps, "/nonexistent", options, pack);
    };
    const Step fails{"fails", [](Pack&, FontLibrary&) { throw std::runtime_error("no paint left"); }};
    const Step dies{"dies", [](Pack&, FontLibrary&) { raise(SIGKILL); }};
    const Step again{"again", [](Pack& p, FontLibrary&) { p.Add(Pack::Kind::Loose, "", kResTEX, -200, {1}); }};
    for (int jobs : {1, 3}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        std::vector<Step> steps = SmallSteps();
        steps.insert(steps.begin() + 2, fails);
        EXPECT_THROW(run(steps, jobs), std::runtime_error);
        steps = SmallSteps();
        steps.push_back(again);  // step 1 made -200 already
        EXPECT_THROW(run(steps, jobs), std::runtime_error);
    }
    std::vector<Step> steps = SmallSteps();
    steps.insert(steps.begin() + 4, dies);
    EXPECT_THROW(run(steps, 2), std::runtime_error);
}

TEST(StepRunner, PartSurvivesTheTripAndADamagedOneIsRefused) {
    Pack part;
    part.Add(Pack::Kind::Stream, "music", kResOGG, 7, {1, 2, 3});
    part.Add(Pack::Kind::Loose, "", kResTEX, -2147483647 - 1, {});
    part.Add(Pack::Kind::Zip, "a.zip", kResTXT, 2147483647, std::vector<uint8_t>(70000, 0xab));
    const std::vector<uint8_t> bytes = SerialisePart(part);
    Pack back;
    AddPart(bytes, back);
    EXPECT_EQ(Listing(back), Listing(part));

    // Cut anywhere, a byte too many, a kind out of range, not a part at all.
    for (size_t keep : {size_t{0}, size_t{5}, size_t{8}, size_t{20}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE("kept " + std::to_string(keep));
        Pack p;
        EXPECT_THROW(AddPart(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(keep)), p),
                     std::runtime_error);
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    std::vector<uint8_t> badKind = bytes;
    badKind[16] = 9;  // the first resource's kind
    std::vector<uint8_t> notPart = bytes;
    notPart[0] = 'X';
    for (const auto& damaged : {longer, badKind, notPart}) {
        Pack p;
        EXPECT_THROW(AddPart(damaged, p), std::runtime_error);
    }
}
