#pragma once
// The video blackjack machine on a casino of its own: seat 0 with a bank, a
// recording screen and room, the ini file for stacked deals, decks laid out
// card by card, and a room script to run the animations under.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoTestSupport.h"
#include "engine/core/zebScript.h"
#include "games/videoblackjack/NullVideoBlackjackSeam.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "support/log_capture.h"
#include "support/test_application.h"

// The calls a test looks for, in order.
class RecordingVBScreen : public NullVideoBlackjackSeam {
public:
    void ShowAfterDeal() override { calls.push_back("afterdeal"); }
    void ShowInsurance() override { calls.push_back("insurance"); }
    void ShowAfterGame() override { calls.push_back("aftergame"); }
    void ShowCashOut() override { calls.push_back("cashout"); }
    void ShowScriptRunning(bool on) override { calls.push_back(on ? "script on" : "script off"); }
    void ShowPlayerHandResult(int hand) override { calls.push_back("result " + std::to_string(hand)); }
    void FlashPanel() override { calls.push_back("panel"); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
};

class RecordingVBHost : public VideoBlackjackHost {
public:
    zebScript* GetRoomScript() override { return script; }
    int GetSpeedTicks() override { return speed; }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void ShowCreditDialog() override { calls.push_back("credit"); }
    void ShowOutOfMoneyDialog() override { calls.push_back("outofmoney"); }
    void EnableMenuItem(int item, bool on) override {
        calls.push_back("item " + std::to_string(item) + (on ? " on" : " off"));
    }
    void ShowTutorialPage(int page) override { calls.push_back("page " + std::to_string(page)); }
    void SetTutorialText(int item, const char* title, const char* text) override {
        texts.push_back(std::to_string(item) + "|" + title + "|" + text);
    }
    void SetTutorialPicture(int item, int picture, int marker, int x, int y) override {
        pictures.push_back({item, picture, marker, x, y});
    }
    void ClearTutorial() override { calls.push_back("cleartutorial"); }

    int CountSound(int sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    struct Picture {
        int item, picture, marker, x, y;
    };
    zebScript* script = nullptr;
    int speed = 0;
    std::vector<int> sounds;
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    std::vector<Picture> pictures;
};

// The room's script the animations run under; Run cues it until they end.
// With no shell the game clock stands at 0: a delay above 0 never ends.
class VBRoomScript : public zebScript {
public:
    void Run(int limit = 200) {
        for (int i = 0; i < limit && GetScript(); ++i) Doit();
    }
};

// Card shorthand: "AS", "10H", "7D" (ace high).
inline CardValue VBCard(const std::string& code) {
    int rank = 0;
    int suit = 0;
    ParseCardDescription(code.c_str(), 0, rank, suit);
    if (rank == RANK_ACE_LOW) rank = RANK_ACE_HIGH;
    return MakeCard(rank, suit);
}

class VBMachineFixture : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        app = std::make_unique<TestApplication>();
        Keys("");
        seam.machineId = 0;
        seam.machineValue = 3;  // $1 a credit
    }
    void TearDown() override {
        machine.reset();
        app.reset();
        CasinoFixture::TearDown();
    }
    // Writes the ini file and opens it as the application's.
    void Keys(const std::string& lines) {
        WriteTestFile(dir.Path("Casino.ini"), "[Settings]\n" + lines);
        delete app->iniFile;
        app->iniFile = new IniFile(dir.Path("Casino.ini").c_str(), "Settings");
    }
    VideoBlackjackState& Machine() {
        if (!machine) {
            machine = std::make_unique<VideoBlackjackState>(&host);
            machine->SetDisplay(&screen);
            machine->Init();
        }
        return *machine;
    }
    // The next cards dealt, in deal order: the player's first, the hole
    // card, the player's second, the up card, then every card drawn after.
    void Deck(const std::string& cards) {
        LogicalDeck& deck = Machine().GetDeck();
        int position = deck.GetTopCardIndex();
        size_t start = 0;
        while (start < cards.size()) {
            size_t end = cards.find(' ', start);
            if (end == std::string::npos) end = cards.size();
            if (end > start) {
                ASSERT_EQ(deck.MoveCard(VBCard(cards.substr(start, end - start)), position), 1) << cards;
                --position;
            }
            start = end + 1;
        }
    }
    // Bets from the meter (bet max deals at once; fewer credits deal by the
    // deal command) and plays the keys: h hit, s stand, d double, p split,
    // y / n the insurance answer.
    void Play(int credits, const std::string& keys) {
        VideoBlackjackState& m = Machine();
        if (credits == kVBMaxCreditsBet) {
            m.DoClick(kVBButtonBetMax);
        } else {
            for (int i = 0; i < credits; ++i) m.DoClick(kVBButtonBetOne);
            m.Deal();
        }
        for (char key : keys) {
            switch (key) {
                case 'h': m.Hit(); break;
                case 's': m.Stand(); break;
                case 'd': m.Double(); break;
                case 'p': m.Split(); break;
                case 'y': m.PlayerWantsInsurance(true); break;
                case 'n': m.PlayerWantsInsurance(false); break;
                default: break;
            }
        }
    }
    Money Bank() { return seam.seats.empty() || !seam.seats[0] ? Money{0, 0} : seam.seats[0]->GetBank(); }
    // Bank and meter in cents.
    int64_t Wealth() { return Bank().Cents() + Machine().GetMoneyOnTable().Cents(); }

    std::unique_ptr<TestApplication> app;
    RecordingVBScreen screen;
    RecordingVBHost host;
    std::unique_ptr<VideoBlackjackState> machine;
};
