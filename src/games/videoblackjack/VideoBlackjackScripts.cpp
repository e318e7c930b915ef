// The machine's animations as steps: the deal, the split, the dealer's play
// and the turn of the hole card. Under a room script each step waits its
// delay; without one the steps run at once, one after the other.

#include "games/videoblackjack/VideoBlackjackScript.h"

#include "games/videoblackjack/VideoBlackjackState.h"
#include "platform/base/DebugLog.h"

namespace {
// Delay units of the deal, dealer and hole-card scripts, and of the split.
constexpr int kVBScriptDelay = 3;
constexpr int kVBSplitDelay = 2;
constexpr int kScriptEnded = -1;
}  // namespace

VideoBlackjackScript::~VideoBlackjackScript() {
    if (machine_) machine_->ScriptGone(this);
}

void VideoBlackjackScript::HandleStateChange() {
    if (!machine_) return;
    const int ticks = machine_->RunScriptState();
    // An ended script was detached (and may be deleted once this returns).
    if (ticks >= 0 && machine_) SetNextStateTicks(GetState() + 1, ticks);
}

int VideoBlackjackState::Delay(int units) {
    VideoBlackjackHost* h = Host();
    return h ? units * std::max(h->GetSpeedTicks(), 0) : 0;
}

void VideoBlackjackState::StartScript(VBScriptKind kind) {
    if (IsScriptRunning()) {
        OSAssertNamed("!IsScriptRunning()");
        CompleteScriptAtOnce();
    }
    scriptKind = kind;
    scriptState = 0;
    const unsigned generation = ++scriptGeneration;
    Screen().ShowScriptRunning(true);
    VideoBlackjackHost* h = Host();
    zebScript* owner = (h && !scriptsAtOnce) ? h->GetRoomScript() : nullptr;
    if (owner) {
        script = new VideoBlackjackScript(*this);
        owner->SetScript(script);
        return;
    }
    // No room script: every step now. A step that ends this script may start
    // the next one, which runs to its own end inside.
    while (scriptKind != VBScriptKind::None && scriptGeneration == generation) RunScriptState();
}

void VideoBlackjackState::EndScript() {
    scriptKind = VBScriptKind::None;
    VideoBlackjackScript* running = script;
    script = nullptr;
    if (running) {
        running->Detach();
        VideoBlackjackHost* h = host;
        zebScript* owner = h ? h->GetRoomScript() : nullptr;
        // Dropping the script deletes it: nothing of it is touched after.
        if (owner && owner->GetScript() == running) owner->SetScript(nullptr);
    }
    Screen().ShowScriptRunning(false);
}

void VideoBlackjackState::CompleteScriptAtOnce() {
    if (!IsScriptRunning()) return;
    const bool wasAtOnce = scriptsAtOnce;
    scriptsAtOnce = true;
    if (script) {
        VideoBlackjackScript* running = script;
        script = nullptr;
        running->Detach();
        zebScript* owner = host ? host->GetRoomScript() : nullptr;
        if (owner && owner->GetScript() == running) owner->SetScript(nullptr);
    }
    const unsigned generation = scriptGeneration;
    while (scriptKind != VBScriptKind::None && scriptGeneration == generation) RunScriptState();
    scriptsAtOnce = wasAtOnce;
}

void VideoBlackjackState::ScriptGone(VideoBlackjackScript* gone) {
    if (gone != script) return;
    // Replaced before its end: the game goes on at once.
    script = nullptr;
    CompleteScriptAtOnce();
}

int VideoBlackjackState::RunScriptState() {
    switch (scriptKind) {
        case VBScriptKind::Deal: return RunDealState();
        case VBScriptKind::Split: return RunSplitState();
        case VBScriptKind::Dealer: return RunDealerState();
        case VBScriptKind::HoleCard: return RunHoleCardState();
        case VBScriptKind::None: break;
    }
    return kScriptEnded;
}

int VideoBlackjackState::RunDealState() {
    switch (scriptState++) {
        case 0: DealCard(VB_PLAYER_HAND1, true); break;
        case 1: DealCard(VB_DEALER_HAND, false); break;
        case 2: DealCard(VB_PLAYER_HAND1, true); break;
        case 3: DealCard(VB_DEALER_HAND, true); break;
        default:
            EndScript();
            DoAfterInitialDeal();
            return kScriptEnded;
    }
    return Delay(kVBScriptDelay);
}

int VideoBlackjackState::RunSplitState() {
    const int d = Delay(kVBSplitDelay);
    for (;;) {
        switch (scriptState) {
            case 0: scriptState = 1; return d;
            case 1:
                splitMovedCard = RemoveCard(VB_PLAYER_HAND1, 1);
                AddCard(VB_PLAYER_HAND2, splitMovedCard, true, false);
                scriptState = 2;
                return d;
            case 2: scriptState = VBCardIsAce(splitMovedCard) ? 10 : 3; continue;
            case 3:
                DealCard(VB_PLAYER_HAND1, true);
                scriptState = 5;
                return d;
            case 5:
                EndScript();
                AfterCards();
                if (GetScore(VB_PLAYER_HAND1) == 21) DoStand();
                return kScriptEnded;
            // Split aces: one card each, then the dealer plays at once.
            case 10:
                DealCard(VB_PLAYER_HAND1, true);
                Screen().ShowAfterStand();
                scriptState = 11;
                return d;
            case 11:
                DealCard(VB_PLAYER_HAND2, true);
                scriptState = 12;
                return d;
            case 12:
                Screen().HideSplitIndicator();
                currentHand = 0;
                scriptState = 13;
                return d;
            case 13:
                DealerStep(true, 14, 16);
                return d;
            case 14:
                DealerStep(false, 14, 16);
                return d;
            default:
                EndDealerPlay();
                return kScriptEnded;
        }
    }
}

void VideoBlackjackState::DealerStep(bool turnHoleCard, int drawState, int doneState) {
    if (turnHoleCard)
        TurnHoleCard();
    else
        DealCard(VB_DEALER_HAND, true);
    scriptState = ai.DealerShouldStand() ? doneState : drawState;
}

void VideoBlackjackState::EndDealerPlay() {
    EndScript();
    AfterCards();
    FinishGame();
}

int VideoBlackjackState::RunDealerState() {
    const int d = Delay(kVBScriptDelay);
    switch (scriptState) {
        case 0: scriptState = 1; return d;
        case 1:
            DealerStep(true, 2, 3);
            return d;
        case 2:
            DealerStep(false, 2, 3);
            return d;
        default:
            EndDealerPlay();
            return kScriptEnded;
    }
}

int VideoBlackjackState::RunHoleCardState() {
    const int d = Delay(kVBScriptDelay);
    switch (scriptState) {
        case 0: scriptState = 1; return d;
        case 1:
            TurnHoleCard();
            scriptState = 2;
            return d;
        default:
            EndScript();
            FinishGame();
            return kScriptEnded;
    }
}
