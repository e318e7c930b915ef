/*
 * Reads the two ini keys and hands the deck over for arranging only if at least one has text and
 * no card appears twice across both.
 */
#include "games/videoblackjack/VideoBlackjackStack.h"

#include <cstdio>

#include "cards/LogicalDeck.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"

namespace {
constexpr char kStackPrefix[] = "VideoBlackjack";
constexpr int kStackTextSize = 256;
constexpr int kStackKeys = 2;

// The text is emptied first, so a missing application or ini file looks like an absent key. The
// buffer must hold kStackTextSize characters.
void ReadStackKey(int hand, char* text) {
    text[0] = '\0';
    if (!pApp || !pApp->iniFile) return;
    char key[64];
    std::snprintf(key, sizeof key, "%sHand%d", kStackPrefix, hand);
    pApp->iniFile->ReadString(key, "", text, kStackTextSize);
}
}  // namespace

bool VideoBlackjackStackNamesACardTwice(const char* player, const char* dealer) {
    CardValue named[kStackKeys * kVBStackedCardsPerKey] = {};
    int count = 0;
    for (const char* text : {player, dealer}) {
        for (int w = 0; text && w < kVBStackedCardsPerKey; ++w) {
            int rank = 0;
            int suit = 0;
            ParseCardDescription(text, w, rank, suit);
            // Rank 0 marks a word that gives no card; it is skipped and later words still count.
            if (rank == 0) continue;
            // Low and high aces become one rank, so both spellings of the same ace compare equal.
            if (rank == RANK_ACE_LOW) rank = RANK_ACE_HIGH;
            const CardValue card = MakeCard(rank, suit);
            for (int v = 0; v < count; ++v)
                if (named[v] == card) return true;
            named[count++] = card;
        }
    }
    return false;
}

void StackVideoBlackjackDeck(LogicalDeck& deck) {
    char player[kStackTextSize];
    char dealer[kStackTextSize];
    ReadStackKey(0, player);
    ReadStackKey(1, dealer);
    if (player[0] == '\0' && dealer[0] == '\0') return;
    if (VideoBlackjackStackNamesACardTwice(player, dealer)) {
        DebugString("VideoBlackjackHand0/1 name a card twice; the deck is left as shuffled\n");
        return;
    }
    // Must follow the shuffle, which would undo the arrangement.
    deck.ArrangeCards(kStackKeys, kVBStackedCardsPerKey, kStackPrefix, true);
}
