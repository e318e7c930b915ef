/*
 * Keeps a player's casino side: the bank and preferences in the saved settings block, the running
 * nets, the bet being prepared and the chips shown at the seat. Access to the bank and preferences
 * goes through BankOwner, so a person sitting in several seats uses one block, while loading and
 * checking work on each player's own block. Winnings flow through AddToNet into the last and
 * running nets and from there to the records. The remaining methods reset or copy this state and
 * pick betting multipliers for computer players.
 */
#include "casino/money/CasinoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/money/BankOperation.h"
#include "casino/money/BetPersonalities.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/ChipStack.h"
#include "casino/money/CreditLevels.h"
#include "casino/money/HallOfFame.h"
#include "casino/table/CasinoNetPlaque.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/ProfileNotices.h"

namespace {
// Game -1 stands for the current room.
int GameOrCurrentRoom(int game) { return game == -1 ? TheCasinoSeam().GetCurrentRoomNumber() : game; }
}  // namespace

// Counts the given seat itself plus the other seats held by a human of the same name: one name in
// seats 0, 2 and 3 gives 3. An empty seat still gives 1, and a seat outside the range gives 0.
int NumberOfSeatsPlayerIsIn(int seat) {
    CasinoSeam& seam = TheCasinoSeam();
    if (seat < 0 || seat >= seam.GetMaxPlayersInAnyGame()) return 0;
    CasinoPlayer* p = seam.GetPlayer(seat);
    int n = 1;
    if (!p) return n;
    for (int s = 0; s < seam.GetMaxPlayersInAnyGame(); ++s) {
        CasinoPlayer* q = seam.GetPlayer(s);
        if (s != seat && q && q->IsHuman() && std::strcmp(q->GetName(), p->GetName()) == 0) ++n;
    }
    return n;
}

CasinoPlayer::CasinoPlayer(PlayerShellHooks* hooks) : Player(hooks) {}

// The chip views belong to the table's drawing, which the shell clears with
// the characters; a player going away drops its net plaque and its pending
// bank work.
CasinoPlayer::~CasinoPlayer() {
    delete netPlaque;
    netPlaque = nullptr;
    BankOperation::Forget(this);
}

// ---- The casino block --------------------------------------------------------------

CasinoPlayer& CasinoPlayer::BankOwner() {
    CasinoSeam& seam = TheCasinoSeam();
    // Computer players, and anyone outside a game room, use their own block, so equal names matter
    // just for humans at a table.
    if (!IsHuman() || !seam.InAGameRoom()) return *this;
    if (NumberOfSeatsPlayerIsIn(seat) <= 1) return *this;
    // The lowest seat of the same person holds the bank.
    for (int s = 0; s < seat; ++s) {
        CasinoPlayer* q = seam.GetPlayer(s);
        if (q && q != this && q->IsHuman() && std::strcmp(q->GetName(), GetName()) == 0) return *q;
    }
    return *this;
}

CasinoSettings OwnCasinoBlock(Player& player) {
    // A block of another size must not be read as casino settings, so the caller gets a default
    // object without the player's bytes behind it.
    if (player.GetProductSpecificSettingsSize() != static_cast<int>(kCasinoSettingsSize)) return CasinoSettings();
    return CasinoSettings(reinterpret_cast<uint8_t*>(player.GetProductSpecificSettings()));
}

CasinoSettings CasinoPlayer::GetCasinoSettings() { return OwnCasinoBlock(BankOwner()); }

Money BankInRange(Money m) {
    // Cents outside 0 to 99 are dropped, whatever the dollars' sign.
    if (m.cents < 0 || m.cents > 99) m.cents = 0;
    if (m.dollars < 0) return Money{0, 0};
    if (m.Cents() > kBankCeilingCents) return MoneyFromCents(kBankCeilingCents);
    return m;
}

void CasinoPlayer::CheckProductSpecificSettings(const char* fileName) {
    // The start gives back every recorded stake the bank can take: what a
    // profile still records is money held for it.
    heldCents_ = std::max<int64_t>(0, GetTableStake().Cents());
    // Uses the player's own block, not the bank owner's, because the repair and its notice concern
    // this profile.
    CasinoSettings own = OwnCasinoBlock(*this);
    if (!own.IsValid()) return;
    struct Field {
        const char* what;
        Money (CasinoSettings::*get)() const;
        void (CasinoSettings::*set)(Money);
    };
    // Both amounts pass through the same repair by way of their getter and setter. A value already
    // in range is neither reported nor written, and another money field is covered by adding a row
    // here.
    for (const Field& f : {Field{"bank", &CasinoSettings::GetBank, &CasinoSettings::SetBank},
                           Field{"money set aside", &CasinoSettings::GetSwissBankAccount,
                                 &CasinoSettings::SetSwissBankAccount}}) {
        const Money read = (own.*f.get)();
        const Money fixed = BankInRange(read);
        if (fixed.dollars == read.dollars && fixed.cents == read.cents) continue;
        ReportMoneyOutOfRange(fileName ? fileName : "", GetName(), f.what, read, fixed);
        (own.*f.set)(fixed);
    }
}

void CasinoPlayer::ProductSpecificSettingsLost(const char* fileName) {
    // The notice names the bank that the player's own block holds at this moment, so the new block
    // must be in place before this is called.
    ReportBankStartedAfresh(fileName ? fileName : "", GetName(), OwnCasinoBlock(*this).GetBank());
}

void CasinoPlayer::InitProductSpecificSettings() {
    if (GetProductSpecificSettingsSize() != static_cast<int>(kCasinoSettingsSize)) {
        OSAssertNamed("GetProductSpecificSettingsSize() == sizeof(CasinoSettings)");
        return;
    }
    CasinoSettings own(reinterpret_cast<uint8_t*>(GetProductSpecificSettings()));
    // Fills the block with the defaults first; the room's starting bank and the card number then
    // replace single values in it. In the other order the defaults would wipe them out.
    own.InitNew(Money{kStartingBankDollars, 0}, "");
    // A room may give another starting bank; a new human keeps $5,000.
    CasinoSeam& seam = TheCasinoSeam();
    if (seam.InAGameRoom() && !seam.IsLoginDialogOpen()) seam.SetInitialBankForPlayer(*this);
    // The card's groups are drawn after the bank is set.
    const int a = random(10000);
    const int b = random(10000);
    const int c = random(10000);
    char card[kCardNumberSize];
    // Each group is padded to four digits, so a draw of 42 prints as 0042.
    std::snprintf(card, sizeof card, "%04d  %04d  %04d  %04d", 7777, a, b, c);
    own.SetCardNumber(card);
}

// Reads the bank owner's block, so every seat of one person at a table reports the same amount.
Money CasinoPlayer::GetBank() { return GetCasinoSettings().GetBank(); }

void CasinoPlayer::SetSwissBankAccount(Money amount) {
    GetCasinoSettings().SetSwissBankAccount(amount);
    MarkForSave();
}

Money CasinoPlayer::GetSwissBankAccount() { return GetCasinoSettings().GetSwissBankAccount(); }

void CasinoPlayer::SetPracticeMode(bool on, int game) { GetCasinoSettings().SetPracticeMode(GameOrCurrentRoom(game), on); }

bool CasinoPlayer::WantsPracticeMode(int game) { return GetCasinoSettings().GetPracticeMode(GameOrCurrentRoom(game)); }

void CasinoPlayer::SetTutorialMode(bool on, int game) {
    // The tutorial flag is stored under the translated room number, unlike the practice flag.
    // WantsTutorialMode translates in the same way, and the two must stay alike to reach the same
    // entry.
    GetCasinoSettings().SetTutorialMode(TranslateRoomNumber(GameOrCurrentRoom(game)), on);
}

bool CasinoPlayer::WantsTutorialMode(int game) {
    return GetCasinoSettings().GetTutorialMode(TranslateRoomNumber(GameOrCurrentRoom(game)));
}

void CasinoPlayer::SetWantsToSeeChipTotals(bool on) { GetCasinoSettings().SetWantsToSeeChipTotals(on); }
bool CasinoPlayer::WantsToSeeChipTotals() { return GetCasinoSettings().WantsToSeeChipTotals(); }

void CasinoPlayer::SetCreditLevel(int level) {
    if (level < 0 || level > kMaxCreditLevel) OSAssertNamed("0<=newLevel && newLevel<7");
    GetCasinoSettings().SetCreditLevel(level);
}

int CasinoPlayer::GetCreditLevel() { return GetCasinoSettings().GetCreditLevel(); }

// ---- Nets and the current game ----------------------------------------------------------

void CasinoPlayer::AddToNet(Money m) {
    AddToLastNet(m);
    // Added before the record is submitted, because the record takes the running net and not this
    // one amount: a net of $30 and a win of $20 submit $50.
    net = net + m;
    // Chips won in a tournament are no session's winnings.
    if (hallOfFame && seat >= 0 && !TheCasinoSeam().InOrEnteringATournament()) hallOfFame->SubmitRecord(seat, HOF_RECORD_BEST_SESSION, net);
}

// Cents decide when the dollars are zero, so {0, -50} is a loss. With a last net of exactly zero,
// both this and JustWonMoney are false.
bool CasinoPlayer::JustLostMoney() const { return lastNet.dollars < 0 || (lastNet.dollars == 0 && lastNet.cents < 0); }

bool CasinoPlayer::JustWonMoney() const { return lastNet.dollars > 0 || (lastNet.dollars == 0 && lastNet.cents > 0); }

void CasinoPlayer::SetBetToBePlaced(Money m) {
    // Stored before the display call, which is given the seat and not the amount.
    betToBePlaced = m;
    if (m.dollars < 0 || m.cents < 0) OSAssertNamed("currentBet.dollars >= 0 && currentBet.cents >= 0");
    if (seat != -1 && !IsEmpty()) TheCasinoSeam().ShowCurrentBet(seat);
}

void CasinoPlayer::IncStreak() {
    // Raised first, so the submitted value includes the current win or step.
    ++streak;
    if (hallOfFame && seat >= 0) hallOfFame->SubmitRecord(seat, 3, static_cast<int>(streak));
}

void CasinoPlayer::ClearGameStats(int game) {
    const int g = GameOrCurrentRoom(game);
    if (g >= 0 && g < NumberOfGames()) Player::ClearGameStats(g);
    // The nets belong to the game being played, so clearing another game's statistics leaves them
    // alone.
    if (game == -1 || g == TheCasinoSeam().GetCurrentRoomNumber()) {
        tournamentNet = Money{0, 0};
        net = Money{0, 0};
        lastNet = Money{0, 0};
    }
}

void CasinoPlayer::ClearForNewGame() {
    // Resets what belongs to one game. The bank, the table stake and the money held for the player
    // are not touched, so starting a new game cannot lose them.
    bHasBet = 0;
    bSitsOut = 0;
    bFinishedThisGame = 0;
    aiBetMode = 0;
    streak = 0;
    tournamentSetAside = Money{0, 0};
    betToBePlaced = Money{0, 0};
    net = Money{0, 0};
    lastNet = Money{0, 0};
    tournamentNet = Money{0, 0};
}

void CasinoPlayer::CopyValuesFrom(const CasinoPlayer& other) {
    // Fields are copied one by one, so a new field that must travel with the player has to be
    // added here. The net plaque is left out: the destructor deletes it, and two players sharing
    // the pointer would delete it twice.
    if (this == &other) return;
    seat = other.seat;
    aiID = other.aiID;
    aiShadow = other.aiShadow;
    std::memcpy(fileName, other.fileName, sizeof fileName);
    settings = other.settings;
    productBlock = other.productBlock;
    gameBlocks = other.gameBlocks;
    hasBlocks = other.hasBlocks;
    commonBlockLoaded = other.commonBlockLoaded;
    loadedInPart = other.loadedInPart;
    tableStake = other.tableStake;
    tableTournament = other.tableTournament;
    heldCents_ = other.heldCents_;
    bHasBet = other.bHasBet;
    bSitsOut = other.bSitsOut;
    bFinishedThisGame = other.bFinishedThisGame;
    aiBetMode = other.aiBetMode;
    streak = other.streak;
    aiBetProgression = other.aiBetProgression;
    bLostLastHand = other.bLostLastHand;
    bTakingLoan = other.bTakingLoan;
    tournamentSetAside = other.tournamentSetAside;
    betToBePlaced = other.betToBePlaced;
    net = other.net;
    lastNet = other.lastNet;
    tournamentNet = other.tournamentNet;
    startBank = other.startBank;
    lowestBank = other.lowestBank;
}

bool CasinoPlayer::InThePack() {
    CasinoSeam& seam = TheCasinoSeam();
    // Neither ahead nor behind; GetCharMultiplier relies on this to tell its three tournament
    // cases apart.
    return !seam.IAmAhead(seat) && !seam.IAmBehind(seat);
}

const AIBetPersonality* CasinoPlayer::Personality() const {
    // Null when the player's AI ID has no row. The multiplier methods below then fall back to 1,
    // which leaves a bet unscaled.
    const AIBetPersonality* row = FindBetPersonality(GetAIID());
    if (!row) OSAssertNamed("false");
    return row;
}

int CasinoPlayer::GetCharMultiplier() {
    const AIBetPersonality* row = Personality();
    if (!row) return 1;
    CasinoSeam& seam = TheCasinoSeam();
    // Standing against the other players counts in a tournament alone; elsewhere the normal
    // multiplier applies.
    if (!seam.InATournament()) return row->normal;
    if (InThePack()) return row->inThePack;
    return seam.IAmAhead(seat) ? row->ahead : row->behind;
}

float CasinoPlayer::GetLastResortMultiplier() {
    const AIBetPersonality* row = Personality();
    return row ? row->lastResort : 1.0f;
}

bool CasinoPlayer::IsMale() const {
    if (settings.type == PLAYER_HUMAN_FACE) return true;
    const int shadow = settings.shadow;
    // Even shadows from 0 to 22 count as male: 4 does, 5 and 24 do not. The lower bound also keeps
    // negative values out.
    return shadow >= 0 && shadow <= 22 && shadow % 2 == 0;
}

// ---- Display --------------------------------------------------------------------------------

void CasinoPlayer::ShowChips(Money amount, bool skip) {
    if (skip) return;
    // The old chips go before the amount is looked at, so showing zero clears the spot. With skip
    // set, the chips already there stay.
    ClearChipsBet();
    if (amount.dollars == 0 && amount.cents == 0) return;
    // Just the whole dollars are turned into chips: $12.50 is split as 12.
    std::vector<ChipPlacement> chips = SplitIntoChips(amount.dollars);
    if (seat >= 0 && !chips.empty()) TheCasinoSeam().ShowBetChips(seat, chips);
}

void CasinoPlayer::ClearChipsWon() {
    // A player without a seat has no place at the table to clear, and a negative seat must not
    // reach the drawing.
    if (seat >= 0) TheCasinoSeam().ClearWonChips(seat);
}

void CasinoPlayer::ClearChipsBet() {
    if (seat >= 0) TheCasinoSeam().ClearBetChips(seat);
}
