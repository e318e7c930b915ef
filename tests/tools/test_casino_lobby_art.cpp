// The casino lobby's art and sounds as the main navigation screen meets
// them: button faces that stack in the game areas with room for a label,
// an overlay whose header panel slides by its own offset, frames that
// never hide a button, a hover picture for every item, short button sounds
// and songs that loop. A golden contact sheet shows the lobby put
// together from the pack.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/casino/LobbyKit.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tex.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using LobbyCel = pack::PlacedCel;
using LobbyLoops = std::vector<std::vector<LobbyCel>>;

// The bounding box of a cel's fully opaque pixels, as a label's area is
// measured.
struct LobbyBox {
    // Right and bottom are exclusive, one past the last opaque pixel, so right - left is the width
    // and bottom - top the height.
    int left = 0, top = 0, right = 0, bottom = 0;
};
LobbyBox OpaqueBoxOf(const LobbyCel& cel) {
    // The box starts inside out, so the first opaque pixel sets all four edges. A cel without one
    // keeps left at its width and right at -1, and that negative width fails the minimum sizes the
    // tests ask for.
    LobbyBox box{cel.width, cel.height, -1, -1};
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x)
            if (cel.At(x, y).alpha == 255) {
                // Coordinates count from the cel's own corner; its placement offset (cel.x, cel.y)
                // is not added.
                box.left = std::min(box.left, x), box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// GoogleTest builds a new fixture for each test, so the cache of decoded sprites lasts for one
// test only.
class CasinoLobbyArt : public ::testing::Test {
protected:
    // Decodes a sprite on first use and keeps it. Tests hold several of these references at once,
    // which works because inserting into a std::map leaves references to its other elements valid;
    // a container that moves its elements would break them.
    const LobbyLoops& Sprite(int number) {
        auto it = sprites_.find(number);
        if (it == sprites_.end())
            it = sprites_.emplace(number, pack::DecodePlacedLoops(resources_.Load(kResTEX, number))).first;
        return it->second;
    }
    // Gives nullptr when the loop or cel lies past the end, so a test can report a missing picture
    // instead of reading out of range. Only the upper ends are checked: loop and cel must be zero
    // or more.
    const LobbyCel* CelOf(int number, int loop, int cel) {
        const LobbyLoops& s = Sprite(number);
        if (loop >= static_cast<int>(s.size()) || cel >= static_cast<int>(s[size_t(loop)].size())) return nullptr;
        return &s[size_t(loop)][size_t(cel)];
    }

    pack::PackResources resources_;
    std::map<int, LobbyLoops> sprites_;
};

TEST_F(CasinoLobbyArt, ButtonFacesStackInTheGameAreasWithRoomForTheirLabels) {
    const LobbyLoops& faces = Sprite(lobbykit::kButtonFaces);
    ASSERT_GE(faces.size(), 4u);
    // The normal face of loop 0 is the yardstick: every other face in every loop must have its
    // width and height.
    const LobbyCel& first = faces[0][0];
    for (size_t loop = 0; loop < faces.size(); ++loop) {
        SCOPED_TRACE("loop " + std::to_string(loop));
        ASSERT_EQ(faces[loop].size(), 4u);  // normal, pressed, disabled, highlighted
        for (size_t cel = 0; cel < 4; ++cel) {
            const LobbyCel& c = faces[loop][cel];
            // One item size for every button, and at most 31 tall: the
            // eighteen games of the main page fit the two areas.
            EXPECT_EQ(c.width, first.width);
            EXPECT_EQ(c.height, first.height);
            EXPECT_LE(c.height, 31);
            EXPECT_GE(c.width, 150);
            EXPECT_LE(c.width, 175);
            // The label starts 28 pixels into the face's opaque box.
            const LobbyBox box = OpaqueBoxOf(c);
            // With the opaque box starting at column 0, a label offset measured from the box is
            // also the offset from the cel's left edge.
            EXPECT_EQ(box.left, 0);
            EXPECT_GE(box.right - box.left, 150);
            EXPECT_GE(box.bottom - box.top, 20);
            // Each state is compared with the ones before it in its loop, so all six pairs of the
            // four states must differ.
            for (size_t other = 0; other < cel; ++other) EXPECT_NE(c.pixels, faces[loop][other].pixels) << cel;
        }
        // Colours are told apart by their normal faces, each later loop against loop 0.
        if (loop > 0) { EXPECT_NE(faces[loop][0].pixels, faces[0][0].pixels); }
    }
    int fits = 0;
    // Rows are counted per area and the division drops the remainder, because a button cannot
    // straddle two areas. At 31 tall, an area of 279 holds 9 buttons and one of 278 only 8.
    for (const lobbykit::Area& area : lobbykit::kGameAreas) fits += (area.bottom - area.top) / first.height;
    EXPECT_GE(fits, 18);
}

TEST_F(CasinoLobbyArt, OverlayPartsSlideByTheHeaderPanelsOwnOffset) {
    const LobbyLoops& parts = Sprite(lobbykit::kOverlayParts);
    ASSERT_EQ(parts.size(), 2u);
    // The backdrop dims the whole screen without hiding it.
    const LobbyCel& backdrop = parts[0].at(0);
    EXPECT_EQ(backdrop.x, 0);
    EXPECT_EQ(backdrop.y, 0);
    EXPECT_EQ(backdrop.width, lobbykit::kScreenWidth);
    EXPECT_EQ(backdrop.height, lobbykit::kScreenHeight);
    // Alpha must be 61 to 254 at every pixel. ASSERT ends the test at the first bad one instead of
    // printing a failure for each.
    for (const RGBA& p : backdrop.pixels) {
        ASSERT_GT(p.alpha, 60);
        ASSERT_LT(p.alpha, 255);
    }
    // The header panel: from its offset to the right edge, full height,
    // left of every overlay button.
    const LobbyCel& header = parts[1].at(0);
    // The cel carries its screen position as its own offset: drawn at the screen's origin, the
    // panel lands at kHeaderLeft. The contact sheet below relies on this.
    EXPECT_EQ(header.x, lobbykit::kHeaderLeft);
    EXPECT_EQ(header.y, 0);
    EXPECT_EQ(header.x + header.width, lobbykit::kScreenWidth);
    EXPECT_EQ(header.height, lobbykit::kScreenHeight);
    EXPECT_LT(header.x, lobbykit::kOverlayAreas[0].left);
    EXPECT_EQ(header.At(header.width - 1, header.height / 2).alpha, 255);
    // The close button stands left of the panel, so no level covers it.
    const LobbyLoops& close = Sprite(lobbykit::kCloseButton);
    ASSERT_EQ(close.size(), 1u);
    ASSERT_EQ(close[0].size(), 4u);
    for (const LobbyCel& c : close[0]) {
        EXPECT_GT(c.width * c.height, 400);
        EXPECT_LE(c.x + c.width, header.x);
        // All four states share one offset, so the button does not jump when its state changes.
        EXPECT_EQ(c.x, close[0][0].x);
        EXPECT_EQ(c.y, close[0][0].y);
    }
    // Titles fit the panel's heading, right of its edge.
    for (int title : lobbykit::kOverlayTitles) {
        // The 30 pixels are the same margin the contact sheet leaves between the panel's left edge
        // and the span it centres the title in. The sheet draws titles from y 0, so a height up to
        // the first area's top keeps them above the buttons.
        const LobbyCel* t = CelOf(title, 0, 0);
        ASSERT_NE(t, nullptr) << title;
        EXPECT_LE(t->width, lobbykit::kScreenWidth - header.x - 30) << title;
        EXPECT_LE(t->height, lobbykit::kOverlayAreas[0].top) << title;
    }
}

TEST_F(CasinoLobbyArt, PageFramesLeaveTheButtonsAndPicturesClear) {
    const LobbyCel* main = CelOf(lobbykit::kPageFrame, 0, 0);
    const LobbyCel* overlay = CelOf(lobbykit::kPageFrame, 0, 1);
    ASSERT_TRUE(main && overlay);
    // Takes screen coordinates and subtracts the cel's offset. A point outside the cel counts as
    // alpha 0, since the frame draws nothing there: with c.x at 10, screen x 4 gives i = -6 and so
    // 0.
    auto alphaAt = [](const LobbyCel& c, int x, int y) {
        const int i = x - c.x, j = y - c.y;
        return i < 0 || j < 0 || i >= c.width || j >= c.height ? 0 : c.At(i, j).alpha;
    };
    // One face's size can stand for all, because the stacking test above holds every colour and
    // state to the same size.
    const int w = Sprite(lobbykit::kButtonFaces)[0][0].width, h = Sprite(lobbykit::kButtonFaces)[0][0].height;
    for (const lobbykit::Area& area : lobbykit::kGameAreas)
        for (int y = area.top; y + h <= area.bottom; y += 3)
            for (int x = area.left; x < area.left + w; x += 3) ASSERT_EQ(alphaAt(*main, x, y), 0) << x << "," << y;
    for (int y = lobbykit::kOverlayPictureY; y < lobbykit::kOverlayPictureY + lobbykit::kOverlayPictureHeight; y += 4)
        for (int x = lobbykit::kOverlayPictureX; x < lobbykit::kOverlayPictureX + lobbykit::kOverlayPictureWidth; x += 4)
            ASSERT_EQ(alphaAt(*overlay, x, y), 0) << x << "," << y;
    for (const lobbykit::Area& area : lobbykit::kOverlayAreas)
        for (int y = area.top; y + h <= area.bottom; y += 3)
            for (int x = area.left; x < area.left + w; x += 3) ASSERT_EQ(alphaAt(*overlay, x, y), 0) << x << "," << y;
}

TEST_F(CasinoLobbyArt, EveryItemHasAnOpaqueHoverPictureOfItsScreensSize) {
    struct Need {
        int number, width, height;
    };
    std::vector<Need> needs;
    for (int n : lobbykit::kMainPictures) needs.push_back({n, lobbykit::kMainPictureWidth, lobbykit::kMainPictureHeight});
    for (int n : {lobbykit::kFaceMakerPicture, lobbykit::kHelpPicture})
        needs.push_back({n, lobbykit::kMainPictureWidth, lobbykit::kMainPictureHeight});
    // The range includes its last number, so every view number between the two must exist; a gap
    // gives a null cel and ends the test at that view.
    for (int n = lobbykit::kFirstMachinePicture; n <= lobbykit::kLastMachinePicture; ++n)
        needs.push_back({n, lobbykit::kOverlayPictureWidth, lobbykit::kOverlayPictureHeight});
    for (int n = lobbykit::kFirstPokerPicture; n <= lobbykit::kLastPokerPicture; ++n)
        needs.push_back({n, lobbykit::kOverlayPictureWidth, lobbykit::kOverlayPictureHeight});
    needs.push_back({lobbykit::kSplash, lobbykit::kScreenWidth, lobbykit::kScreenHeight});
    needs.push_back({lobbykit::kBackground, lobbykit::kScreenWidth, lobbykit::kScreenHeight});
    // Maps a picture's raw pixel bytes to the first view that had them.
    std::map<std::string, int> seen;
    for (const Need& need : needs) {
        SCOPED_TRACE("view " + std::to_string(need.number));
        const LobbyCel* c = CelOf(need.number, 0, 0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->width, need.width);
        EXPECT_EQ(c->height, need.height);
        // all_of is also true for no pixels at all; the size checks before it are what rule out an
        // empty picture.
        EXPECT_TRUE(std::all_of(c->pixels.begin(), c->pixels.end(), [](const RGBA& p) { return p.alpha == 255; }));
        // A picture of its own, not a copy of another item's.
        const std::string bytes(reinterpret_cast<const char*>(c->pixels.data()), c->pixels.size() * sizeof(RGBA));
        // On a duplicate, emplace keeps the old entry and returns it with fresh false, so the
        // message can name the earlier view.
        auto [at, fresh] = seen.emplace(bytes, need.number);
        EXPECT_TRUE(fresh) << "same as " << at->second;
    }
}

// ---- sounds -------------------------------------------------------------------------------

using LobbySound = pack::DecodedOgg;

// Samples are widened to int before abs, so -32768 gives 32768 rather than overflowing. An empty
// sound peaks at 0 and fails the callers' lower bounds.
int LobbyPeakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST_F(CasinoLobbyArt, EveryButtonColourHasAShortClickAndRollover) {
    // The count comes from the face sprite, so a colour added there also needs its two sounds.
    // Each kind's numbers go up in twos: colour 3 uses kClickSound + 6 and kRolloverSound + 6.
    const size_t colours = Sprite(lobbykit::kButtonFaces).size();
    ASSERT_GE(colours, 4u);
    for (size_t c = 0; c < colours; ++c)
        for (int number : {lobbykit::kClickSound + 2 * int(c), lobbykit::kRolloverSound + 2 * int(c)}) {
            SCOPED_TRACE("sound " + std::to_string(number));
            const LobbySound s = pack::DecodeOgg(resources_.Load(kResOGG, number));
            ASSERT_TRUE(s.ok);
            EXPECT_EQ(s.channels, 1);
            const long frames = static_cast<long>(s.samples.size());
            // Between 20 and 250 ms long: at 44100 Hz, more than 882 frames and fewer than 11025.
            EXPECT_GT(frames, s.rate / 50);
            EXPECT_LT(frames, s.rate / 4);
            EXPECT_GT(LobbyPeakOf(s.samples), 1500);
            EXPECT_LT(LobbyPeakOf(s.samples), 32767);
        }
}

TEST_F(CasinoLobbyArt, SongsAreShortStereoLoopsWithoutASeam) {
    for (int song : {lobbykit::kCasinoMusic, lobbykit::kLobbyAmbiance, lobbykit::kCreditsSong, lobbykit::kRoomAmbiance}) {
        SCOPED_TRACE("song " + std::to_string(song));
        // Songs are read as separate files under streams/, not loaded through the resources as the
        // button sounds are.
        const LobbySound s = pack::DecodeOgg(pack::ReadWholeFile(pack::PathOf("streams/" + std::to_string(song) + ".ogg")));
        ASSERT_TRUE(s.ok);
        ASSERT_EQ(s.channels, 2);
        // Stereo samples are interleaved, hence the extra division by 2: 1,323,000 samples at
        // 44100 Hz last 15 seconds.
        const double seconds = static_cast<double>(s.samples.size()) / 2 / s.rate;
        EXPECT_GT(seconds, 5);
        EXPECT_LT(seconds, 30);
        const int peak = LobbyPeakOf(s.samples);
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 32767);
        // The end runs on into the start: the step between the last frame
        // and the first is no bigger than the song's own steps.
        int largestStep = 0;
        // Two samples back is the same channel in the previous frame; one back would compare left
        // with right. Both channels share a single largest step.
        for (size_t i = 2; i < s.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s.samples[i] - s.samples[i - 2]));
        // The last frame is the last two samples: of 8 samples, 6 is compared with 0 and 7 with 1.
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_LE(std::abs(s.samples[size_t(channel)] - s.samples[s.samples.size() - 2 + size_t(channel)]),
                      largestStep);
    }
}

// ---- the contact sheet ----------------------------------------------------------------------

class LobbySheet {
public:
    LobbySheet(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height, RGBA{20, 20, 28, 255}) {}

    // Here x and y are the sprite's origin, to which the cel's own offset is added. A null cel
    // draws nothing, so missing art shows up as a difference from the golden image.
    void Draw(const LobbyCel* c, int x, int y) {
        if (!c) return;
        for (int j = 0; j < c->height; ++j)
            for (int i = 0; i < c->width; ++i) {
                const int px = x + c->x + i, py = y + c->y + j;
                if (px < clipLeft_ || py < 0 || px >= clipRight_ || py >= height_) continue;
                const RGBA& s = c->At(i, j);
                pack::BlendOver(pixels_[size_t(py) * width_ + px], s);
            }
    }
    // Limits later drawing to columns left up to, but not including, right. Draw tests columns
    // against this clip and not against the sheet's width, so right must not exceed the width: on
    // a 1280-wide sheet, column 1285 would be column 5 of the next row.
    void Clip(int left, int right) { clipLeft_ = left, clipRight_ = right; }

    std::unique_ptr<FrameBuffer> Frame() const { return pack::SheetFrame(width_, height_, pixels_); }

private:
    int width_, height_;
    int clipLeft_ = 0, clipRight_ = 1 << 30;
    std::vector<RGBA> pixels_;
};

TEST_F(CasinoLobbyArt, LobbyContactSheetLooksRight) {
    // Two 640 x 480 screens side by side, with 210 rows below for the strip of pictures.
    constexpr int kSheetW = 1280, kSheetH = 480 + 210;
    LobbySheet sheet(kSheetW, kSheetH);
    const LobbyLoops& font = Sprite(2100077);
    const LobbyLoops& faces = Sprite(lobbykit::kButtonFaces);
    ASSERT_FALSE(faces.empty());
    const int loops = static_cast<int>(faces.size());
    const int itemH = faces[0][0].height;
    // Labels in the buttons' font, 28 pixels in, centred down the face.
    auto label = [&](const std::string& text, int x, int y, int state) {
        if (font.empty()) return;
        // Measured on loop 0's face in the same state, whichever colour is being drawn.
        const LobbyBox box = OpaqueBoxOf(faces[0][size_t(state)]);
        const int glyphH = font[0].empty() ? 0 : font[0][0].height;
        int pen = x + box.left + lobbykit::kLabelLeft;
        // Centres the glyphs in the opaque box, then lifts them one pixel: a box 31 high from 0
        // and glyphs 15 high give 16 / 2 - 1 = 7.
        const int top = y + box.top + (box.bottom - box.top - glyphH) / 2 - 1;
        for (char ch : text) {
            // The font's cel 0 is the space, code 32, so 'A' (65) is cel 33. A character the font
            // lacks is skipped without moving the pen.
            const int cel = static_cast<unsigned char>(ch) - 32;
            if (cel < 0 || cel >= static_cast<int>(font[0].size())) continue;
            sheet.Draw(&font[0][size_t(cel)], pen, top);
            pen += font[0][size_t(cel)].width;
        }
    };
    // The colour runs on through every button call on both halves of the sheet, so adding or
    // reordering a button recolours all that follow and changes the golden image.
    int colour = 0;
    auto button = [&](const std::string& text, int x, int y, int state) {
        sheet.Draw(CelOf(lobbykit::kButtonFaces, colour, state), x, y);
        label(text, x, y, state);
        colour = (colour + 1) % loops;
    };

    // The main page: background, eighteen games down the two areas (one
    // lit, one pressed), the face maker and help, the frame and a picture.
    sheet.Clip(0, 640);
    sheet.Draw(CelOf(lobbykit::kBackground, 0, 0), 0, 0);
    const char* games[18] = {"Baccarat",    "Big Raise",        "Blackjack",    "Caribbean Stud", "Craps",
                             "Fortune Pai Gow", "Four Card Poker", "Keno",      "Let It Ride",    "Pai Gow Poker",
                             "Roulette",    "Royal Match",      "Three Card Poker", "Horse Racing", "Poker",
                             "Slot Machines", "Video Blackjack", "Video Poker"};
    int area = 0, y = lobbykit::kGameAreas[0].top;
    for (int i = 0; i < 18; ++i) {
        // Moves to the next area when a whole face no longer fits. The area index stays in range
        // because the stacking test requires at least eighteen slots in all.
        if (y + itemH > lobbykit::kGameAreas[size_t(area)].bottom) y = lobbykit::kGameAreas[size_t(++area)].top;
        // Blackjack (index 2) is shown highlighted and Roulette (index 10) pressed.
        button(games[i], lobbykit::kGameAreas[size_t(area)].left, y, i == 2 ? 3 : i == 10 ? 1 : 0);
        y += itemH;
    }
    // Drawn after the game buttons, so a frame that strayed over one would show in the sheet.
    sheet.Draw(CelOf(lobbykit::kPageFrame, 0, 0), 0, 0);
    button("Face Maker", lobbykit::kCommandArea.left, lobbykit::kCommandArea.top, 0);
    button("Help", lobbykit::kCommandArea.left, lobbykit::kCommandArea.top + itemH, 0);
    sheet.Draw(CelOf(3200601, 0, 0), lobbykit::kMainPictureX, lobbykit::kMainPictureY);

    // The slot machines' overlay over the same page.
    sheet.Clip(640, 1280);
    sheet.Draw(CelOf(lobbykit::kBackground, 0, 0), 640, 0);
    // The translucent backdrop has to go on after the background it dims and before the header
    // panel, which would otherwise be dimmed too.
    sheet.Draw(CelOf(lobbykit::kOverlayParts, 0, 0), 640, 0);
    const LobbyCel* header = CelOf(lobbykit::kOverlayParts, 1, 0);
    // Draw accepts null, but the title's position is worked out from header->x, so the test must
    // stop here without a header.
    ASSERT_NE(header, nullptr);
    sheet.Draw(header, 640, 0);
    const LobbyCel* title = CelOf(lobbykit::kOverlayTitles[1], 0, 0);
    ASSERT_NE(title, nullptr);
    const int left = header->x + 30;
    // Centres the title between left and the screen's right edge. With left at 240 and a title 200
    // wide it starts at 240 + 200 - 100 = 340 and ends at 540, both 100 from the ends of the span.
    sheet.Draw(title, 640 + left + (640 - left) / 2 - title->width / 2, 0);
    sheet.Draw(CelOf(lobbykit::kPageFrame, 0, 1), 640, 0);
    sheet.Draw(CelOf(lobbykit::kCloseButton, 0, 3), 640, 0);
    const char* groups[5] = {"Single-Line Machines", "Multiple-Line Machines", "Video Slots", "Progressive Slots",
                             "Bonus Slots"};
    area = 0, y = lobbykit::kOverlayAreas[0].top;
    for (int i = 0; i < 5; ++i) {
        if (y + itemH > lobbykit::kOverlayAreas[size_t(area)].bottom) y = lobbykit::kOverlayAreas[size_t(++area)].top;
        // Buttons follow a shallow curve: the shift to the right grows with the square of the
        // distance from y 245. It is 0 at y 245 and 6 at y 95 (0.0003 x 22500 = 6.75, cut to a
        // whole number).
        const int x = lobbykit::kOverlayAreas[size_t(area)].left +
                      static_cast<int>(0.0003f * static_cast<float>((245 - y) * (245 - y)));
        button(groups[i], 640 + x, y, i == 0 ? 3 : 0);
        y += itemH;
    }
    sheet.Draw(CelOf(3200705, 0, 0), 640 + lobbykit::kOverlayPictureX, lobbykit::kOverlayPictureY);

    // A strip of overlay pictures: video slots, video poker, video
    // blackjack, a poker table.
    sheet.Clip(0, kSheetW);
    const int overlayPictures[4] = {3200700, 3200737, 3200735, 3200760};
    // The pictures start at x 8, 324, 640 and 956, five rows below the two screens.
    for (int i = 0; i < 4; ++i) sheet.Draw(CelOf(overlayPictures[i], 0, 0), 8 + i * 316, 485);

    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    // An empty string means the sheet matches; other text is printed with the failure.
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/casino_lobby_sheet.tga"),
              "");
}

}  // namespace
