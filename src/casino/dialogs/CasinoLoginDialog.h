#pragma once
// The casino's sign-in dialog: the framework's, laid out around the credit
// card of the selected profile (its level's picture, the bank, the card
// number and the name), refusing to go on without anyone while a
// tournament is entered, and taking a deleted profile's ".pok" file along.
//
// Selecting a profile only reads its file. What a profile left in a
// tournament's set-aside account is shown as its bank, and written back
// into the bank only when the profile actually signs in.

#include "shell/login/LoginDialog.h"

class Player;

class CasinoLoginDialog : public LoginDialog {
public:
    enum : int {
        kCardPicture = 2,  // a view
        kBankText = 3,
        kCardNumberText = 4,
        kCardNameText = 5,
    };
    static constexpr int kCardPictureView = 1089;
    // The sign-in's button that leads to the credits room.
    static constexpr int kCreditsButton = 4;
    static constexpr int kGroupTitlePlateView = 3200291;

    CasinoLoginDialog(bool atStartup, bool signInHost, int game, int variant, bool changeSeat);

    void Init() override;
    int GetFacemakerButtonView() override { return 3200223; }
    int GetFacemakerButtonX() override { return 375; }
    int GetFacemakerButtonY() override { return 235; }
    int GetFacemakerBoxHeight() override { return 46; }
    int GetDeleteFaceButtonY() override { return 80; }
    int GetFaceTypeRadioButtonsX() override { return 412; }
    int GetFaceTypeRadioButtonsY() override { return 135; }
    int GetFaceTypeRadioButtonsDY() override { return 20; }
    int GetFaceScrollBoxY() override { return 44; }

    // The card of the selected profile; read only.
    bool UpdatePlayerInfo() override;
    bool NoUsersListedContinue() override;
    bool DeleteOldLoginEx(const char* name, const char* fileBase) override;
    void ProfileSigningIn(Player& player) override;

    // The credit level the card picture was asked to show (its cel); the
    // picture itself keeps cel 0 while its art has no such cel.
    int GetShownCardLevel() const { return shownLevel_; }

private:
    void MakeCardFeatures();
    void ShowBlankCard();
    void ShowCardLevel(int level);

    int shownLevel_ = 0;
};

// Moves money a profile left in the tournament's set-aside account (the
// program ended during a tournament) back into its bank: a table tournament
// the file records is ended as leaving the table ends it (its chips and the
// money set aside in the bank); otherwise the bank is what it was when the
// tournament began. In memory; false when there was nothing to move or the
// player has no casino block.
bool FoldSetAsideAccountIntoBank(Player& player);

// The path of a profile's ".pok" file in the user-data folder; empty when
// the base is not a profile's file base (such as "user7").
std::string PokFilePathFor(const char* fileBase);
