// The casino's own versions of the framework's dialogs: the players tab
// with each human's card and bank, the tournament's buy-in taken from a
// human seated in the settings, the sign-in card (read only, whatever the
// file holds), the environment's game-play switches and the setup wizard's
// casino pages.

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoEnvironmentDialog.h"
#include "casino/dialogs/CasinoLoginDialog.h"
#include "casino/dialogs/CasinoSettingsDialog.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/Paths.h"
#include "shell/Money.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/figures/Character.h"
#include "shell/settings/EnvironmentDialog.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginHelp.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/settings/SetupWizardDialog.h"

namespace {

// A missing item and an item with null text both come back as "(none)". A comparison with ""
// elsewhere in these tests therefore passes only when the text item exists and is really empty.
std::string ShellDlgText(zebPlane& plane, int id) {
    zebText* text = plane.GetTextItem(id);
    return text && text->GetText() ? text->GetText() : "(none)";
}

// Builds the expected line from the same string table entry and money formatter instead of a
// literal, so the tests hold in whatever language and number format are loaded. The largest amount
// passed in is 1000000000 dollars, which has to fit the buffer with its formatting.
std::string ShellDlgBankLine(int dollars, int cents) {
    char amount[32];
    MoneyToString(Money{dollars, cents}, amount, true, true, true);
    return std::string(GSS("SID_SHELL_BANK_COLON")) + amount;
}

// A file that cannot be opened gives an empty vector, the same as a file of length zero. Callers
// that must tell the two apart use ShellDlgSnapshot, which also looks at the modification time.
std::vector<char> ShellDlgFileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Bytes and modification time: what "never written" is checked against.
struct ShellDlgFileState {
    std::vector<char> bytes;
    // Stays -1 when stat fails, so the state of a missing file never equals that of an existing
    // empty one.
    long long mtimeNs = -1;
    // Both parts must match. Writing the same bytes back leaves the contents equal but moves the
    // modification time, and that still has to count as a write.
    bool operator==(const ShellDlgFileState& o) const { return bytes == o.bytes && mtimeNs == o.mtimeNs; }
};

// Reading the bytes does not change the modification time, so taking a snapshot cannot itself
// disturb a later comparison.
ShellDlgFileState ShellDlgSnapshot(const std::string& file) {
    ShellDlgFileState state;
    state.bytes = ShellDlgFileBytes(file);
    struct stat info;
    // Seconds and nanoseconds are joined into one number, so 2 s and 5 ns become 2000000005. A
    // second write within the same second therefore still shows. The LL factor keeps the
    // multiplication in 64 bits.
    if (stat(file.c_str(), &info) == 0)
        state.mtimeNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return state;
}

}  // namespace

// Helpers shared by the settings, sign-in, about box and environment tests. Profiles are made and
// read back through real player objects and files, and dialogs are opened through the room, so a
// test sees the same path that a user's click would take.
class CasinoShellDialogsTest : public CasinoRoomFixture {
protected:
    // A stored profile that is not signed in; returns its file name.
    std::string SaveProfile(const char* name, int number, Money bank, Money aside, int level, const char* card) {
        // The caller of MakeProductPlayer owns the result, hence the unique_ptr. The casts to
        // CasinoPlayer here and in LoadProfile are unchecked and rely on the casino's shell making
        // that type.
        std::unique_ptr<Player> p(Shell().MakeProductPlayer());
        p->Init(-1, PLAYER_HUMAN_SHADOW);
        p->SetName(name);
        CasinoSettings block = static_cast<CasinoPlayer*>(p.get())->GetCasinoSettings();
        block.SetBank(bank);
        block.SetSwissBankAccount(aside);
        block.SetCreditLevel(level);
        block.SetCardNumber(card);
        // EXPECT rather than ASSERT, because the fatal form of the macro cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(p->SaveAsNewPlayerFile(number));
        // The name is copied into the returned string before the player is destroyed at the end of
        // the function.
        return p->GetFileName();
    }
    // The loaded player is handed to the caller through `into`, replacing whatever it held, while
    // the settings are returned by value. A block from an earlier call therefore stays usable when
    // the same pointer is filled again.
    CasinoSettings LoadProfile(const std::string& file, std::unique_ptr<Player>& into) {
        into.reset(Shell().MakeProductPlayer());
        EXPECT_TRUE(into->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
        return static_cast<CasinoPlayer*>(into.get())->GetCasinoSettings();
    }
    // The dialog is picked up from loginDialog after the room has opened it. The cast gives null
    // both when nothing opened and when the dialog is not the casino's type, so the callers' null
    // checks cover both.
    CasinoLoginDialog* OpenSignIn(TestCasinoTable& t, bool signInHost) {
        t.ShowLoginDialog(false, signInHost, -1, -1, false);
        return dynamic_cast<CasinoLoginDialog*>(loginDialog);
    }
    // Finds the row by its exact text, selects it and then asks the dialog whether it has a
    // selected row. A missing list, an unknown name and a selection the dialog did not take all
    // return false.
    bool SelectRow(LoginDialog& d, const char* name) {
        LoginListBox* list = d.GetList();
        for (int i = 0; list && i < list->GetNumItems(); ++i) {
            if (std::string(list->GetItem(i)->GetText()) != name) continue;
            list->SelectItem(i, true);
            return d.GetSelectedRow() != nullptr;
        }
        return false;
    }
};

// ---- players tab ----------------------------------------------------------------------------

TEST_F(CasinoShellDialogsTest, PlayersTabShowsEachHumansCardAndBankAndNothingForComputers) {
    CasinoPlayer& host = Human(0, "Host", 1234);
    // Replaces the whole-dollar bank with one that has cents, so the bank line is also checked for
    // its fraction.
    host.GetCasinoSettings().SetBank(Money{1234, 56});
    host.GetCasinoSettings().SetCreditLevel(3);
    Computer(1, static_cast<CIDEnum>(20), 500);
    TestCasinoTable& t = EnterTable();
    // Naming the class in the call bypasses virtual dispatch, so CasinoRoom's own version runs
    // even if the test table overrides it.
    t.CasinoRoom::ShowSettingsDialog(4);
    auto* d = dynamic_cast<CasinoSettingsDialog*>(settingsDialog);
    ASSERT_NE(d, nullptr);

    zebView* card = d->GetView(CasinoSettingsDialog::kCardIdBase + 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetView(), 1053);
    // The picture's cel is the credit level itself, here the 3 set above.
    EXPECT_EQ(card->GetCel(), 3);
    // The card is placed relative to its seat, 107 to the right and 72 down, so the check follows
    // the seat if the tab's layout moves.
    const sPOINT at = d->GetSeatPosition(0);
    EXPECT_EQ(card->GetX(), at.x + 107);
    EXPECT_EQ(card->GetY(), at.y + 72);
    EXPECT_EQ(ShellDlgText(*d, 10), ShellDlgBankLine(1234, 56));
    // The computer player has neither.
    EXPECT_EQ(d->GetView(11), nullptr);
    EXPECT_EQ(d->GetTextItem(11), nullptr);

    // Clearing the computer's seat and a rebuild keep the human's entry
    // and never give the empty seat one.
    d->ClearPlayer(1);
    d->UpdatePlayerInfo();
    EXPECT_NE(d->GetView(10), nullptr);
    EXPECT_EQ(d->GetView(11), nullptr);
    // One call has to remove both the card and the bank line of the seat.
    d->DeleteExtraPlayerInfo(0);
    EXPECT_EQ(d->GetView(10), nullptr);
    EXPECT_EQ(d->GetTextItem(10), nullptr);
    t.DeleteSettingsDialog(SettingsDialog::kCancelButton);
}

// A human put into a seat while a tournament is entered pays the buy-in
// from his bank and has the rest set aside; Cancel leaves his file whole.
TEST_F(CasinoShellDialogsTest, HumanSeatedDuringATournamentKeepsTheBuyInAndSetsTheRestAside) {
    Human(0, "Host", 5000);
    const std::string file = SaveProfile("Guest", 3, Money{3500, 0}, Money{0, 0}, 1, "7777  0001  0002  0003");
    TestCasinoTable& t = EnterTable();
    // Both words are set before the dialog opens and before the human is added, since the split of
    // his bank depends on them.
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    t.CasinoRoom::ShowSettingsDialog(4);
    auto* d = dynamic_cast<CasinoSettingsDialog*>(settingsDialog);
    ASSERT_NE(d, nullptr);
    d->SetCurrentSeat(1);
    d->AddHumanPlayer(file.c_str(), PLAYER_HUMAN_SHADOW, 0, "");
    auto* guest = dynamic_cast<CasinoPlayer*>(d->GetSeatCopy(1));
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(guest->IsHuman());
    // The bank is divided, not charged: 3500 less the buy-in of 1000 leaves 2500 set aside, and
    // the two parts still add up to 3500.
    EXPECT_EQ(guest->GetBank(), (Money{1000, 0}));
    EXPECT_EQ(guest->tournamentSetAside, (Money{2500, 0}));
    EXPECT_EQ(ShellDlgText(*d, 11), ShellDlgBankLine(1000, 0));
    std::unique_ptr<Player> stored;
    // Read while the dialog is still open: the split exists only in the dialog's seat copy, and
    // the file keeps the undivided 3500.
    EXPECT_EQ(LoadProfile(file, stored).GetBank(), (Money{3500, 0}));
    t.DeleteSettingsDialog(SettingsDialog::kCancelButton);

    // Outside a tournament the bank stays whole.
    Words().bEnteringTournament = 0;
    t.CasinoRoom::ShowSettingsDialog(4);
    // The first dialog is gone by now, so both the dialog pointer and the guest pointer are
    // fetched again instead of being reused.
    d = dynamic_cast<CasinoSettingsDialog*>(settingsDialog);
    ASSERT_NE(d, nullptr);
    d->SetCurrentSeat(1);
    d->AddHumanPlayer(file.c_str(), PLAYER_HUMAN_SHADOW, 0, "");
    guest = dynamic_cast<CasinoPlayer*>(d->GetSeatCopy(1));
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->GetBank(), (Money{3500, 0}));
    EXPECT_EQ(guest->tournamentSetAside, (Money{0, 0}));
    // A profile left during a tournament takes its seat with its whole bank,
    // in its file too.
    const std::string left = SaveProfile("Left", 6, Money{200, 0}, Money{12000, 0}, 1, "7777  0004  0005  0006");
    d->SetCurrentSeat(2);
    d->AddHumanPlayer(left.c_str(), PLAYER_HUMAN_SHADOW, 0, "");
    auto* returning = dynamic_cast<CasinoPlayer*>(d->GetSeatCopy(2));
    ASSERT_NE(returning, nullptr);
    // The set-aside 12000 replaces the 200 left in the bank; it is not added to it, which would
    // give 12200.
    EXPECT_EQ(returning->GetBank(), (Money{12000, 0}));
    // Unlike the buy-in split above, this change must reach the file as soon as the player is
    // seated, before the dialog is closed. The set-aside account has to be emptied in the same
    // write, or the next load would find the 12000 in both places.
    CasinoSettings block = LoadProfile(left, stored);
    EXPECT_EQ(block.GetBank(), (Money{12000, 0}));
    EXPECT_EQ(block.GetSwissBankAccount(), (Money{0, 0}));
    t.DeleteSettingsDialog(SettingsDialog::kCancelButton);
}

// ---- sign-in --------------------------------------------------------------------------------

TEST_F(CasinoShellDialogsTest, SignInCardShowsLevelBankNumberAndNameWithoutWriting) {
    Human(0, "Host", 5000);
    const std::string ann = SaveProfile("Ann", 4, Money{321, 5}, Money{0, 0}, 2, "7777  1111  2222  3333");
    // Left during a tournament: the whole bank is in the set-aside account.
    const std::string bob = SaveProfile("Bob", 5, Money{200, 0}, Money{12000, 0}, 5, "7777  4444  5555  6666");
    // Damaged amounts show as the load reads them, never as stored.
    SaveProfile("Cal", 6, Money{-5, 0}, Money{0, 0}, 0, "7777  0000  0000  0001");
    SaveProfile("Dee", 7, Money{2000000000, 0}, Money{0, 0}, 0, "7777  0000  0000  0002");
    SaveProfile("Eve", 8, Money{300, 150}, Money{0, 0}, 0, "7777  0000  0000  0003");
    // Taken before the table and the dialog exist, so a write made while the list is being built
    // is caught as well as one made on selection.
    const ShellDlgFileState annBefore = ShellDlgSnapshot(ann), bobBefore = ShellDlgSnapshot(bob);
    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, true);
    ASSERT_NE(d, nullptr);

    // Expected cards, damaged ones first. A bank of -5 shows as 0, 2000000000 is held to
    // 1000000000, and 300 dollars with 150 cents becomes 300.00 instead of carrying over to
    // 301.50. Bob shows his set-aside 12000, not the 200. He must stay last, because the sign-in
    // after the loop acts on the row that is still selected.
    const struct {
        const char* name;
        int level;
        std::string bank;
        const char* card;
    } cases[] = {
        {"Cal", 0, ShellDlgBankLine(0, 0), "7777  0000  0000  0001"},
        {"Dee", 0, ShellDlgBankLine(1000000000, 0), "7777  0000  0000  0002"},
        {"Eve", 0, ShellDlgBankLine(300, 0), "7777  0000  0000  0003"},
        {"Ann", 2, ShellDlgBankLine(321, 5), "7777  1111  2222  3333"},
        {"Bob", 5, ShellDlgBankLine(12000, 0), "7777  4444  5555  6666"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SelectRow(*d, c.name)) << c.name;
        // Looked up again after each selection, so the test does not depend on the dialog keeping
        // one view object for all cards.
        zebView* picture = d->GetView(CasinoLoginDialog::kCardPicture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetView(), 1089);
        EXPECT_EQ(d->GetShownCardLevel(), c.level) << c.name;
        // The cel is compared only if the loaded picture has cels 0 to 6, one for each level. With
        // a shorter picture the level check above still applies.
        if (picture->LastCel() >= 6) { EXPECT_EQ(picture->GetCel(), c.level) << c.name; }
        EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kBankText), c.bank) << c.name;
        EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNumberText), c.card) << c.name;
        EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNameText), c.name) << c.name;
    }
    // By now both profiles have been selected and shown, which must have left their bytes and
    // times alone.
    EXPECT_TRUE(ShellDlgSnapshot(ann) == annBefore);
    EXPECT_TRUE(ShellDlgSnapshot(bob) == bobBefore);

    // Signing Bob in is what brings the money back, in his file too.
    d->DoClick(0);
    // The click's effects are looked at only after one tick has run.
    h.RunTicks(1);
    // The dialog was opened to sign in the host, so seat 0 is read afresh and must now hold Bob in
    // place of Host.
    CasinoPlayer* host = GetPlayer(0);
    ASSERT_NE(host, nullptr);
    EXPECT_STREQ(host->GetName(), "Bob");
    EXPECT_EQ(host->GetBank(), (Money{12000, 0}));
    std::unique_ptr<Player> stored;
    CasinoSettings block = LoadProfile(bob, stored);
    EXPECT_EQ(block.GetBank(), (Money{12000, 0}));
    EXPECT_EQ(block.GetSwissBankAccount(), (Money{0, 0}));
    // Only the profile that signs in may be written; Ann was merely looked at.
    EXPECT_TRUE(ShellDlgSnapshot(ann) == annBefore);
}

// Pins the positions and sizes by which the casino's sign-in answers the framework's layout
// questions. The values are pixel coordinates fitted to its artwork, so a change here means a
// visible change on screen.
TEST_F(CasinoShellDialogsTest, SignInLayoutAndHelpBoxAreTheCasinos) {
    Human(0, "Host", 5000);
    SaveProfile("Ann", 4, Money{100, 0}, Money{0, 0}, 0, "7777  1111  2222  3333");
    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, false);
    ASSERT_NE(d, nullptr);
    const struct {
        int got, want;
    } answers[] = {
        {d->GetFacemakerButtonView(), 3200223}, {d->GetFacemakerButtonX(), 375},   {d->GetFacemakerButtonY(), 235},
        {d->GetFacemakerBoxHeight(), 46},       {d->GetDeleteFaceButtonY(), 80},   {d->GetFaceTypeRadioButtonsX(), 412},
        {d->GetFaceTypeRadioButtonsY(), 135},   {d->GetFaceTypeRadioButtonsDY(), 20}, {d->GetFaceScrollBoxY(), 44},
    };
    // The index is printed on failure and counts the pairs of the table from 0, three to a line.
    for (size_t i = 0; i < sizeof answers / sizeof answers[0]; ++i) EXPECT_EQ(answers[i].got, answers[i].want) << i;
    ASSERT_NE(d->GetHelpBox(), nullptr);
    EXPECT_EQ(d->GetHelpBox()->GetX(), 245);
    EXPECT_EQ(d->GetHelpBox()->GetY(), 285);
    ASSERT_NE(d->GetHelpBox()->GetHelpText(), nullptr);
    // The help text sits inside its box, 10 to the right and 15 below the corner: 245 + 10 and 285
    // + 15.
    EXPECT_EQ(d->GetHelpBox()->GetHelpText()->GetX(), 255);
    EXPECT_EQ(d->GetHelpBox()->GetHelpText()->GetY(), 300);
}

// The credits are reached from the front rooms' sign-in: its Credits button
// signs in and opens them. At a table the sign-in only seats a player.
TEST_F(CasinoShellDialogsTest, TheFrontRoomsSignInLeadsToTheCredits) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, false);
    ASSERT_NE(d, nullptr);
    // The button has to exist at a table too and merely be hidden, which is why existence and
    // visibility are checked separately.
    ASSERT_NE(d->GetButton(CasinoLoginDialog::kCreditsButton), nullptr);
    EXPECT_TRUE(d->GetButton(CasinoLoginDialog::kCreditsButton)->IsHidden());
    // Both rooms keep their sign-in in the same loginDialog pointer, so the first dialog is
    // removed before the second one opens.
    t.DeleteLoginDialog();

    // The same room class, made under the main screen's room number, stands in for a front room.
    // Here the sign-in is also opened for the host, unlike the one at the table.
    TestCasinoTable& front = MakeTable<TestCasinoTable>(Shell().GetMainScreenRoomNumber());
    front.Init();
    CasinoLoginDialog* signIn = OpenSignIn(front, true);
    ASSERT_NE(signIn, nullptr);
    zebButton* credits = signIn->GetButton(CasinoLoginDialog::kCreditsButton);
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->IsNotHidden());
    EXPECT_STREQ(credits->GetText(), GSS("SID_SHELL_CREDITS"));
    signIn->DoClick(CasinoLoginDialog::kCreditsButton);
    // Checked right after the click with no tick run, so only the request to change rooms is
    // tested, not the change itself.
    EXPECT_EQ(Shell().GetNextRoom(), Shell::kCreditsRoom);
}

// Every line of the about box lies whole inside the box.
TEST_F(CasinoShellDialogsTest, TheAboutBoxsLinesFitInsideIt) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    t.ShowAboutDialog();
    AboutDialog* about = t.GetAboutDialog();
    ASSERT_NE(about, nullptr);
    for (int id = 1; id <= 4; ++id) {
        zebText* line = about->GetTextItem(id);
        ASSERT_NE(line, nullptr) << id;
        const std::string text = line->GetText() ? line->GetText() : "";
        // An empty line would pass the fit check below with 0 equal to 0, so it is ruled out
        // first.
        ASSERT_FALSE(text.empty()) << id;
        int from = 0, to = 0, width = 0;
        // Measures the first line from offset 0. If the text wraps, `to` stops at the break and is
        // smaller than the text's length, which is how a line that is too long is noticed.
        line->GetNextLine(0, &from, &to, &width);
        EXPECT_EQ(to, static_cast<int>(text.size())) << "\"" << text << "\" does not fit one line";
        // Leaves a margin of 4 at the right edge: a line at x 20 with a width of 100 needs a box
        // at least 124 wide.
        EXPECT_LE(line->GetX() + width, about->GetWidth() - 4) << "\"" << text << "\" runs off the box";
    }
    // Escape closes it, as OK does.
    h.Key(27);
    EXPECT_EQ(t.GetAboutDialog(), nullptr);
}

// Damaged profiles the list still shows (their common block reads): the
// card shows what can be read, or a blank card, and no file is written.
TEST_F(CasinoShellDialogsTest, DamagedOrUnreadableProfilesShowSafelyAndAreNeverWritten) {
    Human(0, "Host", 5000);
    // An undamaged profile with two uses: its size confirms the file layout assumed below, and its
    // card is shown before each damaged one.
    const std::string whole = SaveProfile("Whole", 10, Money{777, 0}, Money{0, 0}, 1, "7777  1234  5678  9012");
    const std::vector<char> wholeBytes = ShellDlgFileBytes(whole);
    const size_t commonEnd = 4 + 2448;  // size word and common block
    // Confirms that a whole product block with its own 4-byte size word follows the common block
    // and that more data comes after it. Without this the offsets could lie past the end of the
    // file, and resize would then pad with zeros instead of cutting.
    ASSERT_GT(wholeBytes.size(), commonEnd + 4 + kCasinoSettingsSize);

    // One kind of damage per row. The common part ends at 2452, so CutInProduct keeps 2486 bytes,
    // which is the size word and only 30 bytes of the product block. CutInGames keeps the full
    // product block and 9 bytes more. The card is expected blank when the product block is
    // incomplete or the file is gone.
    struct Damage {
        const char* name;
        int number;
        // Zero means the file keeps its full length.
        size_t keep;           // bytes kept from the start
        bool scrambleProduct;  // the product block overwritten with 0xFF
        // The file is deleted once the dialog has built its list, which leaves a row with no file
        // behind it.
        bool goneAfterListing;
        bool blank;            // the card is expected blank
    } damages[] = {
        {"CutAfterCommon", 11, commonEnd, false, false, true},
        {"CutInProduct", 12, commonEnd + 4 + 30, false, false, true},
        {"CutInGames", 13, commonEnd + 4 + kCasinoSettingsSize + 9, false, false, false},
        {"Scrambled", 14, 0, true, false, false},
        {"Gone", 15, 0, false, true, true},
    };
    // Runs parallel to damages, as does `before`: index i means the same profile in all three.
    std::vector<std::string> files;
    for (const Damage& dmg : damages) {
        const std::string file = SaveProfile(dmg.name, dmg.number, Money{50, 0}, Money{0, 0}, 1, "7777  0000  0000  0001");
        std::vector<char> bytes = ShellDlgFileBytes(file);
        if (dmg.keep) bytes.resize(dmg.keep);
        // The size word in front of the block is left intact, so the length still looks right and
        // only the contents are nonsense.
        if (dmg.scrambleProduct)
            for (size_t i = commonEnd + 4; i < commonEnd + 4 + kCasinoSettingsSize; ++i) bytes[i] = '\xFF';
        // The stream is a temporary, closed and flushed at the end of this statement, so the
        // snapshots below see the finished file.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        files.push_back(file);
    }
    std::vector<ShellDlgFileState> before;
    // Taken after the damage is done but before the dialog opens, so the damage itself does not
    // count as a change.
    for (const std::string& file : files) before.push_back(ShellDlgSnapshot(file));

    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, false);
    ASSERT_NE(d, nullptr);
    // This has to come after OpenSignIn; deleted any earlier, the profile would not be listed at
    // all.
    for (size_t i = 0; i < files.size(); ++i)
        if (damages[i].goneAfterListing) std::remove(files[i].c_str());

    for (size_t i = 0; i < files.size(); ++i) {
        const Damage& dmg = damages[i];
        // A blank card only shows after another profile's card.
        ASSERT_TRUE(SelectRow(*d, "Whole"));
        // Makes sure the other profile's card is really showing, so leftover text would be seen if
        // the blank card failed to clear it.
        ASSERT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNameText), "Whole");
        ASSERT_TRUE(SelectRow(*d, dmg.name)) << dmg.name;
        zebView* picture = d->GetView(CasinoLoginDialog::kCardPicture);
        ASSERT_NE(picture, nullptr);
        if (dmg.blank) {
            EXPECT_EQ(d->GetShownCardLevel(), 0) << dmg.name;
            EXPECT_EQ(picture->GetCel(), 0) << dmg.name;
            EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kBankText), "") << dmg.name;
            EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNumberText), "") << dmg.name;
            EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNameText), "") << dmg.name;
        } else {
            // The name must be right even for the scrambled profile, whose common block is
            // untouched. The level may be any value in range, because 0xFF bytes must still end up
            // between 0 and 6.
            EXPECT_EQ(ShellDlgText(*d, CasinoLoginDialog::kCardNameText), dmg.name);
            EXPECT_GE(d->GetShownCardLevel(), 0);
            EXPECT_LE(d->GetShownCardLevel(), 6);
        }
        if (dmg.goneAfterListing) {
            // An input stream never creates a file, so this probe cannot bring the profile back by
            // itself.
            std::ifstream gone(files[i]);
            EXPECT_FALSE(gone.good()) << dmg.name << " was written again";
        } else {
            EXPECT_TRUE(ShellDlgSnapshot(files[i]) == before[i]) << dmg.name;
        }
    }
    // Cancel writes nothing either.
    d->DoClick(1);
    h.RunTicks(1);
    // A second pass, because closing the dialog is another moment at which a profile could be
    // saved.
    for (size_t i = 0; i < files.size(); ++i)
        if (!damages[i].goneAfterListing) { EXPECT_TRUE(ShellDlgSnapshot(files[i]) == before[i]) << damages[i].name; }
}

// Follows the saved poker game that belongs to a profile: first the naming rule and the bases it
// refuses, then a real deletion through the dialog's button.
TEST_F(CasinoShellDialogsTest, DeletingAProfileTakesItsPokFileFromTheUserDataFolderOnly) {
    Human(0, "Host", 5000);
    const std::string ann = SaveProfile("Ann", 7, Money{100, 0}, Money{0, 0}, 0, "7777  1111  2222  3333");
    // The file is named after the profile's number, so number 7 gives the base user7. The folder
    // is joined on without a separator and must already end in one.
    const std::string pok = std::string(userDataPath()) + "user7.pok";
    std::ofstream(pok) << "saved poker game";
    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PokFilePathFor("user7"), pok);

    // Bases that are not a profile's name nothing.
    for (const char* bad : {"../user7", "user7/..", "/tmp/user7", "user", "user123", "", "user7.log"}) {
        // Refused are bases with path parts, with no digits or three digits, with an extension,
        // and the empty one. Each gives an empty path, and deleting then reports success without
        // removing anything.
        EXPECT_EQ(PokFilePathFor(bad), "") << bad;
        EXPECT_TRUE(d->DeleteOldLoginEx("Ann", bad)) << bad;
    }
    EXPECT_TRUE(d->DeleteOldLoginEx("Ann", nullptr));
    // The saved game must have survived all the refused calls, the one with a null base included.
    EXPECT_TRUE(std::ifstream(pok).good());

    ASSERT_TRUE(SelectRow(*d, "Ann"));
    // The answer is set up before the click, since the confirmation box that needs it is raised by
    // the click.
    h.AnswerWithKey('y');
    d->DoClick(3);
    h.RunTicks(1);
    // The deletion takes both files, the profile and its saved game.
    EXPECT_FALSE(std::ifstream(ann).good());
    EXPECT_FALSE(std::ifstream(pok).good());
    // A missing .pok file is no error.
    EXPECT_TRUE(d->DeleteOldLoginEx("Ann", "user7"));
}

// No profile is stored, so the list is empty; the host at the table is not listed. Whether the
// dialog may carry on then depends only on the tournament word, which is switched between the two
// calls.
TEST_F(CasinoShellDialogsTest, EmptyListDuringATournamentRefusesAndCancels) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    CasinoLoginDialog* d = OpenSignIn(t, false);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->NumUsersListed(), 0);
    // Outside a tournament the new-player dialog may follow.
    EXPECT_TRUE(d->NoUsersListedContinue());
    EXPECT_TRUE(h.Boxes().empty());
    Words().bEnteringTournament = 1;
    EXPECT_FALSE(d->NoUsersListedContinue());
    // Fatal on purpose: the next lines index the first box.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_SHELL_NOMOREHUMANS"));
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_TOURNAMENT"));
    // The refusal does not remove the dialog within the call. It is gone after the next tick, and
    // `d` must not be used from then on.
    h.RunTicks(1);
    EXPECT_EQ(loginDialog, nullptr);
}

// ---- environment ----------------------------------------------------------------------------

TEST_F(CasinoShellDialogsTest, PlayAloneWarnsOnlyWhenTheTableDisagreesAndIsAlwaysStored) {
    // A warning is due when the setting changes and the new value clashes with seat 1, meaning
    // that nowAlone equals computerSeated. Row one changes to alone with a computer seated, true
    // and true, so it warns. Row two has true and false, so it does not.
    const struct {
        bool computerSeated;
        bool wasAlone;
        bool nowAlone;
        bool warned;
    } cases[] = {
        {true, false, true, true},    // on, computers there
        {false, false, true, false},  // on, open seats only
        {false, true, false, true},   // off, nobody to play with
        {true, true, false, false},   // off, computers already there
        {true, false, false, false},  // unchanged
    };
    for (const auto& c : cases) {
        CasinoPlayer& host = Human(0, "Host", 5000);
        // The profile stores the opposite of the box: playing with others is true when play alone
        // is off.
        host.GetCasinoSettings().SetPlaysWithOthers(!c.wasAlone);
        if (c.computerSeated)
            Computer(1, static_cast<CIDEnum>(20), 500);
        else
            Empty(1);
        TestCasinoTable& t = EnterTable();
        if (c.computerSeated) {
            ASSERT_NE(GetPlayer(1), nullptr);
            ASSERT_NE(GetPlayer(1)->GetCharacter(), nullptr);
            // The figure is hidden, yet row one still expects its warning: a seated computer
            // counts whether or not it can be seen.
            GetPlayer(1)->GetCharacter()->Show(false, 0);
        }
        t.ShowEnvironmentDialog();
        auto* d = dynamic_cast<CasinoEnvironmentDialog*>(environmentDialog);
        ASSERT_NE(d, nullptr);
        zebCheckBox* alone = d->GetCheckBox(CasinoEnvironmentDialog::kPlayAloneBox);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(alone->IsSelected(), c.wasAlone);
        // Touched only if the row asks for a change, so the last row really confirms an untouched
        // box.
        if (c.nowAlone != alone->IsSelected()) {
            if (c.nowAlone)
                alone->Select();
            else
                alone->Unselect();
        }
        // Boxes from earlier rows stay in the list, so each row is judged by the increase and not
        // by the total.
        const size_t boxes = h.Boxes().size();
        d->DoClick(EnvironmentDialog::kOK);
        h.RunTicks(1);
        EXPECT_EQ(h.Boxes().size(), boxes + (c.warned ? 1u : 0u)) << c.computerSeated << c.wasAlone << c.nowAlone;
        // The size is tested again because the check above is not fatal; without it, back() could
        // read an earlier row's box or an empty list.
        if (c.warned && h.Boxes().size() > boxes) {
            EXPECT_EQ(h.Boxes().back().text, GSS("SID_CASINO_RESTART_GAME_FOR_CHANGES"));
            EXPECT_EQ(h.Boxes().back().caption, GSS("SID_GENERIC_WARNING"));
        }
        // Stored in every row, warned or not: the warning tells the player about the running game
        // and does not block the choice.
        EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().PlaysWithOthers(), !c.nowAlone);
        EXPECT_EQ(environmentDialog, nullptr);
    }
}

// Runs from both starting values, so a box that ignores the stored switch, or a store that can
// only turn it one way, fails in one of the rounds.
TEST_F(CasinoShellDialogsTest, BetAmountsBoxFollowsAndSetsTheChipTotalsSwitch) {
    for (bool before : {false, true}) {
        CasinoPlayer& host = Human(0, "Host", 5000);
        host.SetWantsToSeeChipTotals(before);
        TestCasinoTable& t = EnterTable();
        t.ShowEnvironmentDialog();
        auto* d = dynamic_cast<CasinoEnvironmentDialog*>(environmentDialog);
        ASSERT_NE(d, nullptr);
        zebCheckBox* amounts = d->GetCheckBox(CasinoEnvironmentDialog::kShowBetAmountsBox);
        ASSERT_NE(amounts, nullptr);
        EXPECT_EQ(amounts->IsSelected(), before);
        if (before)
            amounts->Unselect();
        else
            amounts->Select();
        d->DoClick(EnvironmentDialog::kOK);
        h.RunTicks(1);
        EXPECT_EQ(GetPlayer(0)->WantsToSeeChipTotals(), !before);
    }
}

TEST_F(CasinoShellDialogsTest, GamePlayBoxesExplainThemselvesAndTheRestIsTheFrameworks) {
    Human(0, "Host", 5000);
    TestCasinoTable& t = EnterTable();
    t.ShowEnvironmentDialog();
    auto* d = dynamic_cast<CasinoEnvironmentDialog*>(environmentDialog);
    ASSERT_NE(d, nullptr);
    zebText* text = d->GetHelpBox()->GetHelpText();
    ASSERT_NE(text, nullptr);
    // Sends a mouse move 3 pixels inside the feature's corner straight to the help box and returns
    // the text it then shows. It dereferences the feature, so the loop below checks for null
    // first.
    auto move = [&](zebFeature* f) {
        zebEvent e;
        e.type = kEventMouseMove;
        e.x = f->GetX() + 3;
        e.y = f->GetY() + 3;
        d->GetHelpBox()->HandleEvent(e);
        return std::string(text->GetText() ? text->GetText() : "");
    };
    // The first two rows are the casino's own boxes; the last two are controls declared by the
    // framework's dialog, whose explanations must still work alongside them.
    const struct {
        zebFeature* feature;
        const char* key;
    } controls[] = {
        {d->GetCheckBox(CasinoEnvironmentDialog::kShowBetAmountsBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_BET_AMOUNTS"},
        {d->GetCheckBox(CasinoEnvironmentDialog::kPlayAloneBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_PLAY_ALONE"},
        {d->GetButton(EnvironmentDialog::kOK), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
        {d->GetCheckBox(EnvironmentDialog::kAnimationsBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
    };
    for (const auto& c : controls) {
        ASSERT_NE(c.feature, nullptr) << c.key;
        EXPECT_EQ(move(c.feature), GSS(c.key)) << c.key;
    }
    zebCheckBox* amounts = d->GetCheckBox(CasinoEnvironmentDialog::kShowBetAmountsBox);
    zebCheckBox* alone = d->GetCheckBox(CasinoEnvironmentDialog::kPlayAloneBox);
    EXPECT_EQ(amounts->GetX(), 14);
    EXPECT_EQ(amounts->GetY(), 195);
    EXPECT_EQ(alone->GetX(), 14);
    EXPECT_EQ(alone->GetY(), 220);
    d->DoClick(EnvironmentDialog::kCancel);
}

// ---- setup wizard ---------------------------------------------------------------------------

class CasinoShellWizardTest : public CasinoRoomFixture {
protected:
    // With tutorials on, only game 2 is switched on. The others are switched off explicitly, so a
    // host made earlier in the same test leaves nothing behind. Game k belongs to box 7 + k, so
    // the selected box is 9.
    CasinoPlayer& WizardHost(bool tutorials) {
        CasinoPlayer& host = Human(0, "Host", 5000);
        for (int k = 0; k < kWizardTutorialGames; ++k) host.SetTutorialMode(tutorials && k == 2, wizardTutorialGames[k]);
        return host;
    }
    // A box that does not exist reads as not selected, so it is the checks for true that also
    // prove the box is there.
    static bool Selected(zebDialogBox& d, int id) {
        zebCheckBox* box = d.GetCheckBox(id);
        return box && box->IsSelected();
    }
    // Button 23 switches all tutorials at once, and its text tells which way the next click goes.
    static std::string Label(zebDialogBox& d) {
        zebButton* b = d.GetButton(23);
        return b && b->GetText() ? b->GetText() : "(none)";
    }
};

TEST_F(CasinoShellWizardTest, AllTutorialsOffOffersAllOnAndOneClickSelectsAllSixteen) {
    CasinoPlayer& host = WizardHost(false);
    SetupWizardDialog wizard(&host);
    wizard.Init();
    EXPECT_EQ(Label(wizard), GSS("SID_CASINO_WIZARDS_ALLON"));
    // Boxes 7 to 22 are the sixteen tutorial boxes, one for each game.
    for (int id = 7; id <= 22; ++id) EXPECT_FALSE(Selected(wizard, id)) << id;

    wizard.DoClick(23);
    for (int id = 7; id <= 22; ++id) EXPECT_TRUE(Selected(wizard, id)) << id;
    EXPECT_EQ(Label(wizard), GSS("SID_CASINO_WIZARDS_ALLOFF"));
    // Single boxes leave the label as it is; the next click clears all.
    wizard.GetCheckBox(9)->Unselect();
    EXPECT_EQ(Label(wizard), GSS("SID_CASINO_WIZARDS_ALLOFF"));
    // The label decides, not the boxes: it still offers all off, so the click clears the remaining
    // fifteen instead of selecting box 9 again.
    wizard.DoClick(23);
    for (int id = 7; id <= 22; ++id) EXPECT_FALSE(Selected(wizard, id)) << id;
    EXPECT_EQ(Label(wizard), GSS("SID_CASINO_WIZARDS_ALLON"));

    // With one tutorial on, the button first turns them all off.
    CasinoPlayer& learner = WizardHost(true);
    SetupWizardDialog second(&learner);
    second.Init();
    EXPECT_TRUE(Selected(second, 9));
    EXPECT_FALSE(Selected(second, 7));
    EXPECT_EQ(Label(second), GSS("SID_CASINO_WIZARDS_ALLOFF"));
    // Two columns of eight.
    zebCheckBox* ninth = second.GetCheckBox(7 + 8);
    ASSERT_NE(ninth, nullptr);
    // Box 15 is the ninth and heads the second column, 185 to the right of the first: x is 335.
    EXPECT_EQ(ninth->GetX(), 150 + 185);
    EXPECT_EQ(ninth->GetY(), 140);
}

TEST_F(CasinoShellWizardTest, DoneStoresEveryChoiceAndBoxSixSetsMusicAndNoiseAlike) {
    for (bool music : {true, false}) {
        CasinoPlayer& host = WizardHost(false);
        // Both sounds and the play-alone setting start opposite to what is expected at the end, so
        // a value that is never stored cannot pass by chance.
        host.GetCommonSettings().backgroundMusic = music ? 0 : 1;
        host.GetCommonSettings().backgroundNoise = music ? 0 : 1;
        host.GetCasinoSettings().SetPlaysWithOthers(true);
        SetupWizardDialog wizard(&host);
        wizard.Init();
        EXPECT_EQ(Selected(wizard, 6), !music);
        zebCheckBox* six = wizard.GetCheckBox(6);
        if (music)
            six->Select();
        else
            six->Unselect();
        wizard.GetCheckBox(4)->Select();                    // play alone
        // Box 18 stands for game 11, the one tutorial expected to be on in the loop below.
        wizard.GetCheckBox(7 + 11)->Select();               // Royal Match
        wizard.GetSlider(0)->SetCurValue(7, true);          // attitude
        // The choices are handed to the shell directly instead of through a click on a button, so
        // this covers the storing alone, not the wizard's page flow.
        Shell().HandleSetupWizardChange(&wizard, SetupWizardDialog::kFirstPageControl, &host);
        EXPECT_EQ(host.GetCommonSettings().backgroundMusic, music ? 1 : 0);
        EXPECT_EQ(host.GetCommonSettings().backgroundNoise, music ? 1 : 0);
        EXPECT_FALSE(host.GetCasinoSettings().PlaysWithOthers());
        EXPECT_EQ(host.GetCommonSettings().attitude, 7);
        for (int k = 0; k < kWizardTutorialGames; ++k)
            EXPECT_EQ(host.WantsTutorialMode(wizardTutorialGames[k]), k == 11) << wizardTutorialGames[k];
    }
}

TEST_F(CasinoShellWizardTest, EachPageShowsOnlyItsOwnFeatures) {
    CasinoPlayer& host = WizardHost(false);
    SetupWizardDialog wizard(&host);
    wizard.Init();
    // A feature that does not exist counts as not shown.
    auto shown = [&](zebFeature* f) { return f && !f->IsHidden(); };
    // Each page is represented by one text, one view and one box. The box is -1 for the last page,
    // which has none to check. The slider belongs to page 0 and the all on/off button to page 2.
    const struct {
        int page;
        int text, view, box;
        bool slider, button;
    } pages[] = {
        {0, 1, 0, 3, true, false},
        {1, 10, 1, 5, false, false},
        {2, 14, 2, 7, false, true},
        {3, 16, 3, -1, false, false},
    };
    for (const auto& p : pages) {
        Shell().ShowSetupWizardDialogPage(&wizard, p.page, SetupWizardDialog::kFirstPageControl);
        // Every page's features are checked against the page now shown, sixteen combinations in
        // all, so something left visible from the page before is found too.
        for (const auto& other : pages) {
            EXPECT_EQ(shown(wizard.GetTextItem(other.text)), other.page == p.page) << p.page << " " << other.text;
            EXPECT_EQ(shown(wizard.GetView(other.view)), other.page == p.page) << p.page << " " << other.view;
            if (other.box > 0) {
                EXPECT_EQ(shown(wizard.GetCheckBox(other.box)), other.page == p.page) << p.page << " " << other.box;
            }
        }
        EXPECT_EQ(shown(wizard.GetSlider(0)), p.slider) << p.page;
        EXPECT_EQ(shown(wizard.GetButton(23)), p.button) << p.page;
    }
    // A page outside the four shows nothing of them.
    Shell().ShowSetupWizardDialogPage(&wizard, 4, SetupWizardDialog::kFirstPageControl);
    // Goes through the full ranges of texts and boxes instead of the samples in the table, since
    // here nothing at all may be visible.
    for (int id = 1; id <= 18; ++id) EXPECT_FALSE(shown(wizard.GetTextItem(id))) << id;
    for (int id = 3; id <= 22; ++id) EXPECT_FALSE(shown(wizard.GetCheckBox(id))) << id;
}
