/*
 * Builds a face from layered sprites. face_ records a view number and an offset for each piece
 * plus a skin tone, and parts_ holds the sprites, up to three to a piece, found through the two
 * tables below. Init has to create the parts before Show has any effect. Edits change face_ and
 * call Show, which sets views, limits offsets and places the sprites; SetTalkingCel then picks the
 * cels for mouth, eyes and brows. Posn and LoadFace only store their data, so a Show must follow
 * them.
 */
#include "shell/figures/FaceMakerFace.h"

#include <algorithm>

#include "cards/FaceFiles.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "platform/base/DebugLog.h"
#include "platform/base/SysInfo.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerPlane.h"
#include "shell/rooms/Room.h"

namespace {

// Parts of each piece type and the first of them.
constexpr int kFacePartsPerPiece[FMP_NUM_PIECES] = {2, 1, 2, 3, 3, 2, 3, 3, 3, 3, 1, 1};
// Each entry is the sum of the counts before it: piece 3 starts at 2 + 1 + 2 = 5, and the last at
// 26, which makes 27 parts. A changed count shifts all later entries and the drawing steps too.
constexpr int kFaceFirstPart[FMP_NUM_PIECES] = {0, 2, 3, 5, 8, 11, 13, 16, 19, 22, 25, 26};
// Drawing order above the face's priority. The torso, head and hair each
// carry a second view (cels 4, 4 and 1) drawn beneath the torso; the hair's
// front and the glasses go above everything.
constexpr int kFacePartSteps[FaceMakerFace::kNumParts] = {
    10, 1,           // torso
    15,              // clothing
    20, 2,           // head
    62, 61, 60,      // left eye
    62, 61, 60,      // right eye
    110, 6,          // hair
    32, 31, 30,      // nose
    52, 51, 50,      // mouth
    45, 44, 43,      // left eyebrow
    42, 41, 40,      // right eyebrow
    80,              // facial hair
    120,             // glasses
};

// Cels of the second views of torso, head and hair.
constexpr int kFaceUnderCel = 4;
constexpr int kFaceHairBackCel = 1;
// Ticks per cel of animated glasses, and the engine's usual speed.
constexpr int kFaceGlassesSpeed = 10;
// Restored when still glasses follow animated ones on the same part.
constexpr int kFaceDefaultSpeed = 4;

// The last cel of a part's view; -1 when it shows nothing.
int FacePartLastCel(const FacialFeature* part) {
    // The -1 also covers a missing part or sprite, so a test such as "last cel >= k" fails for all
    // of them without a separate check.
    return part && part->GetView() != 0 && part->GetSprite() ? part->LastCel() : -1;
}

// The result is added to the head's view number: for head 500, cel 5 gives view 502. Cels not
// listed keep the head's own view.
int FaceJawForCel(int cel) {
    switch (cel) {
        case 1: case 3: case 4: case 7: case 9: case 10: case 11: case 12: return 1;
        case 5: case 8: case 13: case 14: return 2;
        case 6: return 3;
        default: return 0;
    }
}

// Cels 15 to 20 move the eyes; for the mouth shapes 0 to 14 they stay at cel 0.
int FaceEyeCelForCel(int cel) {
    switch (cel) {
        case 15: return 1;
        case 16: return 2;
        case 17: case 18: return 3;
        case 19: case 20: return 4;
        default: return 0;
    }
}

}  // namespace

// ---- FacialFeature -----------------------------------------------------------

FacialFeature::FacialFeature(Character* character) : character_(character) { ClickSolidOnly(true); }

void FacialFeature::HandleEvent(zebEvent& event) {
    // A press on a talking face ends its line.
    if (character_ && IsVisible() && event.type == kEventMouseDown && character_->IsTalking())
        character_->Show(true, 0);
    zebProp::HandleEvent(event);
}

// The press is claimed even without a character or room, so the sprite still takes it.
void FacialFeature::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (character_ && room) room->HandleMouseDownOnCharacter(event, character_);
}

void FacialFeature::HandleRightMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (character_ && room) room->HandleRightMouseDownOnCharacter(event, character_);
}

void FacialFeature::HandleLeftMouseUp(zebEvent& event) {
    event.Claim();
    HandledMouseUp(event);
    // In the face maker a click edits the face; it opens no seat menu.
    zebPlane* editing = GetFaceMakerDialogPlane();
    // Either plane counts: the one the event came through or the one this sprite lies on. The
    // event has been claimed by then, so it goes no further.
    if (editing && (event.plane == editing || GetPlane() == editing)) return;
    if (character_ && room) room->HandleMouseUpOnCharacter(event, character_);
}

void FacialFeature::HandleRightMouseUp(zebEvent& event) {
    event.Claim();
    HandledMouseUp(event);
    if (character_ && room) room->HandleRightMouseUpOnCharacter(event, character_);
}

// ---- FaceMakerFace -----------------------------------------------------------

FaceMakerFace::FaceMakerFace() = default;

// The face owns its parts, which Init allocates.
FaceMakerFace::~FaceMakerFace() {
    for (FacialFeature*& part : parts_) {
        delete part;
        part = nullptr;
    }
}

// An empty record has no pieces, so Show hides every part; the skin tone starts at 1 and not at 0.
void FaceMakerFace::Reset() {
    face_ = FACEINFO{};
    face_.skinTone = 1;
    Show();
}

// May be called again, for instance with another plane: parts that exist are kept and only moved,
// and missing ones are created. A null plane leaves the present one alone.
void FaceMakerFace::Init(zebPlane* plane, Character* character) {
    for (FacialFeature*& part : parts_) {
        if (!part) {
            part = new FacialFeature(character);
            // Hidden until Show has given it a view and a place.
            part->Hide();
        }
        if (part->IsInitialised()) {
            if (plane && part->GetPlane() != plane) part->ChangePlane(plane);
            continue;
        }
        if (plane) part->SetPlane(plane);
        part->Init();
    }
    // Applied at the end, so that newly made parts get their drawing order too.
    SetPri(priority_);
}

// Keeps the base priority for a later Init and gives each part its own layer. With a base of 100
// and no modifier, the first left eye part gets 162 and the first mouth part 152, so the eye is
// drawn above the mouth.
void FaceMakerFace::SetPri(int priority) {
    priority_ = priority;
    Shell* shell = TheShell();
    for (int i = 0; i < kNumParts; ++i) {
        if (!parts_[i]) continue;
        const int modifier = shell ? shell->FaceMakerGetPriorityModifier(i) : 0;
        parts_[i]->SetPri(priority + kFacePartSteps[i] + modifier);
    }
}

// The sprites do not move until the face is shown again.
void FaceMakerFace::Posn(int x, int y) {
    x_ = x;
    y_ = y;
}

int FaceMakerFace::GetNumViewsForPiece(int piece) { return ValidPiece(piece) ? kFacePartsPerPiece[piece] : 0; }

// An invalid piece gives 0, which is also the torso's index, so the result does not tell the two
// apart.
int FaceMakerFace::GetFeatureIndex(int piece) { return ValidPiece(piece) ? kFaceFirstPart[piece] : 0; }

int FaceMakerFace::GetPartPriorityStep(int index) {
    return index >= 0 && index < kNumParts ? kFacePartSteps[index] : 0;
}

FacialFeature* FaceMakerFace::GetPart(int index) const {
    return index >= 0 && index < kNumParts ? parts_[index] : nullptr;
}

FacialFeature* FaceMakerFace::GetFacialFeature(int piece) const {
    return ValidPiece(piece) ? parts_[kFaceFirstPart[piece]] : nullptr;
}

int FaceMakerFace::GetFeatureViewNum(int piece) const { return ValidPiece(piece) ? face_.piece[piece] : 0; }
int FaceMakerFace::GetXOffset(int piece) const { return ValidPiece(piece) ? face_.xOffset[piece] : 0; }
int FaceMakerFace::GetYOffset(int piece) const { return ValidPiece(piece) ? face_.yOffset[piece] : 0; }

// The piece must be valid, as it is not tested here. Without a shell a piece of three parts uses
// consecutive views, so number 300 gives 300, 301 and 302.
int FaceMakerFace::PartView(int piece, int k, int number) const {
    Shell* shell = TheShell();
    const int count = kFacePartsPerPiece[piece];
    // The second views of torso, head and hair are the piece itself.
    if (count == 2 && k == 1) return number;
    return shell ? shell->FaceMakerGetView(number, k, count) : number + k;
}

void FaceMakerFace::AnimateGlasses(FacialFeature* part) {
    // More than one cel means that the glasses are animated.
    if (FacePartLastCel(part) > 0) {
        // A running cycle keeps its place when the face is shown again.
        if (!part->GetCycle()) {
            part->cycleSpeed = kFaceGlassesSpeed;
            part->SetCycle(new zebCycleForward(nullptr));
        }
    } else {
        part->cycleSpeed = kFaceDefaultSpeed;
        part->SetCycle(nullptr);
    }
}

// Gives the piece's parts their views and fixed cels, then places them. Nothing happens before
// Init has run.
void FaceMakerFace::Show(int piece) {
    if (!ValidPiece(piece) || !parts_[0]) return;
    const int number = face_.piece[piece];
    const int first = kFaceFirstPart[piece];
    const int count = kFacePartsPerPiece[piece];
    for (int k = 0; k < count; ++k) {
        FacialFeature* part = parts_[first + k];
        // A negative number (only a damaged record has one) names no view either.
        if (number <= 0) {
            part->Hide();
            // View 0 makes FacePartLastCel return -1, so SetTalkingCel leaves the part alone.
            // Removing the cycle stops animated glasses that were taken off.
            part->SetView(0);
            part->SetCycle(nullptr);
            continue;
        }
        part->SetView(PartView(piece, k, number));
        // The skin tone is itself the cel number of the front view of torso and head.
        if (piece == FMP_TORSO || piece == FMP_HEAD)
            part->SetCel(k == 0 ? face_.skinTone : kFaceUnderCel);
        else if (piece == FMP_HAIR && k == 1)
            part->SetCel(kFaceHairBackCel);
        else if (piece == FMP_GLASSES)
            AnimateGlasses(part);
    }
    // The limits are measured from the sprites, so the views must be set first, and the offsets
    // must be corrected before ShowPieceParts uses them.
    CheckLimits(piece);
    if (number > 0) ShowPieceParts(piece);
}

void FaceMakerFace::ShowPieceParts(int piece) {
    const int first = kFaceFirstPart[piece];
    for (int k = 0; k < kFacePartsPerPiece[piece]; ++k) {
        FacialFeature* part = parts_[first + k];
        part->Posn(x_ + face_.xOffset[piece], y_ + face_.yOffset[piece]);
        part->Show();
    }
}

void FaceMakerFace::Show() {
    if (!parts_[0]) return;
    for (int piece = 0; piece < FMP_NUM_PIECES; ++piece) Show(piece);
    // The pieces' own Show sets no cels for eyes, mouth or brows, so this puts them at rest. Any
    // edit that shows the face therefore resets its expression.
    SetTalkingCel(0, 0);
}

void FaceMakerFace::Hide() {
    for (FacialFeature* part : parts_)
        if (part) part->Hide();
}

void FaceMakerFace::Hide(int piece) {
    if (!ValidPiece(piece)) return;
    for (int k = 0; k < kFacePartsPerPiece[piece]; ++k)
        if (FacialFeature* part = parts_[kFaceFirstPart[piece] + k]) part->Hide();
}

// One visible part makes the face visible; a face whose parts have not been made counts as hidden.
bool FaceMakerFace::IsHidden() const {
    for (const FacialFeature* part : parts_)
        if (part && part->IsNotHidden()) return false;
    return true;
}

bool FaceMakerFace::OnMe(zebEvent& event) const {
    for (FacialFeature* part : parts_)
        if (part && part->IsNotHidden() && part->OnMe(event)) return true;
    return false;
}

void FaceMakerFace::ChangePlane(zebPlane* plane) {
    for (FacialFeature* part : parts_)
        if (part) part->ChangePlane(plane);
}

void FaceMakerFace::SetPiece(int piece, int number) {
    if (!ValidPiece(piece)) return;
    face_.piece[piece] = number;
    Show();
}

void FaceMakerFace::SetSkinTone(int tone) {
    face_.skinTone = static_cast<int8_t>(tone);
    Show();
}

// Offsets are held in eight bits, so offset plus delta has to stay within -128 to 127. Show then
// brings the result within the piece's limits.
void FaceMakerFace::AdjustOffset(int piece, bool horizontal, int delta) {
    if (!ValidPiece(piece)) return;
    int8_t& offset = horizontal ? face_.xOffset[piece] : face_.yOffset[piece];
    offset = static_cast<int8_t>(offset + delta);
    Show();
}

void FaceMakerFace::ClearOffsets(int piece) {
    if (!ValidPiece(piece)) return;
    face_.xOffset[piece] = 0;
    face_.yOffset[piece] = 0;
    Show();
}

// Collects extremes over the piece's parts and not one enclosing box. Parts at x 10 with width 50
// and x 30 with width 20 give minX 10, maxX 30 and maxWidth 50. If no part shows a sprite, it
// returns false and out is all zeros.
bool FaceMakerFace::GetPieceBounds(int piece, PieceBounds& out) const {
    bool any = false;
    out = PieceBounds{0, 0, 0, 0, 0, 0};
    if (!ValidPiece(piece)) return false;
    for (int k = 0; k < kFacePartsPerPiece[piece]; ++k) {
        FacialFeature* part = parts_[kFaceFirstPart[piece] + k];
        if (!part || part->GetView() == 0 || !part->GetSprite()) continue;
        const int bx = part->GetBitmapX();
        const int by = part->GetBitmapY();
        const int w = part->GetWidth();
        const int h = part->GetHeight();
        if (!any) {
            out = PieceBounds{bx, bx, by, by, w, h};
            any = true;
            continue;
        }
        out.minX = std::min(out.minX, bx);
        out.maxX = std::max(out.maxX, bx);
        out.minY = std::min(out.minY, by);
        out.maxY = std::max(out.maxY, by);
        out.maxWidth = std::max(out.maxWidth, w);
        out.maxHeight = std::max(out.maxHeight, h);
    }
    return any;
}

// A piece whose highest sprite lies at y 12 may move up by 12, so the limit is -12.
int FaceMakerFace::GetTopOffsetLimit(int piece) const {
    PieceBounds b;
    GetPieceBounds(piece, b);
    return -b.minY;
}

// The room left below the piece: with maxY 40 and maxHeight 30 it is kBoxHeight - 70, and never
// less than 0.
int FaceMakerFace::GetBottomOffsetLimit(int piece) const {
    PieceBounds b;
    GetPieceBounds(piece, b);
    return std::max(0, kBoxHeight - b.maxY - b.maxHeight);
}

int FaceMakerFace::GetLeftOffsetLimit(int piece) const {
    PieceBounds b;
    GetPieceBounds(piece, b);
    // The largest offset, as the pieces' sprites were laid out for.
    return -b.maxX;
}

// The room left to the right: with minX 10 and maxWidth 50 it is kBoxWidth - 60, and never less
// than 0.
int FaceMakerFace::GetRightOffsetLimit(int piece) const {
    PieceBounds b;
    GetPieceBounds(piece, b);
    return std::max(0, kBoxWidth - b.minX - b.maxWidth);
}

// Writes the corrected offsets back into the face record, so they stay corrected. Pieces before
// the head, and pieces not in use, are left as they are.
void FaceMakerFace::CheckLimits(int piece) {
    if (piece < FMP_HEAD || piece >= FMP_NUM_PIECES || face_.piece[piece] == 0) return;
    const auto top = static_cast<int8_t>(GetTopOffsetLimit(piece));
    const auto bottom = static_cast<int8_t>(GetBottomOffsetLimit(piece));
    const auto left = static_cast<int8_t>(GetLeftOffsetLimit(piece));
    const auto right = static_cast<int8_t>(GetRightOffsetLimit(piece));
    int8_t& x = face_.xOffset[piece];
    int8_t& y = face_.yOffset[piece];
    if (y < top) y = top;
    // Tested after the top, so the bottom limit wins if the two ever cross; the right limit wins
    // over the left in the same way.
    if (y > bottom) y = bottom;
    if (x < left) x = left;
    if (x > right) x = right;
}

// Sets jaw, mouth, beard and eyes from one cel number, and the brows from the expression. Blinks
// and speech share the numbering: 0 to 14 shape the mouth, 15 to 20 the eyes, and each group
// leaves the other at rest.
void FaceMakerFace::SetTalkingCel(int cel, int expression) {
    if (!parts_[0]) return;
    const int head = face_.piece[FMP_HEAD];
    if (head > 0) {
        parts_[kFaceFirstPart[FMP_HEAD]]->SetView(head + FaceJawForCel(cel));
        parts_[kFaceFirstPart[FMP_HEAD]]->SetCel(face_.skinTone);
        // The under part keeps the head's own view while the jaw moves, so only the front changes.
        parts_[kFaceFirstPart[FMP_HEAD] + 1]->SetView(head);
        parts_[kFaceFirstPart[FMP_HEAD] + 1]->SetCel(kFaceUnderCel);
    }

    // A cel outside the mouth shapes closes the mouth.
    const int mouth = cel >= 0 && cel <= 14 ? cel : 0;
    for (int k = 0; k < kFacePartsPerPiece[FMP_MOUTH]; ++k) {
        FacialFeature* part = parts_[kFaceFirstPart[FMP_MOUTH] + k];
        // A part that shows nothing has last cel -1 and is skipped, which also covers a face
        // without this piece.
        if (FacePartLastCel(part) >= k) part->SetCel(mouth);
    }
    FacialFeature* beard = parts_[kFaceFirstPart[FMP_FACIAL_HAIR]];
    // Facial hair follows the mouth's cel, so it moves with the lips.
    if (FacePartLastCel(beard) >= 0) beard->SetCel(mouth);

    const int eye = FaceEyeCelForCel(cel);
    for (int piece : {FMP_LEFT_EYE, FMP_RIGHT_EYE})
        for (int k = 0; k < kFacePartsPerPiece[piece]; ++k) {
            FacialFeature* part = parts_[kFaceFirstPart[piece] + k];
            if (FacePartLastCel(part) >= k) part->SetCel(eye);
        }

    int brow = expression;
    // The expression is the brow's cel, 0 to 2; another value is reported and treated as 0.
    if (brow < 0 || brow > 2) {
        OSAssertNamed("expression >= 0 && expression <= 2");
        brow = 0;
    }
    for (int piece : {FMP_LEFT_EYEBROW, FMP_RIGHT_EYEBROW})
        for (int k = 0; k < kFacePartsPerPiece[piece]; ++k) {
            FacialFeature* part = parts_[kFaceFirstPart[piece] + k];
            if (FacePartLastCel(part) >= k) part->SetCel(brow);
        }
}

bool FaceMakerFace::LoadFace(const char* name) {
    // Read into a local record, so a file that fails to load leaves the present face unchanged.
    FACEINFO loaded{};
    if (!LoadFaceFile(sysInfo.faceMakerFolder, name, loaded)) return false;
    face_ = loaded;
    return true;
}

// A null record cannot speak. The leading :: reaches the free function, since the bare name would
// find this member.
bool FaceMakerFace::CanSpeakFaceInfo(const FACEINFO* face) { return face && ::CanSpeakFaceInfo(*face); }

CIDEnum FaceMakerFace::GetVoice(const char* faceFile) { return GetFaceVoice(sysInfo.faceMakerFolder, faceFile); }

bool FaceMakerFace::SetVoice(const char* faceFile, CIDEnum voice) {
    return SetFaceVoice(sysInfo.faceMakerFolder, faceFile, voice);
}
