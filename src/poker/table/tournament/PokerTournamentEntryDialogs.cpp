/*
 * Lays out the tournament entry screen and holds the caller in a modal loop until the player has
 * answered. Both dialogs build the same buttons, round columns and prize lines under fixed ids,
 * then fill the empty texts through those ids from the tournament's schedule and prizes. The
 * layout therefore has to exist before any refresh, and the id arithmetic of the two has to agree.
 * A closing click ends in Answer, which stores the choice and raises the flag the loop polls. The
 * lobby's entry function copies the result into its request before it deletes the dialog, while a
 * forfeit at the table acts on the running game directly.
 */
#include "poker/table/tournament/PokerTournamentEntryDialogs.h"

#include <array>
#include <cstdio>
#include <string>

#include "casino/dialogs/ModalDialogLoop.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebSetup.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/HelpPage.h"
#include "shell/Money.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kBigFont = 73;
constexpr int kHeadFont = 72;
constexpr int kTableFont = 31;
constexpr int kCentredAcross = 32;
constexpr int kCentred = 48;
constexpr int kLeftCentredDown = 5;
constexpr int kTextPriority = 5;
constexpr int kButtonPriority = 2;
constexpr int kMarkerPriority = 10;
constexpr int kFramePriority = 0;
constexpr int kOkView = 3200229;
constexpr int kPlainButtonView = 3200222;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr int kHandMarkerAlpha = 100;
// Any value above 99 tells SetRoundText to leave the range open, so round 3's last row reads
// "22-".
constexpr int kLastHandOfRound3 = 100;
constexpr int kSmallTrophyLevels = 4;  // a trophy of levels 0-3 opens the top fee
constexpr int kTopLevel = 4;

// Indexed by buy-in level like kFlareX below. The flare starts 36 left of its chip, 32 for the
// last one, so a moved chip needs its flare moved too.
constexpr std::array<int, 5> kFeeChipX = {162, 232, 304, 380, 456};
constexpr std::array<int, 5> kFlareX = {126, 196, 268, 344, 424};
// First text id of each round's column. Round 1 uses 20 to 34, round 2 uses 40 to 60 and round 3
// uses 70 to 90; a column that grows must not run into the next base or down to the common texts 0
// to 4.
constexpr std::array<int, 3> kRoundBase = {20, 40, 70};
constexpr std::array<int, 3> kRoundX = {45, 238, 430};

// Indexed by tournament number, as is kFirstVariant below, so the two tables must keep the same
// order.
constexpr const char* kTournamentNames[POKERTOURN_NUM_TOURNAMENTS] = {
    "SID_POKERTOURNAMENT_TNAME_TEXASHOLDEM",  "SID_POKERTOURNAMENT_TNAME_7CARDSTUDHILO",
    "SID_POKERTOURNAMENT_TNAME_OMAHAHOLDEMHILO", "SID_POKERTOURNAMENT_TNAME_5CARDLOWBALL",
    "SID_POKERTOURNAMENT_TNAME_TRIPLECROWN",  "SID_POKERTOURNAMENT_TNAME_5CARDDRAW",
    "SID_POKERTOURNAMENT_TNAME_OMAHAHOLDEM",  "SID_POKERTOURNAMENT_TNAME_7CARDSTUD",
};
// The poker variant of each tournament's first game.
constexpr std::array<int, POKERTOURN_NUM_TOURNAMENTS> kFirstVariant = {0, 4, 2, 6, 2, 5, 1, 3};
// In round order, and in step with StartingVariant: its 2, 3 and 0 are the variants kFirstVariant
// gives for these same three games.
constexpr const char* kTripleCrownGames[3] = {"SID_POKERTOURNAMENT_OMAHAHOLDEMHILO", "SID_POKERTOURNAMENT_7CARDSTUD",
                                              "SID_POKERTOURNAMENT_TEXASHOLDEM"};
// Round r's rows after the schedule: its two lines of advancing.
constexpr const char* kRoundFootA[3] = {"SID_POKERTOURNAMENT_TOP3PLAYERS", "SID_POKERTOURNAMENT_TOP2PLAYERS",
                                        "SID_POKERTOURNAMENT_BETSINCREASEEVERY"};
constexpr const char* kRoundFootB[3] = {"SID_POKERTOURNAMENT_ADVANCE", "SID_POKERTOURNAMENT_ADVANCE",
                                        "SID_POKERTOURNAMENT_7HANDS"};
constexpr const char* kRoundTitle[3] = {"SID_POKERTOURNAMENT_ROUND1", "SID_POKERTOURNAMENT_ROUND2",
                                        "SID_POKERTOURNAMENT_ROUND3"};
constexpr const char* kRoundLength[3] = {"SID_POKERTOURNAMENT_14HANDS", "SID_POKERTOURNAMENT_28HANDS",
                                         "SID_POKERTOURNAMENT_LASTPLAYERSTANDINGWINS"};

bool GoodTournament(int t) { return t >= 0 && t < POKERTOURN_NUM_TOURNAMENTS; }
bool GoodLevel(int level) { return level >= 0 && level < POKERTOURN_NUM_BUYIN_LEVELS; }
int ClampRound(int round) { return round < 1 ? 1 : round > 3 ? 3 : round; }

// A tournament number out of range gets the name of tournament 0, so the title can still be built;
// the new tournament's OK checks the number again.
std::string GameName(int tournament) { return GSS(kTournamentNames[GoodTournament(tournament) ? tournament : 0]); }

std::string Dollars(int32_t amount, bool withCents) {
    char text[32];
    MoneyToString(Money{amount, 0}, text, withCents, true, true);
    return text;
}

// Adds a text whose words are a string key's, unless `literal`.
void AddKeyText(zebPlane& plane, int id, const std::string& words, int font, int w, int h, int x, int y,
                int priority, int just) {
    plane.AddText(nullptr, id, words.c_str(), font, w, h, x, y, priority, just, -1);
}

}  // namespace

// ---- Shared layout --------------------------------------------------------------------------------------

PokerTournamentEntryDialog::PokerTournamentEntryDialog(int tournament, int buyInLevel)
    : zebDialogBox(true, nullptr), tournament_(tournament), buyInLevel_(GoodLevel(buyInLevel) ? buyInLevel : 0) {}

// These lookups bend a bad argument into range instead of failing: round 0 counts as 1 and round 5
// as 3, while a bad level uses the first chip.
int PokerTournamentEntryDialog::RoundBaseId(int round) { return kRoundBase[static_cast<size_t>(ClampRound(round) - 1)]; }
int PokerTournamentEntryDialog::RoundColumnX(int round) { return kRoundX[static_cast<size_t>(ClampRound(round) - 1)]; }
int PokerTournamentEntryDialog::FlareX(int level) { return kFlareX[static_cast<size_t>(GoodLevel(level) ? level : 0)]; }

// The marker stands on the schedule row that holds the hand. Rows begin at y 248 and lie 20 apart,
// as in AddRoundColumn: hand 9 gives 268, hand 15 gives 288. From hand 22 on it stays at 308,
// which suits round 3's open last row.
sPOINT PokerTournamentEntryDialog::HandMarkerAt(int round, int hand) {
    const int y = 248 + (hand > 7 ? 20 : 0) + (hand > 14 ? 20 : 0) + (hand > 21 ? 20 : 0);
    return sPOINT{RoundColumnX(round), y};
}

std::string PokerTournamentEntryDialog::RoundGameName(int tournament, int round) {
    if (tournament == POKERTOURN_TRIPLE_CROWN) return GSS(kTripleCrownGames[ClampRound(round) - 1]);
    return PokerTournament_GetName(tournament);
}

// The round matters for the triple crown alone, which changes its game each round; the other
// tournaments keep one variant throughout. An unknown tournament gives 0.
int PokerTournamentEntryDialog::StartingVariant(int tournament, int round) {
    if (!GoodTournament(tournament)) return 0;
    if (tournament == POKERTOURN_TRIPLE_CROWN) return round == 2 ? 3 : round == 3 ? 0 : 2;
    return kFirstVariant[static_cast<size_t>(tournament)];
}

// Creates the controls common to both dialogs, with the texts that depend on fee or tournament
// left empty for SetupTournamentDetails. Call it once and before anything that looks up a control
// by id.
void PokerTournamentEntryDialog::BuildCommonLayout(bool withCancel) {
    SetBackgroundView(kBackgroundView, 0);
    zebButton* ok =
        AddButton(nullptr, kOkButton, kOkView, 396, 437, kButtonPriority, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, kEnter);
    // Without Cancel (Tournament Info at the table) Escape closes the box as OK does.
    if (ok && !withCancel) ok->SetHotkey2(kEscape);
    AddButton(nullptr, kHelpButton, kPlainButtonView, 40, 437, kButtonPriority, GSS("SID_GENERIC_HELP"), 72, 75, 74,
              -1, 0);
    if (withCancel)
        AddButton(nullptr, kCancelButton, kPlainButtonView, 516, 437, kButtonPriority, GSS("SID_GENERIC_CANCEL"), 72,
                  75, 74, -1, kEscape);
    // Chip ids are consecutive from kFirstFeeChip, so a click's id minus 3 is the level. Five
    // chips take 3 to 7, and Forfeit follows at 8.
    for (int level = 0; level < POKERTOURN_NUM_BUYIN_LEVELS; ++level)
        AddButton(nullptr, kFirstFeeChip + level, kFirstFeeChipView + level, kFeeChipX[static_cast<size_t>(level)], 45,
                  1, "", 72, 75, 74, -1, 0);
    // The frames lie under everything else on the screen.
    AddView(nullptr, 10, kScheduleFrameView, 24, 138, kFramePriority, 0, 255, false);
    AddView(nullptr, 11, kStripView, 27, 46, kFramePriority, 0, 255, false);
    AddView(nullptr, 12, kStripView, 27, 90, kFramePriority, 0, 255, false);
    AddView(nullptr, 13, kStripView, 27, 425, kFramePriority, 0, 255, false);
    AddView(nullptr, kFlareId, kFlareView, FlareX(0), 23, 1, 0, 255, false);
    // Text ids are numbered apart from button ids: 0 is the fee label here and OK among the
    // buttons.
    AddKeyText(*this, kFeeLabelText, GSS("SID_POKERTOURNAMENT_ENTRYFEE_COLON"), kBigFont, 150, 25, 59, 60, 1,
               kLeftCentredDown);
    AddKeyText(*this, kGrandPrizeText, "", kBigFont, 640, 25, 0, 382, 1, kCentredAcross);
    AddKeyText(*this, kOtherPrizesText, "", kBigFont, 640, 25, 0, 402, 1, kCentredAcross);
    for (int round = 1; round <= 3; ++round) AddRoundColumn(round);
}

// Ids in a column run from its base b: title, game, length and limits heading at b to b + 3, the
// table from b + 4, then the two closing lines. UpdateRoundText and SetRoundText depend on this
// order.
void PokerTournamentEntryDialog::AddRoundColumn(int round) {
    const int b = RoundBaseId(round), x = RoundColumnX(round), r = round - 1;
    const bool last = round == 3;
    AddKeyText(*this, b, GSS(kRoundTitle[r]), kHeadFont, 166, 20, x, 140, kTextPriority, kCentred);
    AddKeyText(*this, b + 1, "", kTableFont, 166, 20, x, 168, kTextPriority, kCentredAcross);
    AddKeyText(*this, b + 2, GSS(kRoundLength[r]), kTableFont, last ? 210 : 166, 20, last ? 405 : x, 188,
               kTextPriority, kCentredAcross);
    AddKeyText(*this, b + 3, GSS("SID_POKERTOURNAMENT_BETLIMITS"), kTableFont, 166, 20, x, 208, kTextPriority,
               kCentredAcross);
    const char* heads[3] = {"SID_POKERTOURNAMENT_HAND", "SID_POKERTOURNAMENT_EARLY", "SID_POKERTOURNAMENT_LATE"};
    const int columnX[3] = {x, x + 56, x + 111};
    const int rows = round == 1 ? 3 : 5;  // the heads, then the schedule's rows
    // The table is numbered row by row, three ids each. Row 0 holds the heads at b + 4, so the
    // schedule rows start at b + 7, b + 10, b + 13 and b + 16, the offsets UpdateRoundText passes.
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < 3; ++c)
            AddKeyText(*this, b + 4 + 3 * row + c, row == 0 ? GSS(heads[c]) : "", kTableFont, 55, 20, columnX[c],
                       228 + 20 * row, kTextPriority, kCentredAcross);
    // The first id after the table: 4 + 3 * 3 = 13 for round 1 and 4 + 3 * 5 = 19 for the others.
    // Changing the row count means changing this too.
    const int foot = round == 1 ? b + 13 : b + 19;
    AddKeyText(*this, foot, GSS(kRoundFootA[r]), kTableFont, last ? 200 : 166, 20, last ? 405 : x, 330,
               kTextPriority, kCentredAcross);
    AddKeyText(*this, foot + 1, GSS(kRoundFootB[r]), kTableFont, last ? 200 : 166, 20, last ? 405 : x, 350,
               kTextPriority, kCentredAcross);
}

// Fills one schedule row, whose three texts have consecutive ids from base + offset: the hands,
// the early bet and the late bet.
void PokerTournamentEntryDialog::SetRoundText(int first, int last, int early, int late, int base, int offset) {
    char text[32];
    if (last > 99)
        std::snprintf(text, sizeof text, "%d-", first);
    else
        std::snprintf(text, sizeof text, "%d-%d", first, last);
    SetTextItemText(base + offset, text);
    std::snprintf(text, sizeof text, "$%d", early);
    SetTextItemText(base + offset + 1, text);
    std::snprintf(text, sizeof text, "$%d", late);
    SetTextItemText(base + offset + 2, text);
}

// The minimum rises by the same step every seven hands, and the late bet is twice the early one.
// With a minimum of 10 and a rise of 5 the rows read $10/$20, $15/$30, $20/$40 and $25/$50.
void PokerTournamentEntryDialog::UpdateRoundText(int round) {
    const int b = RoundBaseId(round);
    SetTextItemText(b + 1, RoundGameName(tournament_, round).c_str());
    const PokerTournamentRound schedule = PokerTournament_GetRound(tournament_, buyInLevel_, round);
    const int m = schedule.startingMinimumBet, r = schedule.rise;
    SetRoundText(1, 7, m, 2 * m, b, 7);
    SetRoundText(8, 14, m + r, 2 * (m + r), b, 10);
    // Round 1 has just two schedule rows. Its ids b + 13 and b + 14 are the closing lines, which
    // the next call would overwrite.
    if (round == 1) return;
    SetRoundText(15, 21, m + 2 * r, 2 * (m + 2 * r), b, 13);
    SetRoundText(22, round == 2 ? 28 : kLastHandOfRound3, m + 3 * r, 2 * (m + 3 * r), b, 16);
}

void PokerTournamentEntryDialog::UpdatePrizeText() {
    int prizes[POKERTOURN_NUM_PLACES] = {};
    PokerTournament_GetPrizeAmounts(tournament_, buyInLevel_, prizes);
    SetTextItemText(kGrandPrizeText,
                    FormatString("SID_POKERTOURNAMENT_GRANDPRIZE_FORMAT", Dollars(prizes[0], false)).c_str());
    // Places 4 to 7 are paid alike: one amount names them all.
    SetTextItemText(kOtherPrizesText,
                    FormatString("SID_POKERTOURNAMENT_OTHERPRIZES_FORMAT", Dollars(prizes[1], false),
                                 Dollars(prizes[2], false), Dollars(prizes[3], false))
                        .c_str());
}

// Reads tournament_ and buyInLevel_, so set the level first. It runs again after each chosen chip,
// since bets and prizes depend on the fee.
void PokerTournamentEntryDialog::SetupTournamentDetails() {
    for (int round = 1; round <= 3; ++round) UpdateRoundText(round);
    UpdatePrizeText();
}

void PokerTournamentEntryDialog::MoveFlare(int level) {
    if (zebView* flare = GetView(kFlareId)) {
        flare->Posn(FlareX(level), 23);
        flare->Show();
    }
}

void PokerTournamentEntryDialog::PlayChipSound() {
    startSound(SoundDescription{kChipSound, nullptr, 5, 0, 0, 0, 1.0f, 0.5f});
}

// Setting answered_ is what lets the modal loop finish. The dialog is merely hidden here; whoever
// created it still reads the answer and deletes it.
void PokerTournamentEntryDialog::Answer(PokerTournamentEntryAnswer answer) {
    answer_ = answer;
    answered_ = 1;
    Hide();
}

void PokerTournamentEntryDialog::ShowHelp() { ShowPokerTournamentHelp(); }

// ---- New tournament ------------------------------------------------------------------------------------

PokerNewTournamentDialog::PokerNewTournamentDialog(int tournament, int32_t bankDollars, bool hasSmallTrophy)
    : PokerTournamentEntryDialog(tournament, 0), bankDollars_(bankDollars), hasSmallTrophy_(hasSmallTrophy ? 1 : 0) {}

void PokerNewTournamentDialog::Init() {
    BuildCommonLayout(true);
    AddKeyText(*this, kTitleText, FormatString("SID_POKERTOURNAMENT_NEWTOURNAMENT_FORMAT", GameName(tournament_)),
               kBigFont, 640, 25, 0, 14, 1, kCentredAcross);
    AddKeyText(*this, kMessageText, GSS("SID_POKERTOURNAMENT_CLICKONCHIP"), kBigFont, 640, 25, 0, 106, 1,
               kCentredAcross);
    MoveFlare(0);
    SetupTournamentDetails();
    // Runs last because it may replace the message just added, for instance when the bank does not
    // cover even the first fee.
    PossiblyDisableOkayButton();
}

// Sets message and button together from the chosen level. The message is written each time, so a
// refusal disappears when the player picks a fee that is allowed.
void PokerNewTournamentDialog::PossiblyDisableOkayButton() {
    zebButton* ok = GetButton(kOkButton);
    const int32_t fee = PokerTournament_GetEntryFee(buyInLevel_);
    const char* message = "SID_POKERTOURNAMENT_CLICKONCHIP";
    bool enable = true;
    // The trophy rule is tested first, so at the top level a player without a trophy reads about
    // the trophy even if the money is short too. Below that, a fee equal to the bank is accepted.
    if (buyInLevel_ == kTopLevel && !hasSmallTrophy_) {
        message = "SID_POKERTOURNAMENT_MUSTWINLOWERFIRST";
        enable = false;
    } else if (fee > bankDollars_) {
        message = "SID_POKERTOURNAMENT_NOTENOUGHMONEY";
        enable = false;
    }
    SetTextItemText(kMessageText, GSS(message));
    if (ok) ok->EnableDisable(enable);
}

void PokerNewTournamentDialog::DoClick(int id) {
    switch (id) {
        case kOkButton:
            // OK is tested again here, so the fee and trophy rules hold however the click arrives.
            if (GetButton(kOkButton) && !GetButton(kOkButton)->IsEnabled()) return;
            // An unknown tournament is answered as cancelled rather than ignored, so that the
            // modal loop ends.
            if (!GoodTournament(tournament_)) {
                DebugString("Poker tournament: no tournament %d to start\n", static_cast<int>(tournament_));
                Answer(PokerTournamentEntryAnswer::Cancelled);
                return;
            }
            Answer(PokerTournamentEntryAnswer::Start);
            return;
        case kHelpButton: ShowHelp(); return;
        case kCancelButton: Answer(PokerTournamentEntryAnswer::Cancelled); return;
        default: break;
    }
    if (id < kFirstFeeChip || id >= kFirstFeeChip + POKERTOURN_NUM_BUYIN_LEVELS) return;
    PlayChipSound();
    // The level has to change before the calls below, which take fee, bets and prizes from it.
    buyInLevel_ = id - kFirstFeeChip;
    MoveFlare(buyInLevel_);
    SetupTournamentDetails();
    PossiblyDisableOkayButton();
}

// ---- Saved game ----------------------------------------------------------------------------------------

PokerTournamentInProgressDialog::PokerTournamentInProgressDialog(int tournament, const SavedGame& game, bool atTable,
                                                                 bool canForfeit)
    : PokerTournamentEntryDialog(tournament, game.buyInLevel),
      game_(game),
      atTable_(atTable ? 1 : 0),
      canForfeit_(atTable && canForfeit ? 1 : 0) {
    // The copy is brought into range, so the markers and the starting variant can rely on it: a
    // saved round 0 becomes 1. The level is taken back from the base class, which turned a bad one
    // into 0.
    game_.round = ClampRound(game_.round);
    game_.buyInLevel = buyInLevel_;
}

void PokerTournamentInProgressDialog::Init() {
    SetCaptureAllEvents(true);
    BuildCommonLayout(!atTable_);
    AddKeyText(*this, kTitleText, FormatString("SID_POKERTOURNAMENT_GAMEINPROGRESS_FORMAT", GameName(tournament_)),
               kBigFont, 640, 25, 0, 14, 1, kCentredAcross);
    AddKeyText(*this, kMessageText, FormatString("SID_POKERTOURNAMENT_BANK_FORMAT", Dollars(game_.bank, false)),
               kBigFont, 640, 25, 0, 96, 1, kCentredAcross);
    AddKeyText(*this, kMessageText,
               FormatString("SID_POKERTOURNAMENT_CURRENTROUND_CURRENTHAND_FORMAT", game_.round, game_.hand), kBigFont,
               640, 25, 0, 116, 1, kCentredAcross);
    // The marker lies at the schedule frame's corner in each round; the round itself is passed as
    // 0 to 2, which relies on the constructor's clamp.
    AddView(nullptr, kRoundMarkerId, kRoundMarkerView, 24, 138, kMarkerPriority, game_.round - 1, 255, false);
    // Round 2, hand 9 gives x 238 and y 268, the row "8-14". The marker lies above the texts, and
    // its alpha of 100 lets the row show through.
    const sPOINT at = HandMarkerAt(game_.round, game_.hand);
    AddView(nullptr, kHandMarkerId, kHandMarkerView, at.x, at.y, kMarkerPriority, 0, kHandMarkerAlpha, false);
    if (canForfeit_)
        AddButton(nullptr, kForfeitButton, kPlainButtonView, 210, 437, kButtonPriority,
                  GSS("SID_POKERTOURNAMENT_FORFEIT"), 72, 75, 74, -1, 0);
    MoveFlare(buyInLevel_);
    SetupTournamentDetails();
    // Just the chip of the fee already paid stays enabled, as a running tournament cannot change
    // its level.
    for (int level = 0; level < POKERTOURN_NUM_BUYIN_LEVELS; ++level)
        if (zebButton* chip = GetButton(kFirstFeeChip + level)) chip->EnableDisable(level == buyInLevel_);
}

// OK means Resume in the lobby. At the table play simply goes on, so it answers Cancelled, and the
// caller there does not read the answer. A chip click makes its sound but leaves the level alone.
void PokerTournamentInProgressDialog::DoClick(int id) {
    switch (id) {
        case kOkButton:
            Answer(atTable_ ? PokerTournamentEntryAnswer::Cancelled : PokerTournamentEntryAnswer::Resume);
            return;
        case kHelpButton: ShowHelp(); return;
        case kCancelButton: Answer(PokerTournamentEntryAnswer::Cancelled); return;
        case kForfeitButton:
            if (canForfeit_) DoForfeit();
            return;
        default:
            if (id >= kFirstFeeChip && id < kFirstFeeChip + POKERTOURN_NUM_BUYIN_LEVELS) PlayChipSound();
            return;
    }
}

void PokerTournamentInProgressDialog::DoForfeit() {
    PokerGame* table = pokerGame;
    // If the player declines the confirmation, the dialog stays open and unanswered.
    if (!table || !table->ConfirmTournamentForfeit()) return;
    // The dialog goes first; the table then leaves (in round 3 through the
    // winner dialog).
    Answer(PokerTournamentEntryAnswer::Cancelled);
    table->ForfeitTournament();
}

// ---- Running them -------------------------------------------------------------------------------------------

namespace {

// Blocks until the loop ends and returns what it reported. False means there is no valid answer,
// which the lobby's entry treats as cancelled. The dialog must outlive this call, and deleting it
// is left to the caller.
bool HoldUntilAnswered(PokerTournamentEntryDialog& dialog) {
    dialog.Init();
    dialog.Center();
    dialog.Show();
    const bool answered = RunModalDialogLoop(dialog, [&dialog] { return dialog.IsAnswered(); });
    dialog.Hide();
    return answered;
}

}  // namespace

// Fills the request and returns whether to start or resume. For an unknown tournament it sets the
// answer to Cancelled and leaves the other fields as they were.
bool RunPokerTournamentEntry(PokerTournamentEntryRequest& request) {
    request.answer = PokerTournamentEntryAnswer::Cancelled;
    if (!GoodTournament(request.tournament)) {
        DebugString("Poker tournament: no tournament %d to enter\n", request.tournament);
        return false;
    }
    if (request.resume) {
        PokerTournamentInProgressDialog::SavedGame game{request.savedBuyInLevel, request.savedRound, request.savedHand,
                                                       request.savedBank};
        auto* dialog = new PokerTournamentInProgressDialog(request.tournament, game, false, false);
        const bool answered = HoldUntilAnswered(*dialog);
        request.answer = answered ? dialog->GetAnswer() : PokerTournamentEntryAnswer::Cancelled;
        // Level and round are read back from the dialog, not from the request, because its
        // constructor has corrected them. Both reads must come before Delete.
        request.buyInLevel = dialog->GetBuyInLevel();
        request.ruleSet = PokerTournamentEntryDialog::StartingVariant(request.tournament, dialog->GetSavedGame().round);
        dialog->Delete();
    } else {
        auto* dialog = new PokerNewTournamentDialog(request.tournament, request.bankDollars, request.hasSmallTrophy);
        const bool answered = HoldUntilAnswered(*dialog);
        request.answer = answered ? dialog->GetAnswer() : PokerTournamentEntryAnswer::Cancelled;
        request.buyInLevel = dialog->GetBuyInLevel();
        request.ruleSet = PokerTournamentEntryDialog::StartingVariant(request.tournament, 1);
        dialog->Delete();
    }
    // The fee is filled in after a cancel and for a resumed game as well, so the caller must go by
    // the answer before charging it.
    request.fee = PokerTournament_GetEntryFee(request.buyInLevel);
    return request.answer != PokerTournamentEntryAnswer::Cancelled;
}

void ShowPokerTournamentInProgressAtTable() {
    PokerGame* table = pokerGame;
    // A negative tournament number means the table is not playing one, so there is nothing to
    // show.
    if (!table || table->GetCurrentTournament() < 0) return;
    const PokerTournamentProgress& progress = table->TournamentProgress();
    PokerTournamentInProgressDialog::SavedGame game{progress.buyInIndex, table->GetTournamentRound(),
                                                   table->GetTournamentCurrentHand(), table->GetHumanBank()};
    auto* dialog = new PokerTournamentInProgressDialog(table->GetCurrentTournament(), game, true,
                                                       !table->HumanWasEliminated());
    // The result is ignored: either the game goes on, or DoForfeit has already told the table to
    // leave.
    HoldUntilAnswered(*dialog);
    dialog->Delete();
}

void ShowPokerTournamentHelp() {
    DebugString("Poker tournament: help topic %d\n", kPokerTournamentHelpTopic);
    ShowHelpPage();
}
