#pragma once
// The progressive jackpot signs of the reel slots and the cash-out coins:
// the scrolling text of the classic progressive, the digit reader board of
// the large-format progressives, and the cycler that drops the coins.

#include <string>

#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"

class SlotDisplayHost;
class zebText;

// The pool growth that ends a sign's amount step, by denomination; -1 off 0..11.
int SlotSignGrowth(int denomination);
// The digit sheet's cel of a character: "$" 11, "," 10, "1".."9" themselves, else 0.
int SlotBoardCel(char c);

// Shared by both signs: the pool growth that ends the amount step.
struct SlotSignGrowthWatch {
    long long poolAtStart = 0;
    int growthToLeave = 0;
    // Starts watching the pool at the denomination; false (logged) off 0..11.
    bool Begin(int denomination, long long pool);
    bool Waiting(long long pool) const { return poolAtStart + growthToLeave > pool; }
};

class SlotMachineTextScroller : public zebProp {
public:
    SlotMachineTextScroller(SlotDisplayHost& host, int left, int top, int right, int bottom, int priority);
    ~SlotMachineTextScroller() override;

    void Start();
    void Doit() override;
    void Hide() override;
    // A given text flashed `count` times, then the sequence from its start.
    void FlashText(const char* text, int count);
    // 0 the winner text, 1 the attention text, 2 the current jackpot.
    void Flash(int kind, int count);

    void SetBrokenMachine(bool on) { brokenMachine_ = on; }
    int Step() const { return step_; }
    int TextX() const { return textX_; }
    int TextWidth() const { return textWidth_; }
    bool Flashing() const { return flashing_; }
    int MessageIndex() const { return messageIndex_; }
    zebText* Text() { return text_; }
    // The dollars of the current denomination's pool; 0 (logged) off 0..11.
    long long GetCurJackpot();

private:
    void SetFlash(const char* text);
    bool FlashNow();
    void SetMoneyString();
    void SelectTextMessage();
    void SetWords(const char* words);
    void EnterAtRight();
    void Centre();

    SlotDisplayHost& host_;
    int left_, top_, right_, bottom_;
    bool brokenMachine_ = false;
    zebText* text_ = nullptr;
    int step_ = 0;
    int textWidth_ = 0;
    int textX_ = 0;
    int messageIndex_ = -1;
    int lastFlashTime_ = 0;
    int flashesDone_ = 0;
    int flashesWanted_ = 0;
    std::string moneyText_;
    SlotSignGrowthWatch growth_;
    bool flashing_ = false;
};

class SlotMachineReaderBoard : public zebProp {
public:
    SlotMachineReaderBoard(SlotDisplayHost& host, int x, int y, int priority);
    ~SlotMachineReaderBoard() override;

    void Start();
    void Doit() override;
    void Hide() override;
    void SetText();
    void Flash(int kind, int count);
    int Step() const { return step_; }
    zebView* Digit(int i) { return digits_[i]; }
    zebView* Board() { return board_; }
    const std::string& MoneyText() const { return moneyText_; }

private:
    SlotDisplayHost& host_;
    zebView* board_ = nullptr;
    zebView* digits_[16] = {};
    std::string moneyText_;
    int step_ = 0;
    int flashesDone_ = 0;
    int flashesWanted_ = 0;
    bool flashing_ = false;
    SlotSignGrowthWatch growth_;
};

// The coins dropping into the tray at cash-out, with their sound; the prop
// is hidden at each wrap to cel 0.
class CycleCashOut : public zebCycleForward {
public:
    explicit CycleCashOut(SlotDisplayHost& host);
    void Init(zebProp* prop, bool hideWhenDone) override;
    void CycleDone() override;
};
