#pragma once
// Numbers the video blackjack machine, its screen and its room share: the
// hands, the results, the machine and touch buttons, the menu items and the
// sounds.

constexpr int kVideoBlackjackGame = 16;
constexpr int kVideoBlackjackTexBase = 3217000;

// Machine types (the shell's machine word). Any other word plays Classic.
constexpr int kVBClassic = 0;
constexpr int kVBSuper = 1;
// $1 a credit: the coin a bad denomination word falls back to.
constexpr int kVBDefaultDenomination = 3;

// Hands and their card slots.
constexpr int VB_DEALER_HAND = 0;
constexpr int VB_PLAYER_HAND1 = 1;
constexpr int VB_PLAYER_HAND2 = 2;
constexpr int kVBHands = 3;
constexpr int VB_MAX_CARDS_PER_HAND = 6;
constexpr int kVBMaxCreditsBet = 5;
// More cards than this since the shuffle, and the next game reshuffles.
constexpr int kVBReshuffleAfter = 29;

enum VBResult : int {
    VB_RESULT_NONE = 0,       // hand 2 of an unsplit game
    VB_RESULT_BLACKJACK = 1,  // 3 to 2
    VB_RESULT_WIN = 2,        // 1 to 1
    VB_RESULT_LOSE = 3,
    VB_RESULT_PUSH = 4,
    VB_RESULT_BUST = 5,
    VB_RESULT_SPECIAL = 6,  // a special 21 on the Super machine: 2 to 1
};

// The advice's plays.
enum VBAction : int {
    kVBActionHit = 1,
    kVBActionStand = 2,
    kVBActionDouble = 3,
    kVBActionSplit = 4,
};

// Machine buttons (on the main plane, and the room's DoClick).
enum VBMachineButton : int {
    kVBButtonBetOne = 0,
    kVBButtonBetMax = 1,
    kVBButtonCashOut = 2,
    kVBButtonInsertMoney = 3,
};

// Touch buttons of the play area.
enum VBTouchButton : int {
    kVBTouchYes = 0,
    kVBTouchNo = 1,
    kVBTouchRules = 2,
    kVBTouchSplit = 3,
    kVBTouchDouble = 4,
    kVBTouchStand = 5,
    kVBTouchDeal = 6,
    kVBTouchHit = 7,
    kVBTouchBack = 8,
};
constexpr int kVBTouchButtons = 9;

// Menu items of the game's menu; keys in brackets.
constexpr int kVBMenuNavigation = 3217000;
constexpr int kVBMenuActions = 3217001;
constexpr int kVBItemBetOne = 3217002;    // b
constexpr int kVBItemBetMax = 3217003;    // m
constexpr int kVBItemCashOut = 3217004;   // c
constexpr int kVBItemDeal = 3217005;      // Return
constexpr int kVBItemHit = 3217006;       // h
constexpr int kVBItemStand = 3217007;     // s
constexpr int kVBItemDouble = 3217008;    // d
constexpr int kVBItemSplit = 3217009;     // p
constexpr int kVBItemYes = 3217010;       // y
constexpr int kVBItemNo = 3217011;        // n
constexpr int kVBMenuClassic = 3217013;
constexpr int kVBMenuSuper = 3217014;
constexpr int kVBItemOneDollar = 3217015;
constexpr int kVBItemFiveDollars = 3217016;
constexpr int kVBItemTwentyFiveDollars = 3217017;
constexpr int kVBItemHundredDollars = 3217018;
constexpr int kVBItemHint = 5009;  // t
constexpr int kVBItemTutorial = 5019;
constexpr int kVBItemLoan = 5017;

// Sounds.
constexpr int kVBSoundCashOut = 101000;  // played by the machine only
constexpr int kVBSoundCard = 100003;
constexpr int kVBSoundTouch = 3217203;
constexpr int kVBSoundWin = 3217204;
constexpr int kVBSoundLose = 3217205;
constexpr int kVBSoundPush = 3217206;
constexpr int kVBSoundBlackjack = 3217207;
constexpr int kVBSoundSpecial = 3217208;
constexpr int kVBSoundBill = 101014;

// Tutorial pages: 0 between games, 1 while the player decides.
constexpr int kVBTutorialBetween = 0;
constexpr int kVBTutorialPlaying = 1;
