// The face-maker package as the face maker meets it: the piece list names
// pieces that exist, each piece has the views and cels the face drawing
// asks for, every cel lies in the face box, and faces put together from
// random pieces look right (a golden sheet of faces).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cards/FaceInfo.h"
#include "cards/FaceMakerPieces.h"
#include "mkresources/figures/FaceKit.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tex.h"
#include "platform/resources/ResourceIniFile.h"
#include "platform/resources/ResourceManager.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using pack::PlacedCel;

// Lets FMResourceManager read its piece list from an ini resource: it asks for a section and a
// numbered key, and each pair becomes one ini lookup.
class FacePackageSource : public PieceListSource {
public:
    explicit FacePackageSource(int resource) : ini_(resource) {}
    bool Loaded() const { return ini_.Loaded(); }
    // A missing key reads as the empty default, so it gives false just as an empty value does. The
    // section is chosen again on each call, so lookups need no particular order.
    bool Value(const char* section, int key, std::string& out) const override {
        ini_.Init(section);
        char text[256] = "";
        ini_.ReadString(std::to_string(key).c_str(), "", text, sizeof text);
        out = text;
        return !out.empty();
    }

private:
    // Value is const but selects a section on the file, hence mutable.
    mutable ResourceIniFile ini_;
};

class FacePiecesPack : public ::testing::Test {
protected:
    // The order matters: package names are added, then loaded, and only then can a piece list be
    // looked up and handed to the manager. A fatal failure here keeps the test body from running,
    // so the tests use pieces_ without a null check.
    void SetUp() override {
        // As the program's start-up registers them: every package name of
        // the talking range, found along the pack's folder.
        for (const std::string& name : FaceMakerPackageNames(kTalkingPiecePackages))
            ResourceManager::AddDynamicPrf(name.c_str());
        resources_.Manager().LoadPrfs();
        // The probe offers a resource number as a list only if it really opens as an ini file.
        const int list = ChoosePieceListResource([](int n) { return ResourceIniFile(n, nullptr, false).Loaded(); });
        ASSERT_EQ(list, facekit::kPieceList);
        source_ = std::make_unique<FacePackageSource>(list);
        // The manager gets a bare pointer to the source, which the fixture owns.
        pieces_ = std::make_unique<FMResourceManager>(source_.get());
    }

    // Decodes a sprite on first use and keeps it for the rest of the test. Map nodes do not move,
    // so a returned reference stays good while later calls add other views.
    const std::vector<PlacedCel>& View(int number) {
        auto it = views_.find(number);
        if (it == views_.end())
            it = views_.emplace(number, pack::DecodePlacedSprite(resources_.Load(kResTEX, number))).first;
        return it->second;
    }

    pack::PackResources resources_;
    // Declared before pieces_, so it is destroyed after the manager that was given its pointer.
    std::unique_ptr<FacePackageSource> source_;
    std::unique_ptr<FMResourceManager> pieces_;
    std::map<int, std::vector<PlacedCel>> views_;
};

// Views of a piece (first view + k) and the fewest cels each must have.
struct ViewNeed {
    // Added to the piece's first view number.
    int offset;
    int cels;
};
// Mirrors what FaceParts draws: a view or cel it starts to use should be asked for here too. A
// head, for example, needs five cels in its first view and four in each of the next three.
std::vector<ViewNeed> NeedsOf(int type) {
    switch (type) {
        case FMP_TORSO: return {{0, facekit::kSkinTones + 1}};
        // Only the first head view needs cel 4, the back part that FaceParts takes from there
        // whatever the jaw does; the three jaw views need just the skin tones.
        case FMP_HEAD: return {{0, 5}, {1, 4}, {2, 4}, {3, 4}};
        case FMP_LEFT_EYE: case FMP_RIGHT_EYE: return {{0, facekit::kEyeCels}, {1, 1}, {2, 1}};
        case FMP_HAIR: return {{0, 2}};
        case FMP_NOSE: return {{0, 1}, {1, 1}, {2, 1}};
        case FMP_MOUTH: return {{0, facekit::kMouthCels}, {1, 1}, {2, 1}};
        case FMP_LEFT_EYEBROW: case FMP_RIGHT_EYEBROW: return {{0, facekit::kBrowCels}, {1, 1}, {2, 1}};
        case FMP_FACIAL_HAIR: return {{0, facekit::kMouthCels}};
        default: return {{0, 1}};
    }
}

TEST_F(FacePiecesPack, EveryListedPieceHasItsViewsInsideTheFaceBox) {
    ASSERT_TRUE(pieces_->IsValid());
    for (int type = 0; type < FMP_NUM_PIECES; ++type) {
        const int torsos = pieces_->GetNumOfPiece(FMP_TORSO, 0);
        // Clothing is listed per torso, so its pieces are walked once for each torso. The other
        // types take one pass with the first torso; with three torsos, clothing gets three passes
        // and hair one.
        for (int t = 0; t < (type == FMP_CLOTHING ? torsos : 1); ++t) {
            const int torso = pieces_->GetView(FMP_TORSO, t, 0);
            const int count = pieces_->GetNumOfPiece(type, torso);
            EXPECT_GE(count, 3) << "type " << type;
            for (int i = 0; i < count; ++i) {
                const int piece = pieces_->GetView(type, i, torso);
                EXPECT_GE(piece, kFirstTalkingPiece);
                for (const ViewNeed& need : NeedsOf(type)) {
                    const std::vector<PlacedCel>& cels = View(piece + need.offset);
                    EXPECT_GE(static_cast<int>(cels.size()), need.cels) << "view " << piece + need.offset;
                    for (const PlacedCel& c : cels) {
                        // Each cel has pixels and lies in the 100 x 84 box, so
                        // a piece at offset 0 is within its limits.
                        EXPECT_GT(c.width * c.height, 0) << "view " << piece + need.offset;
                        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= facekit::kBoxWidth &&
                                    c.y + c.height <= facekit::kBoxHeight)
                            << "view " << piece + need.offset << " cel at " << c.x << "," << c.y;
                    }
                }
            }
        }
    }
    // Eyes and brows come in matching pairs, position for position.
    EXPECT_EQ(pieces_->GetNumOfPiece(FMP_LEFT_EYE, 0), pieces_->GetNumOfPiece(FMP_RIGHT_EYE, 0));
    // RandomFacesLookRight picks a left piece by position and takes the right one at the same
    // position, which works only if both lists are equally long.
    EXPECT_EQ(pieces_->GetNumOfPiece(FMP_LEFT_EYEBROW, 0), pieces_->GetNumOfPiece(FMP_RIGHT_EYEBROW, 0));
}

TEST_F(FacePiecesPack, SomeGlassesSparkleAndTheOlderListLoads) {
    int animated = 0;
    // Glasses with more than one cel count as animated; each comparison adds 0 or 1.
    for (int i = 0; i < pieces_->GetNumOfPiece(FMP_GLASSES, 0); ++i)
        animated += View(pieces_->GetView(FMP_GLASSES, i, 0)).size() > 1;
    EXPECT_GE(animated, 1);
    // SetUp settles on the newer list, so the older one would otherwise go unopened.
    EXPECT_TRUE(ResourceIniFile(kOlderPieceListResource, nullptr, false).Loaded());
}

// ---- a sheet of faces -------------------------------------------------------

// The jaw view of a talking cel, as the face drawing picks it.
int JawOf(int cel) {
    // The result is added to the head's first view: cel 5 gives 2, so the head is drawn from view
    // n + 2. Blinks and glances, cels 15 and up, keep the jaw at 0.
    switch (cel) {
        case 1: case 3: case 4: case 7: case 9: case 10: case 11: case 12: return 1;
        case 5: case 8: case 13: case 14: return 2;
        case 6: return 3;
        default: return 0;
    }
}

// The step is the depth: FaceParts sorts by it, and a higher step is drawn later, over the lower
// ones.
struct SheetPart {
    int view, cel, step;
};

// An opaque canvas that blends cels in the order of the calls, so callers must draw from back to
// front.
class FaceSheet {
public:
    FaceSheet(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Runs from 40 at the top to just under 70 at the bottom, so every channel fits a
                // byte. Halfway down a 360-high sheet it is 55, giving red 18, green 95, blue 55.
                const int shade = 40 + y * 30 / height;
                pixels_[size_t(y) * width + x] = RGBA{uint8_t(shade / 3), uint8_t(shade + 40), uint8_t(shade), 255};
            }
    }

    void Draw(const std::vector<PlacedCel>& view, int cel, int x, int y) {
        // A cel the view does not have draws nothing and reports nothing; the screen test checks
        // the index itself before it calls this.
        if (cel < 0 || cel >= static_cast<int>(view.size())) return;
        const PlacedCel& c = view[static_cast<size_t>(cel)];
        for (int j = 0; j < c.height; ++j)
            for (int i = 0; i < c.width; ++i) {
                // The cel's own offset places it within the face box, so all the parts of one face
                // are drawn at the same x and y.
                const int px = x + c.x + i, py = y + c.y + j;
                // Pixels beyond the sheet are dropped one by one, so a cel may hang over an edge.
                if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
                const RGBA& s = c.pixels[size_t(j) * c.width + i];
                pack::BlendOver(pixels_[size_t(py) * width_ + px], s);
            }
    }

    std::unique_ptr<FrameBuffer> Frame() const { return pack::SheetFrame(width_, height_, pixels_); }

private:
    int width_, height_;
    std::vector<RGBA> pixels_;
};

// The parts of a face as the face drawing shows them, for a talking cel
// and an expression (views by the default n + k rule).
std::vector<SheetPart> FaceParts(const FACEINFO& face, int cel, int expression, int glassesCel) {
    // Cels 0 to 14 are mouth shapes; from 15 on only the eyes change and the mouth is at rest.
    const int mouth = cel <= 14 ? cel : 0;
    const int eyes = cel == 15 ? 1 : cel == 16 ? 2 : cel == 17 || cel == 18 ? 3 : cel >= 19 && cel <= 20 ? 4 : 0;
    const int tone = face.skinTone;
    std::vector<SheetPart> parts;
    // A piece number of 0 means no piece. The whole list must go then, since its entries would
    // hold numbers such as 0 + 1 that belong to no piece.
    auto add = [&](int type, std::vector<SheetPart> list) {
        if (face.piece[type] == 0) return;
        for (SheetPart& p : list) parts.push_back(p);
    };
    // Each literal index below must be the same slot as the FMP_ name beside it, because add tests
    // the slot by that name.
    const int* n = face.piece;
    add(FMP_TORSO, {{n[0], tone, 10}, {n[0], 4, 1}});
    add(FMP_CLOTHING, {{n[1], 0, 15}});
    // The front follows the jaw and the skin tone; the back, cel 4 at step 2, lies even behind the
    // torso's skin at step 10.
    add(FMP_HEAD, {{n[2] + JawOf(cel), tone, 20}, {n[2], 4, 2}});
    // Eyes, nose, mouth and brows are stacks of three views with n + 2 lowest, here at step 60,
    // and n on top at 62.
    add(FMP_LEFT_EYE, {{n[3], eyes, 62}, {n[3] + 1, 0, 61}, {n[3] + 2, 0, 60}});
    add(FMP_RIGHT_EYE, {{n[4], eyes, 62}, {n[4] + 1, 0, 61}, {n[4] + 2, 0, 60}});
    // Cel 1 is the hair behind the head, at step 6, and cel 0 the hair in front, at 110, under the
    // glasses alone.
    add(FMP_HAIR, {{n[5], 0, 110}, {n[5], 1, 6}});
    add(FMP_NOSE, {{n[6], 0, 32}, {n[6] + 1, 0, 31}, {n[6] + 2, 0, 30}});
    add(FMP_MOUTH, {{n[7], mouth, 52}, {n[7] + 1, 0, 51}, {n[7] + 2, 0, 50}});
    add(FMP_LEFT_EYEBROW, {{n[8], expression, 45}, {n[8] + 1, expression, 44}, {n[8] + 2, 0, 43}});
    add(FMP_RIGHT_EYEBROW, {{n[9], expression, 42}, {n[9] + 1, expression, 41}, {n[9] + 2, 0, 40}});
    // Shares the mouth's cel, so a beard moves with the lips.
    add(FMP_FACIAL_HAIR, {{n[10], mouth, 80}});
    if (n[11] != 0) add(FMP_GLASSES, {{n[11], glassesCel, 120}});
    // Left and right eye share their steps; a stable sort keeps them in the order added, so the
    // picture is the same on each run.
    std::stable_sort(parts.begin(), parts.end(), [](const SheetPart& a, const SheetPart& b) { return a.step < b.step; });
    return parts;
}

TEST_F(FacePiecesPack, RandomFacesLookRight) {
    // A cell is the 100 x 84 face box with a margin of 3 on each side.
    constexpr int kColumns = 6, kRows = 4, kCellW = 106, kCellH = 90;
    FaceSheet sheet(kColumns * kCellW, kRows * kCellH);
    // The fixed seed makes the faces repeatable. Adding, dropping or reordering a GetRandom call
    // changes the faces after it, and with them the golden sheet.
    OSRandom chance(1234);
    auto pick = [&](int type, int torso) {
        const int n = pieces_->GetNumOfPiece(type, torso);
        return n > 0 ? pieces_->GetView(type, static_cast<int>(chance.GetRandom(unsigned(n))), torso) : 0;
    };
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            FACEINFO face{};
            face.skinTone = static_cast<int8_t>(chance.GetRandom(4u));
            face.piece[FMP_TORSO] = pick(FMP_TORSO, 0);
            // Needs the torso picked just above, as the clothing list depends on it.
            face.piece[FMP_CLOTHING] = pick(FMP_CLOTHING, face.piece[FMP_TORSO]);
            for (int type = FMP_HEAD; type < FMP_NUM_PIECES; ++type) {
                // Filled in with the left piece of the pair, below.
                if (type == FMP_RIGHT_EYE || type == FMP_RIGHT_EYEBROW) continue;
                // The chance is drawn for these two types only. Anything but 0 leaves the piece at
                // 0, so about half the faces go without.
                if ((type == FMP_FACIAL_HAIR || type == FMP_GLASSES) && chance.GetRandom(2u) != 0) continue;
                const int n = pieces_->GetNumOfPiece(type, 0);
                const int at = static_cast<int>(chance.GetRandom(unsigned(n)));
                face.piece[type] = pieces_->GetView(type, at, 0);
                // The right piece is the next type after the left and takes the same position, so
                // the pair matches.
                if (type == FMP_LEFT_EYE || type == FMP_LEFT_EYEBROW)
                    face.piece[type + 1] = pieces_->GetView(type + 1, at, 0);
            }
            // Rows: at rest; talking; blinking and glancing; one face through
            // its mouth shapes.
            int cel = 0, expression = column % 3;
            // Cels 1, 3, 5, 7, 9 and 11.
            if (row == 1) cel = 1 + column * 2;
            // Cels 15 to 20, which FaceParts turns into eye cels 1, 2, 3, 3, 4 and 4.
            if (row == 2) cel = 15 + column;
            // These six bring up jaw views 0, 1, 2, 3, 2 and 2, so each jaw is seen.
            if (row == 3) cel = std::vector<int>{0, 3, 5, 6, 8, 13}[size_t(column)];
            // The piece is tested first so that View is not asked for sprite 0 when there are no
            // glasses.
            std::vector<SheetPart> parts =
                FaceParts(face, cel, expression, face.piece[FMP_GLASSES] && View(face.piece[FMP_GLASSES]).size() > 1 ? column % 3 : 0);
            for (const SheetPart& p : parts) sheet.Draw(View(p.view), p.cel, column * kCellW + 3, row * kCellH + 3);
        }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    // An empty string from the comparison means the frame matches.
    EXPECT_EQ(CompareFrameWithGolden(frame.get(), std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/face_sheet.tga"),
              "");
}

}  // namespace

namespace {

TEST_F(FacePiecesPack, FaceMakerScreenLooksRight) {
    // The dialog as it opens on the eyes tab: every view at the place the
    // dialog gives it, the gallery showing eye pairs over blank faces.
    FaceSheet screen(640, 480);
    // The assertion leaves only this lambda: a missing cel fails the test, but the rest of the
    // screen is still drawn.
    auto draw = [&](int view, int cel, int x, int y) {
        const std::vector<PlacedCel>& cels = View(view);
        ASSERT_LT(cel, static_cast<int>(cels.size())) << "view " << view;
        screen.Draw(cels, cel, x, y);
    };
    constexpr int kTone = 1;
    draw(facekit::kBackground, 0, 0, 0);
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, 103 apart: slot 7 is at x 115, y 91.
        const int x = (i % 6) * 103 + 12, y = i < 6 ? 4 : 91;
        const bool chosen = i == 2;
        draw(facekit::kPieceButton, chosen ? 1 : 0, x, y);
        // The cel is the skin tone plus 4 for the chosen slot and plus 8 for slot 7: with tone 1
        // that is cel 5, cel 9, and cel 1 for the others.
        draw(facekit::kSlotFrame, chosen ? kTone + 4 : i == 7 ? kTone + 8 : kTone, x, y);
        const int left = pieces_->GetView(FMP_LEFT_EYE, i, 0), right = pieces_->GetView(FMP_RIGHT_EYE, i, 0);
        // Back to front, as in FaceParts: view n + 2 first and n last.
        for (int k = 2; k >= 0; --k) {
            draw(left + k, 0, x + 1, y + 1);
            draw(right + k, 0, x + 1, y + 1);
        }
    }
    const int pages = 2;
    for (int k = 0; k < pages; ++k) draw(facekit::kPageButton, k == 0 ? 4 : 0, 26 + 28 * k, 178);
    draw(facekit::kPreviousPage, 2, 0, 0);
    draw(facekit::kNextPage, 0, 0, 0);
    for (int tab = 0; tab < facekit::kTabs; ++tab) draw(facekit::kFirstTab + tab, tab == 3 ? 4 : 0, 0, 0);
    for (int move = 0; move < 4; ++move) draw(facekit::kMoveButtons[static_cast<size_t>(move)], move == 0 ? 3 : 0, 0, -10);
    draw(facekit::kPieceIndicator, 2, 0, 0);
    for (int tone = 0; tone < 4; ++tone) draw(facekit::kSkinToneButtons[static_cast<size_t>(tone)], tone == kTone ? 4 : 0, 0, -10);
    draw(facekit::kPairPanel, 0, 0, 0);
    for (int mode = 0; mode < 3; ++mode) draw(facekit::kPairButtons[static_cast<size_t>(mode)], mode == 2 ? 4 : 0, 0, 0);
    for (int button : {facekit::kRandomButton, facekit::kNewButton, facekit::kLoadButton, facekit::kSaveButton,
                       facekit::kHelpButton, facekit::kCloseButton, facekit::kCentreButton, facekit::kRemoveButton})
        draw(button, button == facekit::kSaveButton ? 3 : 0, 0, 0);

    FACEINFO face{};
    face.skinTone = kTone;
    const int torso = pieces_->GetView(FMP_TORSO, 1, 0);
    // Positions in each type's list, in FMP_ order; -1 leaves the piece out. Both eyes use
    // position 2, the slot shown as chosen above, and the torso's 1 must agree with the line
    // before, whose view selects the clothing list.
    const int choice[FMP_NUM_PIECES] = {1, 3, 0, 2, 2, 1, 0, 1, 1, 1, -1, -1};
    for (int type = 0; type < FMP_NUM_PIECES; ++type)
        face.piece[type] = choice[type] < 0 ? 0 : pieces_->GetView(type, choice[type], torso);
    // Parts arrive sorted by step, so drawing them in turn stacks the face correctly.
    for (const SheetPart& p : FaceParts(face, 0, 1, 0)) draw(p.view, p.cel, 270, 298);

    const std::unique_ptr<FrameBuffer> frame = screen.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/face_maker_screen.tga"),
              "");
}

}  // namespace

namespace {

TEST_F(FacePiecesPack, GalleryPreviewsLookRight) {
    // Slots as the gallery fills them: bodies on the torso tab (skin, the
    // stone head above the first clothing), hair on the hair tab (the slot's
    // blank face between the hair's back and front).
    constexpr int kTone = 2;
    FaceSheet sheet(6 * 103 + 4, 2 * 87 + 4);
    auto draw = [&](int view, int cel, int x, int y) { sheet.Draw(View(view), cel, x, y); };
    for (int i = 0; i < 6; ++i) {
        const int x = 2 + i * 103, y = 2;
        // Goes through the first three torsos twice; each slot then takes its clothing from that
        // torso's own list.
        const int torso = pieces_->GetView(FMP_TORSO, i % 3, 0);
        const int clothing = pieces_->GetView(FMP_CLOTHING, i, torso);
        draw(facekit::kPieceButton, i == 0 ? 1 : 0, x, y);
        draw(torso, 4, x + 1, y + 1);           // + 4
        // The mannequin has two cels: this one goes under the skin, the other over the clothing at
        // the end. Swapping these draws changes what hides what.
        draw(facekit::kMannequin, 1, x + 1, y); // + 4
        draw(torso, kTone, x + 1, y + 1);       // + 5
        draw(clothing, 0, x + 1, y + 1);        // + 9
        draw(facekit::kMannequin, 0, x + 1, y); // + 10
    }
    for (int i = 0; i < 6; ++i) {
        const int x = 2 + i * 103, y = 89;
        // Positions 1, 6, 11, 16, 21 and 26, to spread the samples over the list.
        const int hair = pieces_->GetView(FMP_HAIR, i * 5 + 1, 0);
        draw(facekit::kPieceButton, 0, x, y);
        draw(hair, 1, x + 1, y + 1);          // + 5
        draw(facekit::kSlotFrame, kTone, x, y); // 6
        draw(hair, 0, x + 1, y + 1);          // + 7
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/face_gallery_previews.tga"),
              "");
}

}  // namespace
