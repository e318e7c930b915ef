/*
 * Builds, fills and flips the two-line result sign that a seat's CasinoPlayer owns. InitPlaque has
 * to find a name plaque and make the sign before a flip can play; ShowNetPlaque then fills the
 * lines while the sign is hidden and starts the flip-in cycle, whose end reveals them.
 * HideNetPlaque starts the opposite cycle, which takes the lines off first and the picture last. A
 * request that cannot flip cues its script at once, so the game waiting on it goes on either way.
 */
#include "casino/table/CasinoNetPlaque.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/figures/Character.h"
#include "shell/figures/CommentButton.h"
#include "shell/Shell.h"
#include "shell/figures/Plaque.h"

namespace {

constexpr int kNetTextLeft = 6;
constexpr int kNetUpperTop = 17;
constexpr int kNetLowerTop = 34;
constexpr int kNetTextHeight = 20;
constexpr int kNetUpperFont = 31;
constexpr int kNetLowerFont = 4;
constexpr int kNetTextJustification = 48;
constexpr int kNetPlaqueAboveName = 100;

void CueNetPlaqueScript(zebScript* script) {
    if (script) script->SetTicks(0);
}

// Gives null for a null prop or one of another class; the cycles then skip the text steps.
CasinoNetPlaque* NetPlaqueOf(zebProp* prop) { return dynamic_cast<CasinoNetPlaque*>(prop); }

}  // namespace

// ---- CasinoNetPlaque ------------------------------------------------------------------

CasinoNetPlaque::~CasinoNetPlaque() {
    delete upperText;
    delete lowerText;
}

void CasinoNetPlaque::Init() {
    zebProp::Init();
    // Held at 0 or more: a picture narrower than the left margin of 6 would otherwise give the
    // texts a negative width.
    const int width = std::max(0, GetWidth() - kNetTextLeft);
    // A second Init keeps the texts already made, so none is leaked; SetNet brings their position
    // up to date.
    if (!upperText) {
        upperText = new zebText;
        upperText->SetPlane(GetPlane());
        upperText->ParamInit("", kNetUpperFont, width, kNetTextHeight, GetX() + kNetTextLeft, GetY() + kNetUpperTop,
                             GetPri() + 1, kNetTextJustification, -1);
    }
    if (!lowerText) {
        lowerText = new zebText;
        lowerText->SetPlane(GetPlane());
        lowerText->ParamInit("", kNetLowerFont, width, kNetTextHeight, GetX() + kNetTextLeft, GetY() + kNetLowerTop,
                             GetPri() + 1, kNetTextJustification, -1);
    }
}

void CasinoNetPlaque::Hide() {
    // The texts are views of their own, so hiding the picture alone would leave them standing on
    // the table.
    HideTexts();
    zebView::Hide();
}

void CasinoNetPlaque::PlaceText(zebText* text, const char* words, int dy) {
    if (!text) return;
    text->SetTextToWidth(words ? words : "");
    // Place and priority are taken from the sign on every call, since InitPlaque can move it and
    // ShowNetPlaque changes its priority.
    text->Posn(GetX() + kNetTextLeft, GetY() + dy);
    text->SetPri(GetPri() + 1);
    // During ShowNetPlaque the sign is still hidden here, so the text waits for ShowTexts at the
    // end of the flip.
    if (IsNotHidden()) text->Show();
}

void CasinoNetPlaque::SetNet(const char* upper, const char* lower) {
    PlaceText(upperText, upper, kNetUpperTop);
    PlaceText(lowerText, lower, kNetLowerTop);
}

void CasinoNetPlaque::ShowTexts() {
    if (upperText) upperText->Show();
    if (lowerText) lowerText->Show();
}

void CasinoNetPlaque::HideTexts() {
    if (upperText) upperText->Hide();
    if (lowerText) lowerText->Hide();
}

// ---- The flips -----------------------------------------------------------------------------

void CasinoShowNetPlaqueCycle::Init(zebProp* prop, bool) {
    if (prop) {
        prop->Show();
        prop->SetCel(0);
    }
    // The caller's flag is dropped: this flip has to leave the sign standing.
    PlayOnceCycle::Init(prop, false);
}

void CasinoShowNetPlaqueCycle::CycleDone() {
    if (CasinoNetPlaque* plaque = NetPlaqueOf(prop_)) plaque->ShowTexts();
    if (prop_) prop_->SetCel(0);
    zebCycle::CycleDone();
}

void CasinoHideNetPlaqueCycle::Init(zebProp* prop, bool) {
    if (prop) prop->SetCel(0);
    if (CasinoNetPlaque* plaque = NetPlaqueOf(prop)) plaque->HideTexts();
    PlayOnceCycle::Init(prop, false);
}

void CasinoHideNetPlaqueCycle::CycleDone() {
    // Hide is virtual, so a net plaque puts its texts away here along with the picture.
    if (prop_) prop_->Hide();
    zebCycle::CycleDone();
}

// ---- The seat's operations -------------------------------------------------------------------

void CasinoPlayer::InitPlaque() {
    Character* figure = GetCharacter();
    Plaque* name = figure ? figure->GetPlaque() : nullptr;
    // Without a name plaque there is nowhere to put the sign; the seat's
    // flips then simply cue their scripts.
    if (!name) {
        DebugString("No name plaque for the net plaque of player: %s [%d]\n", GetName(), GetSeat());
        return;
    }
    // A sign from an earlier call is reused and only set up and placed again, but it keeps the
    // plane it was given when made.
    if (!netPlaque) {
        netPlaque = new CasinoNetPlaque;
        netPlaque->SetPlane(name->GetPlane());
    }
    netPlaque->ParamInit(CasinoNetPlaque::kView, 0, 0, name->GetPri() + kNetPlaqueAboveName, -1);
    netPlaque->Posn(name->GetX(), name->GetY());
}

void CasinoPlayer::ShowNetPlaque(zebScript* script, const char* upper, const char* lower) {
    // A sign that is up, or still flipping away, counts as shown: it keeps its present lines and
    // the new ones are dropped.
    if (!netPlaque || netPlaque->IsNotHidden()) {
        DebugString("Not flipping plaque for player: %s [%d]\n", GetName(), GetSeat());
        CueNetPlaqueScript(script);
        return;
    }
    DebugString("Flipping plaque for player: %s [%d]\n", GetName(), GetSeat());
    Character* figure = GetCharacter();
    if (CommentButton* button = figure ? figure->GetCommentButton(true) : nullptr)
        netPlaque->SetPri(button->GetPri() - 1);
    else if (Plaque* name = figure ? figure->GetPlaque() : nullptr)
        netPlaque->SetPri(name->GetPri() + kNetPlaqueAboveName);
    // The sign covers the name plaque's lines: the bank stands just under
    // the comment buttons, as high as the sign would be, so it drops below.
    Plaque* name = figure ? figure->GetPlaque() : nullptr;
    zebText* bank = name ? name->GetScoreText() : nullptr;
    // With the comment button at 300 the sign stands at 299, so a bank at 299 or more drops to 298
    // and a lower one is left alone.
    if (bank && bank->GetPri() >= netPlaque->GetPri()) bank->SetPri(netPlaque->GetPri() - 1);
    // Comes after the priority is settled, because PlaceText puts the lines one above it, and
    // before Show, so that they stay hidden during the flip.
    netPlaque->SetNet(upper, lower);
    netPlaque->SetCycle(new CasinoShowNetPlaqueCycle(script));
    netPlaque->Show();
}

void CasinoPlayer::HideNetPlaque(zebScript* script) {
    if (netPlaque && netPlaque->IsNotHidden()) {
        // The script travels with the cycle and is cued when the flip ends; cueing it here as well
        // would let it go on too early.
        netPlaque->SetCycle(new CasinoHideNetPlaqueCycle(script));
        return;
    }
    CueNetPlaqueScript(script);
}

void DeleteSeatNetPlaques() {
    Shell* s = TheShell();
    if (!s) return;
    for (int i = 0; i < s->NumSeats(); ++i) {
        auto* p = dynamic_cast<CasinoPlayer*>(s->GetPlayer(i));
        if (!p || !p->netPlaque) continue;
        p->netPlaque->Hide();
        delete p->netPlaque;
        // Cleared so that a later ShowNetPlaque just cues its script and a later InitPlaque makes
        // a new sign.
        p->netPlaque = nullptr;
    }
}
