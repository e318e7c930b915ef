#pragma once
// The blackjack game's room: it makes and owns the rules state, the round
// flow, the table display and the computer players, attaches the room
// script that carries the flow's cues, adds the blackjack menus, answers
// the casino room's hooks for bets, nets, hints and layout, and builds the
// blackjack page of the settings dialog (the rules with their casino
// presets, the display options, the shuffle point and a help box).

#include <memory>

#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "games/blackjack/rules/BlackjackTable.h"

class BlackjackAI;
class BlackjackDisplay;
class BlackjackGame;
class BlackjackRoomStage;
class BlackjackStage;
class BlackjackState;
class zebDialogBox;
class zebTab;

// State 1 ticks the round flow; state 500 resets the table and goes on to 1.
class BlackjackRoomScript : public zebScript {
public:
    void HandleStateChange() override;
};

// The settings page's help box: the text of the control under the mouse.
class BlackjackSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};

// What a game on the blackjack room calls its own: its menus and items, its
// settings lists, where its block keeps each option and net, and where its
// assertions say they come from. Blackjack's is BlackjackRoomIds::Blackjack().
struct BlackjackRoomIds {
    // An option in the block: a byte, or a big-endian 32-bit word (non-zero is on).
    struct Field {
        int offset;
        int width;
    };

    int backgroundView;
    int actionMenu;
    // Hit, stand, double down, split, surrender, place last bet.
    int actionItems[6];
    // Rules, decks, double down, surrender, splitting.
    int listMenus[5];
    int firstPresetItem;
    int customItem;
    size_t blockSize;
    BlackjackOptions (*readBlock)(const uint8_t* block, size_t size);
    // Check boxes 55 to 62: double after split, resplit aces, insurance,
    // soft 17, dealer voice, hand totals, card count, continue button.
    Field boxes[8];
    int bytePreset, byteDecks, bytePercent, byteSurrender, byteSplitting, byteDouble;
    int netRegular, netTournament, netNegative, netZero, netPositive;
    // A preset past Custom, or a rules item outside the list, is a fault
    // worth a log line.
    bool assertUnknownPresets;
    const char* assertSource;

    static const BlackjackRoomIds& Blackjack();
    // An option field of a whole block.
    static bool GetOption(const uint8_t* block, Field field);
    static void SetOption(uint8_t* block, Field field, bool on);
};

class BlackjackRoom : public CasinoRoom, public BlackjackTable {
public:
    explicit BlackjackRoom(const BlackjackRoomIds& ids = BlackjackRoomIds::Blackjack());
    ~BlackjackRoom() override;

    // ---- Room and casino room hooks ------------------------------------------------------
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    bool PreGame() override;
    void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) override;
    void SettingsDialogSelectedStateChanged(zebDialogBox* dialog, int id, int tag) override;
    void SettingsDialogHandleMenuItemSelection(zebDialogBox* dialog, int item, int menu, int tag) override;
    void HandleSettingsChange(zebDialogBox* dialog, int tag) override;
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    int GetGamePlaqueView(bool flashOn) override { return 1046; }
    int GetCharacterX(int seat) override;
    int GetCharacterY(int seat) override;
    int GetHabitToAdd(Character* character, int situation) override;
    CasinoPlayer* GetCurPlayer() override;
    bool ShowBankOnMenuBar() override { return false; }
    void FinishedViewing(bool dontAskAgain) override;
    void HumanOutOfMoneyMadeChoice() override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    void HideAllBetTexts(BetAreaDisplay* except) override;
    bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                       zebActor* (*chips)[4][30]) override;
    void HumanPlacedABet() override;
    void ReturnBetsToPlayer(int seat) override;
    // A seat's stakes may always go back: the game restarts after it.
    bool MayTakeBetBack(const CasinoBet& bets, int seat, int spot) override;
    bool IsDealerVoiceOn() override;
    void SaveTournamentNet(int seat) override;
    void SaveRegularNet(int seat) override;
    void SaveSpecialNet(CasinoPlayer* player, int seat, Money amount) override;
    bool GameUsesBetAdjustmentChips() override { return true; }
    void DoHint(bool) override;
    sPOINT GetGamblerStatsPosition(int seat) override;

    // ---- Settings presets ----------------------------------------------------------------------
    // Sets the rules controls of the open settings dialog to a casino's
    // rules (0 to 3); any other value changes nothing.
    void SetSettingsAccordingToGamingLocale(char locale);

    // ---- What the rules state asks of the room (BlackjackTable) ------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override;
    int GetTournamentNumDecks() override;
    void HighlightPlaque(bool on, int seat, bool enableChips) override;
    void CueScript() override;
    int GetTournamentLength() override;
    int GetTournamentHand() override;
    Money GetHighestScoreInTournament() override;
    Money GetAmountLeadingTournamentBy() override;
    bool HasDisplay() override;
    void ShowBet(int seat, int spot) override;
    void ClearChips(int seat, int hand) override;
    void ShowAll() override;
    void ModifyTutorialText(int box, const std::string& title, const std::string& text) override;
    void ModifyTutorialPicture(int box, int picture, int marker, int x, int y) override;

    BlackjackRoomScript* GetRoomScript() const { return roomScript; }
    // The host's blackjack block, writable; null when there is none.
    uint8_t* GetWritableHostBlock();
    const BlackjackRoomIds& Ids() const { return ids_; }

protected:
    // The objects Init makes, in this order: state, computer players,
    // stage, round flow, display. A game on this room makes its own.
    virtual BlackjackState* MakeState();
    virtual BlackjackAI* MakeAI(BlackjackState& state);
    virtual std::unique_ptr<BlackjackRoomStage> MakeStage();
    virtual BlackjackGame* MakeGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage);
    virtual BlackjackDisplay* MakeDisplay();

    // The show-continue option of the host's block, saved at once.
    void SetContinueOption(bool on);

private:
    const BlackjackRoomIds& ids_;

    BlackjackRoomScript* roomScript = nullptr;
    zebDialogBox* settingsDialogBox = nullptr;
    std::unique_ptr<BlackjackRoomStage> stage;
};
