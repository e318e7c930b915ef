// The table's life, its seats and the human, and the services around the
// start and end of a hand.

#include "poker/table/core/PokerGame.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebRoom.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/table/core/PokerDeck.h"
#include "poker/table/core/PokerDeckSetting.h"
#include "poker/table/core/PokerTableFactory.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"

// Keeps the table going before, between and after hands: Init builds the seats, widow, deck and
// discard pile, the destructor takes them down, and the rest answers questions about seats, the
// human and the chips at stake. Two numberings meet here. SeatOrNull turns a seat into a
// PokerPlayer, ShellPlayer turns a shell number into the CasinoPlayer that holds the bank, and
// kShellPlayerOfSeat joins the two. A new pot clears the paid, decided and counted flags; the chip
// queries and the settling on leaving read the first two. The seat count is asked of the casino
// seam at each use, not stored, so it follows the tournament state.
PokerGame* pokerGame = nullptr;

namespace {

constexpr int kPokerGame = 11;
// Word 1 of the host's poker block names the tutorial character.
constexpr int kTutorialCharacterOffset = 4;
// The room's tutorial-character menu: one item per casino character.
constexpr int kFirstTutorialCharacterItem = 100089;
constexpr int kTutorialCharacterItems = 10;

// Takes a shell player number, not a seat: the human is shell player 0 but sits in seat 5. Code
// that starts from a seat has to go through kShellPlayerOfSeat or GetPlayerNumber first.
CasinoPlayer* ShellPlayer(int number) { return TheCasinoSeam().GetPlayer(number); }

// A null player counts as not seated, so callers may use the pointer after a true answer without
// testing it again.
bool IsSeated(CasinoPlayer* player) { return player && player->GetCommonSettings().type != PLAYER_EMPTY; }

int HostTutorialCharacter() {
    Shell* shell = TheShell();
    if (!shell) return 0;
    Player* host = shell->GetHost();
    const char* block = shell->GetHostGameSpecificSettings(kPokerGame);
    // The word takes up bytes 4 to 7, so a block shorter than 8 bytes gives 0 before any of them
    // is read.
    if (!host || !block || host->GetGameSpecificSettingsSize(kPokerGame) < kTutorialCharacterOffset + 4) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(block + kTutorialCharacterOffset);
    // The word is stored with its most significant byte first. Building it from unsigned bytes
    // gives the same number on any host and avoids an unaligned read: bytes 00 00 01 02 give 258.
    return static_cast<int32_t>((uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3]);
}

}  // namespace

// ---- Life --------------------------------------------------------------------------------------

PokerGame::PokerGame() {
    thePot.SetTable(this);
    // Kept from construction, because the destructor needs to know which kind of table this was
    // even if the tournament state has changed by then.
    builtForTournament_ = TheCasinoSeam().InOrEnteringATournament() ? 1 : 0;
    firstDealerSeat_ = random(SeatsAtTable());
    tutorialCharacter_ = HostTutorialCharacter();
}

PokerGame::~PokerGame() {
    // The factory hears of the closing first, while the seats, deck and displays still exist.
    ThePokerTableFactory().TableClosing(*this);
    dealPanel_ = nullptr;
    // Tournament chips are not money: the set-aside bank comes back through the casino layer.
    if (builtForTournament_)
        if (CasinoPlayer* first = ShellPlayer(0)) first->SetBank(Money{0, 0});
    // The pile goes before the deck because the cards it lists belong to the deck.
    if (discardPile_) discardPile_->Release();
    discardPile_.reset();
    deck_.reset();
    DeleteTableDisplays();
    for (auto& seat : seats_) seat.reset();
    theWidow_.reset();
    thePot.SetTable(nullptr);
    // Cleared only while it still points here, so that destroying an older table does not null the
    // pointer to a newer one.
    if (pokerGame == this) pokerGame = nullptr;
}

void PokerGame::Init() {
    ForgetPokerDeckSetting();
    EnableActionsMenu(false, false);
    dealPanel_ = ThePokerTableFactory().MakeDealPanel(*this);
    if (dealPanel_) {
        dealPanel_->Hide();
        dealPanel_->Init();
    }
    SetStakesMultiplier(1);
    SetCasinoPokerRoom(1);
    // From here on, code that goes through the global finds this table, although its deck and
    // seats are not built yet.
    pokerGame = this;
    // Must come before the deck is made, since the deck is built from the rules this call applies.
    // Without the casino shell the table keeps its own number, which is -1 on a new table.
    SetMasterGameNumber(epoProductShell ? epoProductShell->state.pokerGameType : masterGameNumber_);
    deck_ = std::make_unique<Deck>(rules_.GetGameRules());
    discardPile_ = std::make_unique<zebList>();
    MakeTableTexts();
    CheckTutorialCharacterItem();
    ClearHumanHandResults();
    // The seats have to exist before the branch below: SetupNormalPokerDetails passes over null
    // seats, so run earlier it would hand out no strategies.
    SetupPlayers(InATournament());
    if (InATournament())
        StartTournamentSession();
    else
        SetupNormalPokerDetails();
    ShowPlayers();
    largestBet_ = 0;
    lRoundBetFloor = 0;
    noLimit_ = epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0;
}

void PokerGame::CheckTutorialCharacterItem() {
    Shell* shell = TheShell();
    if (!ZEBroom || !shell) return;
    // Item 100089 + i stands for casino character i, so a match at i = 3 ticks item 100092.
    // Without a match nothing is ticked.
    for (int i = 0; i < kTutorialCharacterItems; ++i)
        if (shell->GetAICharacterID(i) == tutorialCharacter_) ZEBroom->CheckMenuItemOn(kFirstTutorialCharacterItem + i);
}

void PokerGame::SetupPlayers(bool /*unused*/) {
    theWidow_ = std::make_unique<PokerPlayer>(*this, -1);
    // Seat -1 keeps the widow outside the seat range, so no lookup by seat index can return it.
    theWidow_->SetSeatNumber(-1);
    theWidow_->SetPlayerType(PokerSeatView::COMPUTER);
    theWidow_->Init(true);
    const int seats = SeatsAtTable();
    // Goes over all eight slots, not just those in use, so that at a seven-seat table slot 7 is
    // emptied rather than left with an earlier player.
    for (int i = 0; i < kMaxSeats; ++i) {
        seats_[i].reset();
        if (i >= seats) continue;
        // At a seven-seat table the first seven entries are shell players 1 to 5, 0 and 6, which
        // is exactly 0 to 6. That is why loops over shell numbers elsewhere can use the seat count
        // as their limit and still reach the same players.
        seats_[i] = std::make_unique<PokerPlayer>(*this, kShellPlayerOfSeat[i]);
        seats_[i]->SetSeatNumber(i);
        seats_[i]->Init(false);
    }
}

void PokerGame::SetupNormalPokerDetails() {
    bool used[std::size(kRegularStrategies)] = {};
    for (int seat = 0; seat < SeatsAtTable(); ++seat) {
        if (seat == kHumanSeat || !seats_[seat]) continue;
        int unused = 0;
        for (bool u : used) unused += u ? 0 : 1;
        // Eight strategies serve at most seven computer seats, so the range passed to random runs
        // from 8 down to 2 and is never 0.
        int pick = random(unused);
        for (size_t v = 0; v < std::size(kRegularStrategies); ++v) {
            // Counts down over the unused strategies only, because the short circuit leaves pick
            // alone on a used one. With strategy 1 taken and pick = 1, entry 0 is passed over,
            // entry 1 brings pick to 0, and entry 2 (strategy 4) is chosen.
            if (used[v] || pick-- > 0) continue;
            used[v] = true;
            seats_[seat]->SetPrimaryStrategy(kRegularStrategies[v]);
            break;
        }
    }
}

void PokerGame::ShowPlayers() {
    for (int number = 0; number < SeatsAtTable(); ++number)
        if (CasinoPlayer* player = ShellPlayer(number))
            if (Character* character = player->GetCharacter()) character->Show(false, 0);
}

// ---- Seats ---------------------------------------------------------------------------------------

int PokerGame::SeatsAtTable() { return TheCasinoSeam().InOrEnteringATournament() ? kMaxSeats - 1 : kMaxSeats; }

// The quiet lookup: it asserts nothing and gives null for a seat out of range or not filled yet.
// Seat 7 is out of range during a tournament, so callers have to test the result.
PokerPlayer* PokerGame::SeatOrNull(int seat) const {
    if (seat < 0 || seat >= SeatsAtTable()) return nullptr;
    return seats_[static_cast<size_t>(seat)].get();
}

PokerPlayer* PokerGame::GetPokerPlayer(int seat) {
    PokerCheck(seat >= 0 && seat < SeatsAtTable(), "nPlayer >= 0 && nPlayer < GetNumberOfPlayersAtTable()");
    return SeatOrNull(seat);
}

// The pot numbers its players separately from the seats, so each seat is asked for its pot index
// and the first match wins. No match asserts and gives -1, which GetPokerPlayerWithPotIndex turns
// into null.
int PokerGame::GetPlayerWithPotIndex(int potIndex) {
    for (int seat = 0; seat < SeatsAtTable(); ++seat)
        if (PokerPlayer* p = SeatOrNull(seat); p && p->GetPlayerPotIndex() == potIndex) return seat;
    PokerCheck(false, "0");
    return -1;
}

PokerPlayer* PokerGame::GetPokerPlayerWithPotIndex(int potIndex) {
    const int seat = GetPlayerWithPotIndex(potIndex);
    return seat < 0 ? nullptr : SeatOrNull(seat);
}

void PokerGame::SetCurrentPlayer(int seat) {
    // An out-of-range seat is refused and the current seat stays as it was.
    if (!PokerCheck(seat >= 0 && seat < SeatsAtTable(), "nPlayer < GetNumberOfPlayersAtTable()")) return;
    currentSeat_ = seat;
}

PokerPlayer* PokerGame::GetCurrentPokerPlayer() { return SeatOrNull(currentSeat_); }

// Steps by seat number alone, from the last seat back to 0. An empty or folded seat can become the
// current one, so a caller that wants a player able to act has to check.
void PokerGame::IncreaseCurrentPlayer() {
    ++currentSeat_;
    if (currentSeat_ >= SeatsAtTable()) currentSeat_ = 0;
}

void PokerGame::MoveToNextDealer() {
    const int seats = SeatsAtTable();
    // The last step comes back to the dealer's own seat, so a lone remaining player keeps the
    // button. With the dealer in seat 6 of 8, the order tried is 7, 0, 1 and so on up to 6.
    for (int step = 1; step <= seats; ++step) {
        const int next = (dealerSeat_ + step) % seats;
        PokerPlayer* p = SeatOrNull(next);
        if (!p || p->GetPlayerType() == PokerSeatView::EMPTY) continue;
        // The old flag is cleared before the new one is set; when both are the same seat, the
        // reverse order would leave the dealer unmarked.
        if (PokerPlayer* old = SeatOrNull(dealerSeat_)) old->SetImTheDealer(false);
        dealerSeat_ = next;
        p->SetImTheDealer(true);
        return;
    }
    // Nobody seated: the button stays where it is.
    PokerCheck(false, "a seated player");
}

// ---- The human -------------------------------------------------------------------------------------

PokerPlayer* PokerGame::GetHumanPlayer() {
    for (int seat = 0; seat < SeatsAtTable(); ++seat)
        if (PokerPlayer* p = SeatOrNull(seat); p && p->IsHuman()) return p;
    PokerCheck(false, "0");
    return nullptr;
}

int PokerGame::GetHumanPokerPlayerID() {
    PokerPlayer* human = GetHumanPlayer();
    return human ? human->GetSeatNumber() : 0;
}

// Gives the shell number, where GetHumanPokerPlayerID gives the seat: for a human who is shell
// player 0 in seat 5, this answers 0 and the other 5.
int PokerGame::GetHumanPlayerID() {
    for (int number = 0; number < SeatsAtTable(); ++number)
        if (CasinoPlayer* p = ShellPlayer(number); p && p->IsHuman()) return number;
    PokerCheck(false, "0");
    return 0;
}

bool PokerGame::HumanHasFolded() {
    PokerPlayer* human = GetHumanPlayer();
    return human && human->GetPlayerStatus() == PokerSeatView::FOLDED;
}

int PokerGame::GetHumanBank() {
    CasinoPlayer* human = ShellPlayer(GetHumanPlayerID());
    // IsHuman is tested again because GetHumanPlayerID falls back to 0 when it finds nobody, and
    // that player need not be human.
    if (!PokerCheck(human && human->IsHuman(), "0")) return 0;
    return human->GetBankDollars();
}

void PokerGame::SetHumanBank(int dollars) {
    for (int number = 0; number < SeatsAtTable(); ++number) {
        CasinoPlayer* p = ShellPlayer(number);
        if (!p || !p->IsHuman()) continue;
        p->SetBank(Money{dollars, 0});
        p->SaveNow();
    }
}

void PokerGame::TryToPutHumanBackIntoGame() {
    if (InATournament()) return;
    for (int number = 0; number < SeatsAtTable(); ++number) {
        CasinoPlayer* p = ShellPlayer(number);
        // One low chip is enough to come back: with a chip value of 5, a bank of 5 clears the flag
        // and a bank of 4 leaves it alone.
        if (p && p->IsHuman() && p->GetBankDollars() >= chipValue_) p->bSitsOut = 0;
    }
}

// ---- Around a hand -----------------------------------------------------------------------------------

void PokerGame::DoReguarPreDeal() {
    PokerCheck(!InATournament(), "!roomPoker->InATournament()");
    const bool attract = epoProductRoom && epoProductRoom->InAttractMode();
    // A broke human is asked at once; a broke computer keeps its seat, with
    // the finished hand in view, until Deal seats a newcomer (PreDeal).
    for (int number = 0; number < SeatsAtTable(); ++number) {
        CasinoPlayer* p = ShellPlayer(number);
        if (!IsSeated(p) || p->GetBankDollars() >= chipValue_) continue;
        if (!attract && p->IsHuman() && epoProductRoom) epoProductRoom->ShowOutOfMoneyDialog(p);
    }
    // The counterpart of TryToPutHumanBackIntoGame: in attract mode the human seat's shell player
    // sits out, and the loop above has shown no dialog.
    if (attract)
        if (CasinoPlayer* human = ShellPlayer(kShellPlayerOfSeat[kHumanSeat])) human->bSitsOut = 1;
}

bool PokerGame::PreDeal() {
    if (!InATournament()) SeatNewcomersInBrokeSeats();
    return true;
}

void PokerGame::SeatNewcomersInBrokeSeats() {
    if (!epoProductRoom) return;
    const bool attract = epoProductRoom->InAttractMode();
    // Makes the clearing happen once at most, and only when a seat is really to be refilled; with
    // nobody broke, the finished hand stays in view.
    bool cleared = false;
    for (int number = 0; number < SeatsAtTable(); ++number) {
        CasinoPlayer* p = ShellPlayer(number);
        if (!IsSeated(p) || p->GetBankDollars() >= chipValue_) continue;
        if (!attract && p->IsHuman()) continue;
        // Nobody new sits down behind the last hand's cards: the finished
        // hand goes first.
        if (!cleared) {
            ClearTheTable(true);
            cleared = true;
        }
        // The room gives the newcomer its starting bank.
        const CIDEnum cid = epoProductRoom->FillSeatWithNewAIPlayer(number);
        if (cid == NOBODY) continue;
        // The room answers with a character, not a seat, so the newcomer's seat is found by
        // comparing AI ids through each seat's shell number. The other seats keep the strategy
        // state they have.
        for (int seat = 0; seat < SeatsAtTable(); ++seat) {
            PokerPlayer* seatPlayer = SeatOrNull(seat);
            CasinoPlayer* sp = seatPlayer ? ShellPlayer(seatPlayer->GetPlayerNumber()) : nullptr;
            if (sp && sp->GetAIID() == cid) seatPlayer->SetStrategyInit();
        }
    }
}

// Stores the nets without resetting them, unlike SettleHandForLeaving.
void PokerGame::NowOKToSwitchGames() {
    for (int seat = 0; seat < SeatsAtTable(); ++seat)
        if (PokerPlayer* p = SeatOrNull(seat); p && p->GetPlayerType() != PokerSeatView::EMPTY) p->StoreNetWin();
}

// Last hand's names, rosettes, ribbons and play words go before the next
// hand; a play tag's box stays, as after every action.
namespace {
void HideSeatTags(PokerPlayer& p) {
    p.HideWinnerTag();
    p.HideLowWinnerTag();
    p.HideHighWinnerTag();
    p.HideHandTag();
    p.HideLowHandTag();
    p.HidePlayTags();
}
}  // namespace

// With resetNets false, the seats' nets, the pot tag and the game name are left alone; the tags,
// card marks and hands go either way.
void PokerGame::ClearTheTable(bool resetNets) {
    for (int seat = 0; seat < SeatsAtTable(); ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (!p) continue;
        HideSeatTags(*p);
        p->UnmarkAllCardsInHand();
        if (resetNets) p->ResetNetWin();
    }
    if (theWidow_) {
        HideSeatTags(*theWidow_);
        theWidow_->UnmarkAllCardsInHand();
    }
    HideSuitSplitTag();
    if (resetNets) {
        HidePotTag();
        HideCurrentGameText();
    }
    // Hiding works on the cards in the hands, so it has to come before the hands are emptied.
    HideAllCards();
    EmptyAllHands();
}

void PokerGame::EmptyAllHands() {
    if (theWidow_) theWidow_->EmptyHand();
    for (int seat = 0; seat < SeatsAtTable(); ++seat)
        if (PokerPlayer* p = SeatOrNull(seat)) p->EmptyHand();
    EmptyDiscardPile();
}

void PokerGame::HideAllCards() {
    if (theWidow_) theWidow_->HideAllCardsInHand();
    for (int seat = 0; seat < SeatsAtTable(); ++seat)
        if (PokerPlayer* p = SeatOrNull(seat)) p->HideAllCardsInHand();
}

// The pause the other tables take before a computer bets: ten ticks per step
// of the speed setting (none at the fastest), so that an eight-seat hand at
// the default setting plays in about half a minute.
int PokerGame::GetThinkSpeed() {
    Shell* shell = TheShell();
    // The 30 used without a shell equals three steps of ten ticks, the default speed.
    return shell ? shell->GetSpeed(2) : 30;
}

// The table's waits between steps of a hand run in full from the default
// speed setting up and shrink with it below: the fastest setting waits only
// for the cards' and chips' own motions.
int PokerGame::GetPaceTicks(int ticks) {
    constexpr int kDefaultSpeed = 3;
    Shell* shell = TheShell();
    const int speed = shell ? std::clamp(shell->GetSpeed(4), 0, kDefaultSpeed) : kDefaultSpeed;
    // Multiplying before dividing keeps the fraction from being lost too soon: 30 ticks give 30,
    // 20, 10 and 0 at speeds 3, 2, 1 and 0, and 10 ticks at speed 2 give 6. A speed of 5 has been
    // clamped to 3 and gives the full wait.
    return ticks * speed / kDefaultSpeed;
}

void PokerGame::SetAutoAnte(int value) { autoAnte_ = value > 0 ? 1 : 0; }

bool PokerGame::AtLeastOneBetOnTable() {
    // A paid pot keeps its count until the next deal: its hand is over.
    if (potPaid_) return false;
    if (thePot.IsInitialized() && thePot.GetTotalChipsInPot() > 0) return true;
    for (int seat = 0; seat < SeatsAtTable(); ++seat) {
        // Starts at zero for each seat, so an amount from one seat cannot carry over into the
        // next. Cents alone are enough to count as a bet.
        Money total{0, 0};
        TheCasinoSeam().GetTotalBet(seat, total);
        if (total.dollars != 0 || total.cents != 0) return true;
    }
    return false;
}

int PokerGame::GetAITalkers(int out[7]) {
    // Seats are packed at the front and unused entries stay -1: talkers in seats 2 and 4 give 2,
    // 4, then five times -1, with 2 returned. Readers must stay below the returned count.
    std::fill(out, out + 7, -1);
    int count = 0;
    for (int seat = 0; seat < 7; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (!p || p->GetPlayerType() != PokerSeatView::COMPUTER) continue;
        CasinoPlayer* sp = ShellPlayer(p->GetPlayerNumber());
        if (!sp || sp->GetAIShadow() != -1) continue;
        out[count++] = seat;
    }
    return count;
}

PokerPlayer* PokerGame::GetRandomAITalker() {
    int talkers[7];
    const int count = GetAITalkers(talkers);
    // Leaves before the draw, which would otherwise have an empty range.
    if (count == 0) return nullptr;
    return SeatOrNull(talkers[random(count)]);
}

PokerPlayer* PokerGame::GetAITalker(int seat) { return seat < 0 ? nullptr : SeatOrNull(seat); }

bool PokerGame::IsActiveAIPlayer() {
    for (int seat = 0; seat < 7; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (p && p->GetPlayerType() == PokerSeatView::COMPUTER && p->GetPlayerStatus() == PokerSeatView::ACTIVE)
            return true;
    }
    return false;
}

PokerPlayer* PokerGame::GetRandomActiveAIPlayer() {
    PokerPlayer* active[7] = {};
    int count = 0;
    for (int seat = 0; seat < 7; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (p && p->GetPlayerType() == PokerSeatView::COMPUTER && p->GetPlayerStatus() == PokerSeatView::ACTIVE)
            active[count++] = p;
    }
    return count == 0 ? nullptr : active[random(count)];
}

void PokerGame::SetHumanHandResult(int which, bool on) {
    if (!PokerCheck(which >= 0 && which < 3, "which < 3")) return;
    humanHandResults_[static_cast<size_t>(which)] = on ? 1 : 0;
}

bool PokerGame::GetHumanHandResult(int which) const {
    // A bad index simply reads as false here, whereas the setter asserts on it.
    return which >= 0 && which < 3 && humanHandResults_[static_cast<size_t>(which)] != 0;
}

void PokerGame::ClearHumanHandResults() { humanHandResults_.fill(0); }

// ---- Money on the table -----------------------------------------------------------------------------

int64_t PokerGame::GetUnsettledChips(int seat) const {
    // The paid flag starts true, so a new table answers 0 until its first pot is set up, just as
    // it does between hands.
    if (potPaid_ || !thePot.IsInitialized()) return 0;
    PokerPlayer* p = SeatOrNull(seat);
    if (!p) return 0;
    const int potIndex = p->GetPlayerPotIndex();
    if (potIndex < 0 || potIndex >= thePot.GetTotalPlayers()) return 0;
    // Between betting rounds too: the chips stay on the table until the pot is paid.
    return thePot.GetChipsPutIn(static_cast<short>(potIndex));
}

int64_t PokerGame::GetUndecidedChips(int seat) const {
    PokerPlayer* p = SeatOrNull(seat);
    // Here the two chip counts part: a seat that put in 40 and then folded has 0 undecided chips,
    // yet 40 unsettled ones until the pot is paid.
    if (!p || p->GetPlayerStatus() == PokerSeatView::FOLDED || IsHandDecided()) return 0;
    return GetUnsettledChips(seat);
}

void PokerGame::SettleHandForLeaving() {
    // Nothing under way, or its own end has booked it.
    if (potPaid_) return;
    // Playing the hand out is tried first. Only if that fails do the seats take back what they put
    // in, so the chips do not stay in an unpaid pot.
    if (IsHandDecided() && !FinishDecidedHand()) {
        DebugString("Poker: the decided hand could not be played out; it is given back\n");
        ReturnUndecidedPot();
    }
    for (int seat = 0; seat < SeatsAtTable(); ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        if (!p || p->GetPlayerType() == PokerSeatView::EMPTY) continue;
        // Reads the paid flag afresh, since the steps above can have changed it. Once the pot is
        // paid every occupied seat is booked; while the hand is still open only folded seats are,
        // because their result can no longer change.
        if (!potPaid_ && p->GetPlayerStatus() != PokerSeatView::FOLDED) continue;
        // Booked once: the hand's own end, should it still come, finds nothing.
        p->StoreNetWin();
        p->ResetNetWin();
    }
}

void PokerGame::OnPotInitialized() {
    // A new table starts with the pot paid and the hand counted, the state between hands; a new
    // pot is what ends that state.
    potPaid_ = false;
    handDecided_ = false;
    handCounted_ = false;
}

bool PokerGame::IsHandDecided() const {
    // True between hands as well, because a paid pot counts as decided. SettleHandForLeaving
    // therefore tests the paid flag before it asks this.
    if (potPaid_ || handDecided_) return true;
    return thePot.IsInitialized() && thePot.TotalPlayersLeft() == 1;
}

void PokerGame::OnBettingRoundStarted() {
    ClearHumanHandResults();
    SetHumanBet(0);
}

// ---- Rules ----------------------------------------------------------------------------------------------

void PokerGame::SetMasterGameNumber(int master) {
    masterGameNumber_ = master;
    rules_.ApplyMasterGameNumber(master);
    SetCasinoPokerRoom(roomNumber_);
}

bool PokerGame::IsHoldemTable() const {
    if (masterGameNumber_ >= 0 && masterGameNumber_ <= 2) return true;
    // The stored game type counts only for masters outside 0 to 6: dealer's choice (23) with
    // stored type 2 is a hold'em table, while master 4 is not, whatever type is stored.
    return (masterGameNumber_ < 0 || masterGameNumber_ > 6) && rules_.GetStoredGameType() == 2;
}

bool PokerGame::IsStudTable() const { return rules_.GetGameType(masterGameNumber_) == PokerGameRuleSet::STUDPOKER; }

// ---- Tournaments ----------------------------------------------------------------------------------------

bool PokerGame::InATournament() const { return TheCasinoSeam().InATournament(); }

