#pragma once
// The money dialogs: out of money, loans, the repayment notice, the credit
// card award and the credits box of the machines. Each has one instance at
// most, held in its global (CasinoDialogGlobals.h) and made and deleted by
// the room.

#include <cstdint>
#include <string>

#include "engine/controls/zebDialog.h"
#include "engine/controls/zebEditBox.h"
#include "engine/core/zebScript.h"

class CasinoPlayer;
class zebProp;
class zebText;

// The human cannot cover the table minimum: take a loan (when one may be
// had), start over at $5,000, or sit out (at a one-seat game: go back to
// the casino floor). The game waits for HumanOutOfMoneyMadeChoice.
class OutOfMoneyDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200263;
    static constexpr int kOkButton = 0;
    static constexpr int kChoiceGroup = 0;
    enum Choice { kTakeLoan = 1, kStartOver = 2, kSitOut = 3, kGoToCasinoFloor = 4 };
    static constexpr int kStartOverDollars = 5000;

    OutOfMoneyDialog() : zebDialogBox(true, nullptr) {}

    using zebDialogBox::Init;
    void Init(CasinoPlayer* player);
    // Only OK acts, on the selected choice.
    void DoClick(int id) override;

    CasinoPlayer* GetPlayer() const { return player_; }
    // The choice selected now, or -1.
    int GetSelectedChoice();

private:
    CasinoPlayer* player_ = nullptr;
};

// The Loans item: take a loan, pay one off, or hear why neither can be done.
class LoanDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1247;
    static constexpr int kAcceptButton = 0;
    static constexpr int kCancelButton = 1;
    static constexpr int kTitleText = 0;
    static constexpr int kMessageText = 1;
    // The offer of a loan; the player's name, then the amount.
    static const char* const kWelcomeText;

    LoanDialog() : zebDialogBox(true, nullptr) {}

    void Init() override;
    void DoClick(int id) override;

    // Null when nobody could be served (the room shows nothing then).
    CasinoPlayer* GetPlayer() const { return player_; }
    bool CanTakeLoan() const { return canTakeLoan_ != 0; }
    bool CanRepay() const { return canRepay_ != 0; }

private:
    // The room's current player; the host where there is none, outside the
    // game rooms and in the keno lounge.
    static CasinoPlayer* PlayerToServe();

    int32_t canTakeLoan_ = 0;
    int32_t canRepay_ = 0;
    CasinoPlayer* player_ = nullptr;
};

// Digits only: every other printable key is refused; the editing keys
// (backspace, arrows and the like) work as in any edit box.
class CreditEditBox : public zebEditBox {
public:
    void HandleKeyPress(zebEvent& event) override;
};

// The credits a machine's player inserts: 1 to 999,999.
class CreditDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200243;
    static constexpr int kEditFrameView = 3200227;
    static constexpr int kOkButton = 0;
    static constexpr int kCancelButton = 1;
    static constexpr int kCreditsBox = 0;
    static constexpr int kMaxDigits = 6;

    CreditDialog() : zebDialogBox(true, nullptr) {}

    void Init() override;
    void DoClick(int id) override;
};

// A new credit card: the card of the player's level with his number, and
// his name typed on it letter by letter (TypeNameScript). In the keno
// lounge the name is there at once and Show holds the caller until OK.
class CreditCardDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1090;
    static constexpr int kCardView = 1089;
    static constexpr int kOkButton = 0;
    static constexpr int kNumberText = 0;
    static constexpr int kNameText = 1;
    static constexpr int kNameWidth = 107;
    static constexpr int kTypingSound = 100005;
    static constexpr int kTicksPerLetter = 10;
    static constexpr int kKenoLoungeRoom = 8;

    CreditCardDialog() : zebDialogBox(true, nullptr) {}

    using zebDialogBox::Init;
    void Init(CasinoPlayer* player);
    // Shows the card. Outside the keno lounge the name is typed and Show
    // returns at once (true); in the keno lounge it returns once the card
    // is answered (true) or its loop ended otherwise (false).
    bool Show();
    // Any button: done; the typing stops and the dialog goes.
    void DoClick(int id) override;

    // Starts typing the whole name over.
    void StartTyping();
    // Types the next letter; true while more letters are to come and the
    // name still fits the card.
    bool ShowName();

    const std::string& GetName() const { return name_; }
    const std::string& GetTyped() const { return typed_; }
    int GetLettersToType() const { return lettersToType_; }
    bool IsDone() const { return done_ != 0; }
    zebProp* GetCard() const { return card_; }
    zebText* GetNameText() const { return nameText_; }

private:
    zebProp* card_ = nullptr;
    zebText* nameText_ = nullptr;
    CasinoPlayer* player_ = nullptr;
    std::string name_;
    std::string typed_;
    int32_t lettersToType_ = 0;
    int32_t done_ = 0;
};

// Types the name onto the card in `creditCardDialog`, a letter with a click
// every 10 ticks, then shows the OK button.
class TypeNameScript : public zebScript {
public:
    enum State { kStart = 0, kTypeLetter = 1, kShowButton = 2 };
    void HandleStateChange() override;
};

// The loan was repaid out of the winnings: Show holds the caller until the
// player agrees.
class RepayLoanDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 1246;
    static constexpr int kAgreedButton = 0;
    static constexpr int kTitleText = 0;
    static constexpr int kMessageText = 1;

    RepayLoanDialog() : zebDialogBox(true, nullptr) {}

    using zebDialogBox::Init;
    void Init(const char* name);
    // True once agreed; false when the loop ended otherwise (a quit).
    bool Show();
    void DoClick(int id) override;

    const std::string& GetName() const { return name_; }
    bool IsDone() const { return done_ != 0; }

private:
    std::string name_;
    int32_t done_ = 0;
};
