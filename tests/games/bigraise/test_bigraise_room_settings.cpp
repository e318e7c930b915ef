// The Big Raise page of the settings dialog: its third box, require ante,
// with its help, and what confirming writes into the host's block.

#include "BigRaiseRoomSupport.h"
#include "casino_settings_page.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class BigRaiseSettingsTest : public BigRaiseRoomFixture, protected RoomSettingsPageDriver {
protected:
    ~BigRaiseSettingsTest() override { CloseDialog(); }
    ::Room& SettingsPageRoom() override { return Room(); }
    StudBlock HostBlock() {
        return ReadStudBlock(spec_, reinterpret_cast<const uint8_t*>(Seat(0)->GetGameSpecificSettings(spec_.game)),
                             static_cast<size_t>(Seat(0)->GetGameSpecificSettingsSize(spec_.game)));
    }
};

TEST_F(BigRaiseSettingsTest, TheRequireAnteBoxItsHelpAndConfirming) {
    Enter();
    // A new player's block: all three options on.
    EXPECT_EQ(Seat(0)->GetGameSpecificSettingsSize(spec_.game), 28);
    EXPECT_EQ(HostBlock().options[kBigRaiseRequireAnteOption], 1);
    OpenDialog();
    ExpectTwoBoxPageInPlace();
    if (HasFatalFailure()) return;
    zebCheckBox* requireAnte = Box(52);
    ASSERT_NE(requireAnte, nullptr);
    EXPECT_EQ(requireAnte->GetX(), 20);
    EXPECT_EQ(requireAnte->GetY(), 125);
    EXPECT_TRUE(requireAnte->IsSelected());
    EXPECT_EQ(HelpTextAfter(kEventMouseMove, requireAnte), GSS("SID_BIGRAISE_HELP_REQUIRE_ANTE"));
    EXPECT_EQ(HelpTextAfter(kEventMouseMove, Box(50)), GSS("SID_CASINO_HELP_DEALERVOICE"));
    EXPECT_EQ(HelpTextAfter(kEventMouseMove, nullptr), "");
    requireAnte->Unselect();
    Confirm();
    EXPECT_FALSE(BrState().IsAnteRequired());
    EXPECT_EQ(HostBlock().options[kBigRaiseRequireAnteOption], 0);
    EXPECT_EQ(HostBlock().options[kStudDealerVoiceOption], 1);
}

}  // namespace
