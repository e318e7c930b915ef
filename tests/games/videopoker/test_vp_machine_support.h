#pragma once
// The video poker machines on a casino of their own: seat 0 with a bank, a
// recording screen and room, the ini file for stacked deals, and a room
// script to run the deal under.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoTestSupport.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "games/videopoker/VideoPokerDisplay.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "support/log_capture.h"
#include "support/test_application.h"

// Every call, in order, as "name arg".
class RecordingVPDisplay : public VPMultiDisplay {
public:
    void ShowCard(CardValue card, int place) override { Add("show", place, card); }
    void HideCard(int place) override { Add("hide", place); }
    void ShowAfterDeal() override { Add("afterdeal"); }
    void ShowPreDeal() override { Add("predeal"); }
    void ShowBetIncrease() override { Add("bet"); }
    void ShowInitial() override { Add("initial"); }
    void ShowResult(int payout) override { Add("result", payout); }
    void EnableHoldAllButton(bool on) override { Add("holdall", on); }
    void EnableDealButton(bool on) override { Add("dealbutton", on); }
    void ShowCashOut() override { Add("cashout"); }
    void FlashBillInsert() override { Add("bill"); }
    void UpdateHands(bool lastGame) override { Add("hands", lastGame); }
    void UpdateNumHands() override { Add("numhands"); }

    bool Saw(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // The last "result" payout, -1 when none.
    int LastResult() const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind("result ", 0) == 0) return std::stoi(it->substr(7));
        return -1;
    }
    std::vector<std::string> calls;

private:
    void Add(const char* name, int a = -1, int b = -1) {
        std::string s = name;
        if (a >= 0) s += " " + std::to_string(a);
        if (b >= 0) s += " " + std::to_string(b);
        calls.push_back(s);
    }
};

class RecordingVPRoom : public VideoPokerRoomSeam {
public:
    bool IsPracticeMode() override { return practice; }
    bool IsAttractMode() override { return attract; }
    void ShowCreditDialog() override { calls.push_back("credit"); }
    void ShowOutOfMoneyDialog() override { calls.push_back("outofmoney"); }
    void EnableMenuItem(int item, bool on) override {
        calls.push_back("item " + std::to_string(item) + (on ? " on" : " off"));
    }
    void ShowTutorialPage(int page) override { calls.push_back("page " + std::to_string(page)); }
    void ShowAdvice(const char* key) override { calls.push_back(std::string("advice ") + (key ? key : "")); }
    void ShowStrategy() override { calls.push_back("strategy"); }
    zebScript* GetRoomScript() override { return script; }
    int GetDealDelayTicks() override { return delay; }
    void ContinueAttract() override { calls.push_back("attract"); }

    bool Saw(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool practice = false;
    bool attract = false;
    int delay = 0;
    zebScript* script = nullptr;
    std::vector<std::string> calls;
};

// Card shorthand: rank 2-14 (15 the joker), suit 1 clubs .. 4 spades.
inline CardValue VP(int rank, int suit) { return MakeCard(rank, rank == 15 ? 0 : suit); }

class VPMachineFixture : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        app = std::make_unique<TestApplication>();
        Keys("");
        seam.machineId = 0;
        seam.machineValue = 3;  // $1 a credit
    }
    void TearDown() override {
        app.reset();
        CasinoFixture::TearDown();
    }
    // Writes the ini file and opens it as the application's.
    void Keys(const std::string& lines) {
        WriteTestFile(dir.Path("Casino.ini"), "[Settings]\n" + lines);
        delete app->iniFile;
        app->iniFile = new IniFile(dir.Path("Casino.ini").c_str(), "Settings");
    }
    // The next deal gives these five cards ("AS KS QS JS 10S").
    void Stack(const std::string& cards) { Keys("VideoPokerHand0=" + cards + "\n"); }
    Money Bank() { return seam.seats.empty() || !seam.seats[0] ? Money{0, 0} : seam.seats[0]->GetBank(); }

    std::unique_ptr<TestApplication> app;
    RecordingVPDisplay display;
    RecordingVPRoom room;
};

// The room's script that deals run under; Run cues it until the deal ends.
// With no shell the game clock stands at 0: a delay above 0 never ends.
class VPRoomScript : public zebScript {
public:
    void Run(int limit = 100) {
        for (int i = 0; i < limit && GetScript(); ++i) Doit();
    }
};
