// The Royal Match page of the settings dialog: Royal Match's lists and
// items, the casino presets, and applying the page to the 80-byte block's
// words and bytes.

#include "RoyalMatchRoomTestSupport.h"

namespace {

// The four ints are positions in the dialog's lists 51 to 54, not the rule values themselves, and
// boxes[i] is check box 55 + i. The locale is used twice: as the position picked in list 50 and as
// the offset from kRmFirstPresetItem of the name then shown.
struct RmPresetCase {
    int locale;
    int decks, doubling, surrender, splitting;
    bool boxes[4];  // double after split, resplit aces, insurance, soft 17
};

// Each row differs from the custom options the test starts from (deck position 1, doubling 2,
// splitting 2, resplit aces on), so a list or box that a preset failed to set would show its old
// value. Keep that true when changing either side.
const RmPresetCase kRmPresetCases[] = {
    {0, 3, 4, 0, 1, {true, false, true, false}},
    {1, 0, 4, 1, 1, {false, false, true, true}},
    {2, 3, 4, 1, 0, {true, false, true, false}},
    {3, 0, 1, 1, 1, {false, false, true, true}},
};

class RmSettingsTest : public RmRoomFixture {};

TEST_F(RmSettingsTest, NewPlayerBlockOpensOnTheStripWithItsRules) {
    Enter();
    OpenDialog();
    EXPECT_EQ(RulesItem(), kRmFirstPresetItem);
    EXPECT_EQ(ListIndex(51), 3);
    EXPECT_EQ(ListIndex(52), 4);
    EXPECT_EQ(ListIndex(53), 0);
    EXPECT_EQ(ListIndex(54), 1);
    // Boxes 55 to 58 are rules and match the first preset row. Boxes 59 to 62 are display options:
    // dealer voice, totals, count and the continue button.
    const bool boxes[8] = {true, false, true, false, true, true, false, true};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Box(55 + i)->IsSelected(), boxes[i]) << 55 + i;
    EXPECT_EQ(dialog->GetSlider(0)->GetCurValue(), 80);
    // The lists are Royal Match's menus.
    EXPECT_EQ(List(51)->GetSelectedItem(), 3233021);
    EXPECT_EQ(List(52)->GetSelectedItem(), 3233028);
}

TEST_F(RmSettingsTest, PickingACasinoSetsItsRulesAndShowsItsName) {
    for (const RmPresetCase& c : kRmPresetCases) {
        SCOPED_TRACE(c.locale);
        BlackjackOptions o = NewPlayerRoyalMatchOptions();
        // The page has to open on custom, so that the casino name seen after the pick comes from
        // the pick and not from the stored options.
        o.preset = kPresetCustom;
        o.deckIndex = 1;
        o.doubleRestriction = 2;
        o.resplitAces = true;
        o.splitIndex = 2;
        SetOptions(o);
        Enter();
        OpenDialog();
        ASSERT_EQ(RulesItem(), kRmCustomItem);
        Pick(50, c.locale);
        EXPECT_EQ(RulesItem(), kRmFirstPresetItem + c.locale);
        EXPECT_EQ(ListIndex(51), c.decks);
        EXPECT_EQ(ListIndex(52), c.doubling);
        EXPECT_EQ(ListIndex(53), c.surrender);
        EXPECT_EQ(ListIndex(54), c.splitting);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Box(55 + i)->IsSelected(), c.boxes[i]) << 55 + i;
    }
}

TEST_F(RmSettingsTest, CustomChangesNothingAndUnknownPresetsAreLogged) {
    Enter();
    OpenDialog();
    // A deck change by hand leaves the Strip's position 3 for 1. Any preset applied by mistake
    // further down would move it, which is why position 1 is checked after each call.
    Pick(51, 1);
    ASSERT_EQ(RulesItem(), kRmCustomItem);
    rm->SetSettingsAccordingToGamingLocale(kPresetCustom);
    EXPECT_FALSE(Asserted());
    EXPECT_EQ(ListIndex(51), 1);
    EXPECT_EQ(RulesItem(), kRmCustomItem);

    // 5 is neither one of the four casinos nor custom: it is logged, and the lists stay as they
    // were.
    rm->SetSettingsAccordingToGamingLocale(5);
    EXPECT_TRUE(Asserted());
    EXPECT_EQ(ListIndex(51), 1);

    // Blackjack's Strip item is not one of this list's.
    h.debugLog.clear();
    rm->SettingsDialogHandleMenuItemSelection(dialog, 3201013, 50, 50);
    EXPECT_TRUE(Asserted());
    EXPECT_EQ(ListIndex(51), 1);
    // The log is emptied again so that the next check speaks for the custom item alone.
    h.debugLog.clear();
    rm->SettingsDialogHandleMenuItemSelection(dialog, kRmCustomItem, 50, 50);
    EXPECT_FALSE(Asserted());
}

TEST_F(RmSettingsTest, RulesChangedByHandShowCustomDisplayOptionsDoNot) {
    Enter();
    OpenDialog();
    // The toggles add up, since no box is set back: after the fourth pass all four display options
    // differ from the preset, and the casino's name still stands.
    for (int box : {59, 60, 61, 62}) {
        Toggle(box);
        EXPECT_EQ(RulesItem(), kRmFirstPresetItem) << box;
    }
    // Box 56 is resplit aces, a rule, so one toggle is enough to leave the preset.
    Toggle(56);
    EXPECT_EQ(RulesItem(), kRmCustomItem);
    // Picking the casino again leads back from custom, so the surrender list below is tried from a
    // preset and not from a page that already shows custom.
    Pick(50, 0);
    ASSERT_EQ(RulesItem(), kRmFirstPresetItem);
    Pick(53, 1);
    EXPECT_EQ(RulesItem(), kRmCustomItem);
}

// Options are words 0 to 28 and bytes 32 to 37; blackjack's byte places
// would land inside those words.
TEST_F(RmSettingsTest, ConfirmingWritesTheBlocksWordsAndBytes) {
    Enter();
    OpenDialog();
    Pick(51, 1);
    Pick(52, 2);
    Pick(53, 1);
    Pick(54, 2);
    // Every box is flipped from its opening state, so each stored word differs from the new
    // player's: true, false, true, false, true, true, false, true becomes 0, 1, 0, 1, 0, 0, 1, 0.
    for (int box : {55, 56, 57, 58, 59, 60, 61, 62}) Toggle(box);
    dialog->GetSlider(0)->SetCurValue(40, true);
    Confirm();

    const uint32_t words[8] = {0, 1, 0, 1, 0, 0, 1, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Word(4 * i), words[i]) << "word " << 4 * i;
    // Byte 33 is the deck position, byte 36 the slider's value and byte 37 the preset, which is
    // custom because rules were changed by hand.
    const uint8_t bytes[6] = {2, 1, 2, 1, 40, kPresetCustom};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Block()[32 + i], bytes[i]) << "byte " << 32 + i;

    const BlackjackOptions o = Options();
    EXPECT_FALSE(o.doubleAfterSplit);
    EXPECT_TRUE(o.resplitAces);
    EXPECT_FALSE(o.insurance);
    EXPECT_TRUE(o.hitSoft17);
    EXPECT_FALSE(o.dealerVoice);
    EXPECT_FALSE(o.showTotals);
    EXPECT_TRUE(o.showCount);
    EXPECT_FALSE(o.showContinue);

    // Reopened, the page shows what was stored.
    OpenDialog();
    EXPECT_EQ(RulesItem(), kRmCustomItem);
    EXPECT_EQ(ListIndex(51), 1);
    EXPECT_EQ(ListIndex(52), 2);
    EXPECT_EQ(ListIndex(53), 1);
    EXPECT_EQ(ListIndex(54), 2);
    // The words follow the order of the boxes, so word 4 * i is also what box 55 + i must show on
    // reopening.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Box(55 + i)->IsSelected(), words[i] != 0) << 55 + i;
    EXPECT_EQ(dialog->GetSlider(0)->GetCurValue(), 40);
}

TEST_F(RmSettingsTest, ConfirmedPresetIsStoredAndReopensOnItsName) {
    Enter();
    OpenDialog();
    Pick(50, kPresetReno);
    Confirm();
    EXPECT_EQ(Block()[37], kPresetReno);
    EXPECT_EQ(Block()[33], 0);
    EXPECT_EQ(Block()[32], 1);
    // The word at 12 is the fourth box, soft 17: picking a preset reaches the stored words as well
    // as the bytes.
    EXPECT_EQ(Word(12), 1u);
    OpenDialog();
    EXPECT_EQ(RulesItem(), kRmFirstPresetItem + kPresetReno);
}

}  // namespace
