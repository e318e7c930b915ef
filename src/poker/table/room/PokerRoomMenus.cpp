// The poker room's menus, keys, flashing plaque, hints and tutor.

#include <cctype>

#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "platform/base/DebugLog.h"
#include "poker/table/tournament/PokerTournamentEntryDialogs.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerGameSettings.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"
#include "shell/Player.h"
#include "shell/Shell.h"

namespace {

constexpr int kRoomFileMenu = 100001;
constexpr int kRoomGameMenu = 100035;
constexpr int kRoomHelpMenu = 100055;
constexpr int kLoansItem = 5017;
constexpr int kHintItem = 5009;
constexpr int kTutorialModeItem = 5019;
constexpr int kGamePlayersItem = 100037;
constexpr int kGameSettingsItem = 100038;
constexpr int kGettingStartedItem = 100058;
constexpr int kRulesItem = 100057;
constexpr int kProductHelpItem = 100054;

// Without a shell the answer is no, so the menu bar falls back to the ordinary actions menu.
bool EnteringTournament() { return epoProductShell && epoProductShell->state.bEnteringTournament != 0; }

}  // namespace

// ---- Keys and the flashing plaque -----------------------------------------------------------------------

void PokerRoom::HandleEvent(zebEvent& event) {
    // A click or a key tells a computer player to stop thinking: the table
    // need not wait out its pause.
    if (event.type == kEventMouseDown || event.type == kEventKeyPress) EndComputersThinkingPause();
    // The base room sees the event first. A key it claims never reaches the tournament shortcuts,
    // which also need a table and a tournament.
    CasinoRoom::HandleEvent(event);
    if (event.IsClaimed() || event.type != kEventKeyPress || !table_ || !InATournament()) return;
    const int key = std::tolower(static_cast<unsigned char>(event.keyCode));
    const int item = key == 'i' ? kTournamentInfoItem : key == 'x' ? kTournamentForfeitItem : 0;
    if (item == 0 || !RoomIsMenuItemEnabled(item)) return;
    HandleMenuItemSelection(item, -1);
    event.Claim();
}

// Returns true only when a wait was really cut short: a betting turn, a computer in the current
// seat and a play script about to decide. The script's next state is left alone and only its ticks
// go to zero, so the computer still makes its decision in the usual way.
bool PokerRoom::EndComputersThinkingPause() {
    if (!table_ || !roomScript_ || !table_->IsBettingTurn()) return false;
    PokerPlayer* seat = table_->GetCurrentPokerPlayer();
    zebScript* play = roomScript_->GetScript();
    if (!seat || seat->GetPlayerType() != PokerSeatView::COMPUTER || !play) return false;
    // Every family's play script waits in the state before its decision.
    constexpr int kDecideState = 5;
    // Zero ticks would hurry whichever state comes next, so a script bound for another state, or
    // one that is not armed, is left as it is.
    if (play->GetNextState() != kDecideState || !play->IsArmed()) return false;
    play->SetTicks(0);
    return true;
}

void PokerRoom::Doit() {
    CasinoRoom::Doit();
    FlashPlaqueOfSeatToAct();
}

// Runs on every Doit, so flashingSeat_ remembers the last seat and HighlightPlaque is called only
// on a change. It holds a poker seat, with -1 for no plaque flashing; outside a betting turn the
// flashing is switched off once.
void PokerRoom::FlashPlaqueOfSeatToAct() {
    if (table_ && table_->IsBettingTurn()) {
        const int seat = table_->GetCurrentPlayer();
        if (seat != flashingSeat_) {
            // Plaques go by room seat, so the poker seat is converted here, while the comparison
            // above stays in poker seats.
            HighlightPlaque(true, RoomSeatOfPokerSeat(seat), false);
            flashingSeat_ = seat;
        }
    } else if (flashingSeat_ != -1) {
        HighlightPlaque(false, -1, false);
        flashingSeat_ = -1;
    }
}

// ---- Menus ---------------------------------------------------------------------------------------------------

bool PokerRoom::MenuBarCreated() {
    const int width = epoProductShell ? epoProductShell->GetActionMenuWidth() : 56;
    const int menu = EnteringTournament() ? PokerRoomInterface::kTournamentActionsMenu
                                          : PokerRoomInterface::kActionsMenu;
    AddMenuButton(menu, width, kRoomGameMenu);
    return Room::MenuBarCreated();
}

// Fits each menu to the poker room as it is created, going by its id. A null menu or an id not
// named here skips the changes, but the base room is still told of it.
bool PokerRoom::MenuCreated(zebMenu* menu, int id) {
    const bool tournament = InOrEnteringATournament();
    if (menu && id == kRoomFileMenu) {
        if (tournament)
            menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        else
            menu->AddMenuItem(kLoansItem, -1, -1, false);
        for (int item : {100006, 100009, 100007, 100008}) menu->RemoveMenuItem(item, 0);
    } else if (menu && id == kRoomGameMenu) {
        menu->RemoveMenuItem(kGameSettingsItem, 0);
        if (tournament) {
            menu->RemoveMenuItem(kGamePlayersItem, 0);
            menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
            menu->RemoveMenuItem(zebMenuItemInfo::kDivider, 0);
        }
    } else if (menu && id == kRoomHelpMenu) {
        menu->RemoveMenuItem(kGettingStartedItem, 0);
        // Each goes on top: tutorial mode, tutorial character, hint.
        menu->AddMenuItem(kHintItem, -1, -1, false);
        menu->AddMenuItem(kTutorialCharacterItem, -1, -1, true);
        menu->AddMenuItem(kTutorialModeItem, -1, -1, false);
        if (tournament) {
            menu->RemoveMenuItem(kRulesItem, 0);
            // Product help is taken out and added again after the tournament help, so that the two
            // go in in that order.
            menu->RemoveMenuItem(kProductHelpItem, 0);
            menu->AddMenuItem(kTournamentHelpItem, -1, -2, false);
            menu->AddMenuItem(kProductHelpItem, -1, -2, false);
        }
    } else if (menu && id == PokerRoomInterface::kTutorialCharacterMenu && table_) {
        // The tutor's item is checked when its menu is made.
        if (zebMenuItem* item = menu->GetMenuItem(GetTutorialPlayerMenuID())) item->CheckOn();
    }
    return CasinoRoom::MenuCreated(menu, id);
}

// Menu picks and the tournament keys both end here, the keys with menu -1. Tutor characters are
// matched as a range before the switch, and items not named in the switch go to the base room.
void PokerRoom::HandleMenuItemSelection(int item, int menu) {
    if (item >= kFirstCharacterItem && item <= kLastCharacterItem) {
        // While a player popup is open the pick is dropped, and the return below keeps it from the
        // base room as well.
        if (!IsPlayerPopupOpen()) SetTutorialCharacter(item, menu);
        return;
    }
    switch (item) {
        // The item's distance from kCheckOrCallItem plus one is the action number, so check or
        // call gives 1. The three item ids must stay consecutive and in this order to give the 1
        // to 3 that DoHint also uses.
        case kCheckOrCallItem:
        case kOpenOrRaiseItem:
        case kFoldItem:
            // Only a button that exists and is enabled is clicked.
            if (actionPanel_) actionPanel_->ClickAction(item - kCheckOrCallItem + 1);
            return;
        case kTournamentForfeitItem:
            // A tournament index below zero means no tournament session is running, and the pick
            // then does nothing.
            if (table_ && table_->GetCurrentTournament() >= 0) table_->DoTournamentForfeit();
            return;
        case kTournamentInfoItem:
            if (table_ && table_->GetCurrentTournament() >= 0) ShowPokerTournamentInProgressAtTable();
            return;
        case kTournamentHelpItem:
            ShowPokerTournamentHelp();
            CasinoRoom::HandleMenuItemSelection(item, menu);
            return;
        default: CasinoRoom::HandleMenuItemSelection(item, menu); return;
    }
}

void PokerRoom::ShowHideTutorial() {
    CasinoRoom::ShowHideTutorial();
    // Read after the base call, so the item follows the tutorial mode as it stands after the
    // change: a tutor can be picked only while the mode is on.
    RoomEnableMenuItem(kTutorialCharacterItem, epoProductShell && epoProductShell->IsTutorialMode(-1));
}

// ---- Hints ---------------------------------------------------------------------------------------------------

void PokerRoom::DoHint(bool) {
    // hintKind_ says which decision is waiting, and the panel for that decision shows the hint.
    // With that panel missing, no hint appears.
    if (hintKind_ == kActionHint) {
        if (!actionPanel_) return;
        const int action = actionPanel_->GetSuggestedAction();
        if (action < 1 || action > 3) OSAssertNamed("action 1 to 3");
        actionPanel_->ShowHintMarker(action);
    } else if (hintKind_ == kDiscardHint) {
        if (discardPanel_) discardPanel_->ShowDiscardHint();
    } else if (hintKind_ == kHomeHint) {
        if (homePanel_) homePanel_->ShowDiscardHint();
    }
}

// ---- Tutor ----------------------------------------------------------------------------------------------------

void PokerRoom::SetTutorialCharacter(int item, int) {
    // The index counts from the first character item: 100089 gives 0 and 100098 gives 9. Anything
    // outside that range is reported and treated as 0, so the check mark, the saved character and
    // the table still agree.
    int index = item - kFirstCharacterItem;
    if (index < 0 || index > kLastCharacterItem - kFirstCharacterItem) {
        OSAssertNamed("item 100089 to 100098");
        index = 0;
    }
    const CIDEnum character = epoProductShell ? epoProductShell->GetAICharacterID(index) : NOBODY;
    // All marks come off first, so that one tutor at most is checked.
    UnCheckAllMenuItems(PokerRoomInterface::kTutorialCharacterMenu);
    CheckMenuItemOn(kFirstCharacterItem + index);
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    // The choice is saved only when the host has settings blocks and poker's has the expected
    // size. Otherwise saving is skipped, and the table below still gets the character.
    if (host && host->HasSettingsBlocks() &&
        host->GetGameSpecificSettingsSize(PokerRoomInterface::kGame) == static_cast<int>(kPokerBlockSize)) {
        auto* block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(PokerRoomInterface::kGame));
        // The whole block is read, one field changed and the whole written back, so the host's
        // other poker settings are kept. SaveHostSettings must follow the write, or the old
        // character would be saved.
        PokerGameSettings s = ReadPokerBlock(block, kPokerBlockSize, PokerRoomInterface::DefaultBlock());
        s.tutorialCharacter = character;
        WritePokerBlock(s, block);
        shell->SaveHostSettings();
    }
    if (table_) table_->SetTutorialCharacter(character);
}

// The reverse of SetTutorialCharacter, used to check the right item when the tutor menu is made.
// Computer character number 3 gives item 100092; a character with no number, or no shell, gives
// the first item.
int PokerRoom::GetTutorialPlayerMenuID() {
    const int character = table_ ? table_->GetTutorialCharacter() : NOBODY;
    const int index = TheShell() ? TheShell()->GetAINumFromCID(static_cast<CIDEnum>(character)) : -1;
    return kFirstCharacterItem + (index < 0 ? 0 : index);
}
