#pragma once
// "PokerDeck=AS KD .." in Casino.ini [Settings]: the cards every poker deck
// is dealt from first, in that order, the rest following in their shuffled
// order. Walks and demonstrations use it to replay a deal. The value is
// untrusted: a bad card, a card named twice or more than a deck's cards
// leave the deck shuffled as usual, reported once.

#include <string>
#include <vector>

inline constexpr const char* kPokerDeckKey = "PokerDeck";

// The table's face (0-51) of each card of `text`, in order; false with
// `error` for a value that cannot stack a deck.
bool ReadPokerDeckSetting(const std::string& text, std::vector<int>& topFaces, std::string& error);

// The deck order with `topFaces` first, then the faces of `shuffled` that
// are not among them, in their order.
std::vector<int> StackOnTop(const std::vector<int>& topFaces, const std::vector<int>& shuffled);

// The setting as Casino.ini holds it now, empty without one.
std::string CurrentPokerDeckSetting();

// The order a new deck shuffled to `shuffled` is dealt in under the current
// setting; empty to leave it be (no setting, or a bad one: logged the first
// time that value is met). The setting is read once, then again after the
// settings are written or a table starts.
std::vector<int> PokerDeckOrderFromSettings(const std::vector<int>& shuffled);

// A table starts: the next shuffle reads the setting afresh.
void ForgetPokerDeckSetting();
