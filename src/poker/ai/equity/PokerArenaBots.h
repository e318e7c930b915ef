#pragma once
// The arena's simple opponents for the computer players. Each answers an
// action code (PokerHandAct: 0 fold, 1 check, 2 bet, 3 call, 4 raise) from
// what the seat faces; the table then holds a raise to its raise-war rule.

#include <cstdint>
#include <string>

enum class PokerArenaBot { Fold, Call, Raise, Random, Equity };

// "fold", "call", "raise", "random", "equity"; and back.
bool ParsePokerArenaBot(const std::string& name, PokerArenaBot& bot);
const char* PokerArenaBotName(PokerArenaBot bot);

struct PokerBotSituation {
    int64_t toCall = 0;     // chips a call costs; 0: a check is free
    int64_t pot = 0;        // chips in the pot before this action
    bool canRaise = false;  // a bet (nothing to call) or a raise is allowed
    int playersIn = 2;      // seats still in the hand, this one too
    double equity = 0;      // this seat's share of the pot, 0-1 (the equity bot)
};

// How far above an even share (1 / players) the equity bot wants to be
// before it bets or raises.
inline constexpr double kPokerEquityBotMargin = 0.1;

// `draw(n)`: a draw 0..n-1 for the random bot.
template <typename Draw>
int PokerArenaBotDecision(PokerArenaBot bot, const PokerBotSituation& s, Draw&& draw);

// The decision without the random bot's draw (it then calls or checks).
int PokerArenaBotDecision(PokerArenaBot bot, const PokerBotSituation& s, int randomDraw);
// The random bot's number of choices under `s`, for its draw.
int PokerRandomBotChoices(const PokerBotSituation& s);

template <typename Draw>
int PokerArenaBotDecision(PokerArenaBot bot, const PokerBotSituation& s, Draw&& draw) {
    const int drawn = bot == PokerArenaBot::Random ? draw(PokerRandomBotChoices(s)) : 0;
    return PokerArenaBotDecision(bot, s, drawn);
}
