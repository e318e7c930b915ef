// The Caribbean Stud croupier's dealing arm to each of the table's four
// seats and to his own cards: the kit's croupier, sliding one card from the
// shoe to the middle of the hand. His rests and returns are the kit's
// pictures.

#include "mkresources/tables/BlackjackDealerArt.h"
#include "mkresources/tables/CaribbeanStudArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "games/caribbeanstud/CaribbeanStudDealer.h"
#include "platform/resources/ResourceType.h"

namespace {

namespace felt = caribbeanstud_felt;
namespace dealer = caribbeanstud_dealer;

// The middle card's centre once the hand's five cards lie in their places.
double CsHandMiddleX(int seat) {
    return felt::kCardAt[static_cast<size_t>(seat)].x + 2 * felt::kCardStepX + felt::kCardWidth / 2.0;
}
double CsHandMiddleY(int seat) { return felt::kCardAt[static_cast<size_t>(seat)].y + felt::kCardHeight / 2.0; }

}  // namespace

void AddCaribbeanStudDealerViews(Pack& pack) {
    for (int seat = 0; seat < dealer::kHands; ++seat) {
        const auto s = static_cast<size_t>(seat);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, dealer::kDealRight[s],
                 EncodePlacedSprite(blackjackdealer::DealerDealingCels(CsHandMiddleX(seat), CsHandMiddleY(seat),
                                                                       dealer::kDealFrame[s])));
    }
}
