// odds GAME [--rounds N] [--seed S] [--rules NAME] [--bet BET]...: the
// return of each bet of a game (or of the bets named), computed by the
// game's own code.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "OddsGame.h"

namespace {
OddsOptions theOddsOptions;

std::map<std::string, OddsFunction>& Games() {
    static std::map<std::string, OddsFunction> games;
    return games;
}

int Usage() {
    std::fprintf(stderr, "usage: odds GAME [--rounds N] [--seed S] [--rules NAME] [--bet BET]...\n"
                 "       odds poker --equity CARDS [--board CARDS] [--opponents N] [--rules NAME]\n"
                 "       odds poker [--rules NAME] [--seats N] [--trace]\n"
                 "games:");
    for (const auto& [name, run] : Games()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}
}  // namespace

OddsGameRegistration::OddsGameRegistration(const char* name, OddsFunction run) { Games()[name] = run; }

void PrintOddsLine(const char* bet, double returnPercent, double standardErrorPercent, bool exact) {
    if (!theOddsOptions.Wants(bet)) return;
    std::printf("%s\t%.4f\t%.4f\t%s\n", bet, returnPercent, standardErrorPercent, exact ? "exact" : "sim");
}

void PrintOddsLineWithHits(const char* bet, double returnPercent, double standardErrorPercent, bool exact,
                           double hitPercent) {
    if (!theOddsOptions.Wants(bet)) return;
    std::printf("%s\t%.4f\t%.4f\t%s\t%.4f\n", bet, returnPercent, standardErrorPercent, exact ? "exact" : "sim",
                hitPercent);
}

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const auto game = Games().find(argv[1]);
    if (game == Games().end()) return Usage();
    OddsOptions& options = theOddsOptions;
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        char* end = nullptr;
        if (!std::strcmp(argv[i], "--rounds") && hasValue) {
            options.rounds = std::strtol(argv[++i], &end, 10);
            if (*end || options.rounds <= 0) return Usage();
        } else if (!std::strcmp(argv[i], "--seed") && hasValue) {
            options.seed = static_cast<int>(std::strtol(argv[++i], &end, 10));
            if (*end) return Usage();
        } else if (!std::strcmp(argv[i], "--rules") && hasValue) {
            options.rules = argv[++i];
        } else if (!std::strcmp(argv[i], "--bet") && hasValue) {
            options.bets.push_back(argv[++i]);
        } else if (!std::strcmp(argv[i], "--equity") && hasValue) {
            options.equity = argv[++i];
        } else if (!std::strcmp(argv[i], "--board") && hasValue) {
            options.board = argv[++i];
        } else if (!std::strcmp(argv[i], "--opponents") && hasValue) {
            const long opponents = std::strtol(argv[++i], &end, 10);
            if (*end || opponents < 1 || opponents > 9) return Usage();
            options.opponents = static_cast<int>(opponents);
        } else if (!std::strcmp(argv[i], "--seats") && hasValue) {
            const long seats = std::strtol(argv[++i], &end, 10);
            if (*end || seats < 2 || seats > 8) return Usage();
            options.seats = static_cast<int>(seats);
        } else if (!std::strcmp(argv[i], "--trace")) {
            options.trace = true;
        } else {
            return Usage();
        }
    }
    return game->second(options);
}
