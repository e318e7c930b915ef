// The solo table's tutorial in the tests' product.

#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Tutorial.h"
#include "shell/test_product.h"

using namespace testproduct;

namespace {

// The cast gives null both when there is no shell and when the shell is of another type, so both
// cases read as tutorial off.
bool SoloTutorialOn() {
    auto* s = dynamic_cast<TestProductShell*>(TheShell());
    return s && s->soloTutorial;
}

// The room script: every cue while the tutorial runs ticks it.
class TutorialRoomScript : public zebScript {
public:
    explicit TutorialRoomScript(Room* room) : room_(room) {}
    void HandleStateChange() override {
        if (room_->IsTutorialInProgress()) room_->TickTutorial();
    }

private:
    Room* room_;
};

// Stands for a dealing animation: runs as the room script's sub-script for
// its ticks, then hands back and ticks the tutorial.
class PretendAnimation : public zebScript {
public:
    explicit PretendAnimation(int ticks) : ticks_(ticks) {}
    void HandleStateChange() override {
        if (GetState() == 0) {
            SetNextStateTicks(1, ticks_);
            return;
        }
        // The cast is unchecked, so this script may only run under another zebScript, as
        // TutorialAnimateToState arranges. The owner is fetched before the detach, and no member
        // is touched after it.
        auto* owner = static_cast<zebScript*>(GetClient());
        owner->SetScript(nullptr);
        // State 1 with zero ticks brings the room script back to its own HandleStateChange, where
        // the tutorial is ticked if it is still in progress.
        owner->SetNextStateTicks(1, 0);
    }

private:
    int ticks_;
};

constexpr int kTutorSeatX = 470, kTutorSeatY = 150;

}  // namespace

bool PlaceholderGame::RoomHasTutorialMode() { return game_ == kSoloGame && SoloTutorialOn(); }

PlaceholderTableRoom::~PlaceholderTableRoom() {
    // The player's figure goes before the room's planes.
    delete tutorial;
    tutorial = nullptr;
    // The tutor is made on demand, so it is still null here if GetTutor never got as far as
    // creating it.
    if (tutor_) tutor_->DeleteCharacter();
    delete tutor_;
}

void PlaceholderTableRoom::MakeTutorialScript() { SetScript(new TutorialRoomScript(this)); }

bool PlaceholderTableRoom::HasTutorial() { return game_ == kSoloGame && SoloTutorialOn(); }

// The states named here are also the keys in TutorialGetHighlightInfo, so renumbering 10, 20 or 21
// means changing both. The all-zero row stays last.
std::vector<TutorialRow> PlaceholderTableRoom::SoloTutorialRows() {
    // Topics: 1 the welcome, 2 placing a bet (states 10-11), 3 the deal
    // (states 20-21).
    return {
        {1, 0, kTutorialSay, TutorLine(0), 0},
        {1, 0, kTutorialDelay, 30, 0},
        {1, 1, kTutorialStep, 0, 0},
        {2, 10, kTutorialSay, TutorLine(1), 0},
        {2, 10, kTutorialWait, 0, 0},
        {2, 11, kTutorialSay, TutorLine(2), 0},
        {2, 11, kTutorialStep, 0, 0},
        {3, 20, kTutorialSay, TutorLine(3), 0},
        {3, 20, kTutorialAnimate, 0, 0},
        {3, 21, kTutorialSay, TutorLine(4), 0},
        {3, 21, kTutorialNothing, 0, 0},
        {0, 0, 0, 0, 0},
    };
}

// The figure is created, placed and hidden on the first call only. Later calls return it without
// touching its place or visibility.
Character* PlaceholderTableRoom::GetTutor() {
    if (!HasTutorial()) return nullptr;
    if (!tutor_) {
        Shell* s = TheShell();
        tutor_ = s ? s->MakeProductPlayer() : new Player;
        tutor_->InitCharacter(VINCENT, nullptr, true, false, false);
        if (Character* c = tutor_->GetCharacter()) {
            c->Posn(kTutorSeatX, kTutorSeatY);
            c->Show(false, 0);
        }
    }
    return tutor_->GetCharacter();
}

// Dropping the sub-script alone is not enough: a state it has already scheduled on the room script
// would still tick the tutorial, so that is cancelled too.
void PlaceholderTableRoom::StopScripts() {
    if (zebScript* s = GetScript()) {
        s->SetScript(nullptr);
        s->UnSetNextState();
    }
    if (tutor_ && tutor_->GetCharacter()) tutor_->GetCharacter()->Stop(false);
}

void PlaceholderTableRoom::TutorialAnimateToState(int topic, int state) {
    animatedTo.push_back({topic, state});
    // The animation hands back to the script that runs it, so the room needs a script before one
    // can be attached.
    if (!GetScript()) MakeTutorialScript();
    GetScript()->SetScript(new PretendAnimation(animationTicks));
}

// States 10 and 20 fill slot 0, but state 21 fills slot 1 and leaves slot 0 as the caller set it,
// so the array needs at least two entries. Other states write nothing.
void PlaceholderTableRoom::TutorialGetHighlightInfo(int topic, int state, int, TutorialHighlight* out) {
    if (!out) return;
    if (state == 10) out[0] = TutorialHighlight{320, 330, 1};  // the bet circle
    if (state == 20) out[0] = TutorialHighlight{520, 250, 2};  // the shoe
    if (state == 21) out[1] = TutorialHighlight{200, 250, 3};  // the first card
}

const char* PlaceholderTableRoom::TutorialGetTopicString(int topicID) {
    static const char* keys[] = {"SID_TESTPRODUCT_TUTORIAL_TOPIC1", "SID_TESTPRODUCT_TUTORIAL_TOPIC2",
                                 "SID_TESTPRODUCT_TUTORIAL_TOPIC3"};
    // Topics count from 1: ID 3 reads keys[2], while 0 and 4 give null.
    return topicID >= 1 && topicID <= 3 ? GSS(keys[topicID - 1]) : nullptr;
}
