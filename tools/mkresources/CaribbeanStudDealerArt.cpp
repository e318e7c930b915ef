// The Caribbean Stud croupier's dealing arm to each of the table's four
// seats: the kit's croupier, sliding one card from the shoe to the middle
// of the seat's hand. His rests, returns and the deal to his own cards are
// the kit's pictures.

#include "BlackjackDealerArt.h"
#include "CaribbeanStudArt.h"
#include "Kit.h"
#include "SpriteEncoder.h"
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
    for (int seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<size_t>(seat);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, dealer::kDealRight[s],
                 EncodePlacedSprite(blackjackdealer::DealerDealingCels(CsHandMiddleX(seat), CsHandMiddleY(seat),
                                                                       dealer::kDealFrame[s])));
    }
}
