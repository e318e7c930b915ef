/*
 * Maps what a seat faces to one action code for each simple opponent, holding no state between
 * calls. The call, raise and equity bots share a passive and an aggressive answer, the aggressive
 * one turning passive when raising is not allowed. The random bot's draw must be below the count
 * PokerRandomBotChoices gives, as the decision numbers its choices the same way.
 */
#include "poker/ai/equity/PokerArenaBots.h"

namespace {

constexpr int kFold = 0, kCheck = 1, kBet = 2, kCall = 3, kRaise = 4;

struct BotName {
    PokerArenaBot bot;
    const char* name;
};
constexpr BotName kBotNames[] = {{PokerArenaBot::Fold, "fold"},
                                 {PokerArenaBot::Call, "call"},
                                 {PokerArenaBot::Raise, "raise"},
                                 {PokerArenaBot::Random, "random"},
                                 {PokerArenaBot::Equity, "equity"}};

int Passive(const PokerBotSituation& s) { return s.toCall > 0 ? kCall : kCheck; }
int Aggressive(const PokerBotSituation& s) {
    if (!s.canRaise) return Passive(s);
    return s.toCall > 0 ? kRaise : kBet;
}

}  // namespace

bool ParsePokerArenaBot(const std::string& name, PokerArenaBot& bot) {
    for (const BotName& b : kBotNames)
        if (name == b.name) {
            bot = b.bot;
            return true;
        }
    return false;
}

const char* PokerArenaBotName(PokerArenaBot bot) {
    for (const BotName& b : kBotNames)
        if (b.bot == bot) return b.name;
    return "?";
}

int PokerRandomBotChoices(const PokerBotSituation& s) {
    // Facing a bet: fold, call and (when allowed) raise. Free: check and (when allowed) bet.
    return (s.toCall > 0 ? 2 : 1) + (s.canRaise ? 1 : 0);
}

int PokerArenaBotDecision(PokerArenaBot bot, const PokerBotSituation& s, int randomDraw) {
    switch (bot) {
        case PokerArenaBot::Fold: return s.toCall > 0 ? kFold : kCheck;
        case PokerArenaBot::Call: return Passive(s);
        case PokerArenaBot::Raise: return Aggressive(s);
        case PokerArenaBot::Random: {
            const int choices = PokerRandomBotChoices(s);
            // A draw out of range counts as 0: a fold facing a bet, else a check.
            const int pick = randomDraw < 0 || randomDraw >= choices ? 0 : randomDraw;
            if (s.toCall > 0) return pick == 0 ? kFold : pick == 1 ? kCall : kRaise;
            return pick == 0 ? kCheck : kBet;
        }
        case PokerArenaBot::Equity: {
            // At least one player keeps the division defined. Among four the bot needs more than
            // 0.25 + 0.1 = 0.35 to bet or raise.
            const int players = s.playersIn > 0 ? s.playersIn : 1;
            if (s.equity > 1.0 / players + kPokerEquityBotMargin) return Aggressive(s);
            if (s.toCall == 0) return kCheck;
            // Pot odds: a call pays when the share expected beats the call's part of the pot it makes.
            const double price = static_cast<double>(s.toCall) / static_cast<double>(s.pot + s.toCall);
            return s.equity >= price ? kCall : kFold;
        }
    }
    return Passive(s);
}
