#pragma once
// What the default pack holds: the numbers of the engine's kit resources and
// the files they are written to. The generator and the pack's tests both
// read this list, so a resource named here is one the tests check.

#include <array>

#include "platform/base/Geometry.h"
#include "platform/resources/ResourceType.h"

namespace kit {

// Files of the pack, relative to its folder.
inline constexpr const char* kKitArchive = "casino.prf";      // fonts, their sheets, the views
inline constexpr const char* kStringArchive = "l8n-en.pod";   // ZIP: the English string tables
// Loose files beside the archives: the backdrop ("3200400.TEX") and the
// click ("3200100.OGG"), so that loose lookups run on every start too.
inline constexpr const char* kStreamFolder = "streams";       // songs, one "<number>.ogg" each
inline constexpr const char* kStampFile = "pack.stamp";       // written last; the build's output

// String tables: generic, then card-shell strings. Their texts live in
// assets/strings/<number>.txt.
inline constexpr int kGenericStrings = 3504000;
inline constexpr int kCardShellStrings = 3504001;
// The tests' own product: its game names and lobby texts.
inline constexpr int kTestProductStrings = 3504090;
inline constexpr std::array<int, 3> kStringTables = {kGenericStrings, kCardShellStrings, kTestProductStrings};

// Sprite fonts: "TEX " 2100000 + font number, one cel per character.
inline constexpr int kSpriteFontBase = 2100000;
inline constexpr int kSpriteFontCels = 191;  // characters 32-127, then 161-255
inline constexpr auto kSpriteFonts = std::to_array<int>({
    23,  24,  25,  26,  27,  28,  29,  31,  35,  47,  65,  66,  67,  68,  69,  70,  71,
    72,  73,  74,  75,  76,  77,  78,  103, 106, 138, 139, 140, 141, 142, 143, 144, 145,
    146, 147, 148, 149, 150, 151, 152, 153, 154, 155,
    46,  53,
});
// "FONT" resources and the "TEX " sheet each names (a 16-bit number): the
// fall-back, the debug print, the chip rack's amount, the embossed letters
// of the credit cards, the tournament winner's name and prize, the host's
// name and bank, the baccarat hands' totals.
inline constexpr std::array<int, 7> kResourceFonts = {2, 4, 32, 40, 56, 60, 108};
inline constexpr int ResourceFontSheet(int font) { return 21000 + font; }
inline constexpr int kResourceFontGlyphs = 137;  // ASCII, then ten accented and typographic signs
// "TTF " resources: whole DejaVu files.
inline constexpr std::array<int, 4> kTrueTypeFonts = {2100080, 2100081, 2100090, 2100092};

// Views the engine and the shell ask for by number.
inline constexpr std::array<int, 5> kMenuBarButtons = {3200000, 3200001, 3200002, 3200003, 3200004};
// Their widths: the shell's steps from one bar button to the next.
inline constexpr std::array<int, 5> kMenuBarButtonWidths = {30, 46, 57, 56, 39};
inline constexpr int kMenuBarHeight = 28;
inline constexpr std::array<int, 5> kMenuItemViews = {3200005, 3200006, 3200007, 3200008, 3200011};
inline constexpr std::array<int, 2> kFrontMenuItemViews = {3200502, 3200508};
inline constexpr int kSubMenuArrow = 3200009;
inline constexpr int kMenuCheckmark = 3200010;
inline constexpr int kMenuBarStrip = 3200012;
// The message box: one cel per height, kMessageBoxHeights apart from
// kMessageBoxHeight, for a message too long for the ones before it.
inline constexpr int kMessageBoxBackground = 3200224;
inline constexpr int kMessageBoxWidth = 360, kMessageBoxHeight = 170;
inline constexpr int kMessageBoxHeights = 10, kMessageBoxHeightStep = 30;
inline constexpr int kSmallDialogBackground = 3200243;
inline constexpr int kOkButton = 3200229;
inline constexpr int kCancelButton = 3200222;
// The wide button that opens the face maker (and the debug sync viewer).
inline constexpr int kWideButton = 3200239;
inline constexpr int kOdometerDigits = 3208027;
inline constexpr int kBackdrop = 3200400;
// The about box's emblem (3200244 is the backgrounds dialog's preview frame).
inline constexpr int kAboutIcon = 3201030;
// The sign-in dialog: its background, the player list's frame, arrows,
// thumb and selection bar, the picture list's frame, arrows and thumb, the
// face-type radio button, the name field's frame, the drop-list button and
// the voice controls.
inline constexpr int kSignInBackground = 3200215;
inline constexpr int kPlayerListFrame = 3200216;
inline constexpr int kPlayerListDown = 3200204;
inline constexpr int kPlayerListUp = 3200203;
inline constexpr int kPlayerListThumb = 3200207;
inline constexpr int kPlayerListHighlight = 3200217;
inline constexpr int kPictureListFrame = 3200218;
inline constexpr int kPictureListNext = 3200206;
inline constexpr int kPictureListPrevious = 3200205;
inline constexpr int kPictureListThumb = 3200208;
inline constexpr int kRadioButton = 3200202;
inline constexpr int kNameFieldFrame = 3200227;
inline constexpr int kDropListButton = 3200209;
inline constexpr int kVoiceSampleButton = 2300640;
inline constexpr int kVoiceDropList = 2300641;
// The tests' product: its three placeholder tables.
inline constexpr std::array<int, 3> kPlaceholderTables = {3201001, 3201002, 3201003};
// The name plates of the tests' tables: the plate, its turn highlight and
// two tag icons (a dealer button and a star).
inline constexpr int kPlaque = 3201020;
inline constexpr int kPlaqueHighlight = 3201021;
inline constexpr int kPlaqueWidth = 120;
inline constexpr int kPlaqueHeight = 52;
inline constexpr std::array<int, 2> kPlaqueTags = {3201022, 3201023};
// Comment buttons on the plates (positive, negative): the user's own
// figure, then a computer player's; and the revenge button.
inline constexpr std::array<int, 2> kHumanCommentButtons = {2300630, 2300631};
inline constexpr std::array<int, 2> kAICommentButtons = {2300632, 2300633};
inline constexpr int kRevengeButton = 2300607;
// The revenge reactions' sounds: three pies, five punches, three shocks.
inline constexpr int kFirstRevengeSound = 2300608;
inline constexpr int kNumRevengeSounds = 11;

// The tests' product's front screens. The splash picture of the intro.
inline constexpr int kSplash = 3201100;
// The main screen: its background; one view of button pictures (button i
// shows cels 2i and 2i + 1); one highlight cel per button; the face-maker
// preview; the sample faces of the parade; the slideshow's pictures. Every
// overlay view is a full-screen picture placed at (0, 0).
inline constexpr int kMainScreenBackground = 3201110;
inline constexpr int kMainScreenButtons = 3201111;
inline constexpr int kMainScreenHighlight = 3201112;
inline constexpr int kFaceMakerPreview = 3201113;
inline constexpr int kSampleFaces = 3201114;
inline constexpr int kSlideshow = 3201115;
// Buttons: the three tables, the face maker, the credits.
inline constexpr std::array<sPOINT, 5> kMainScreenButtonsAt = {
    sPOINT{28, 126}, sPOINT{28, 200}, sPOINT{28, 274}, sPOINT{470, 318}, sPOINT{28, 358}};
inline constexpr std::array<sPOINT, 5> kMainScreenButtonSizes = {
    sPOINT{286, 64}, sPOINT{286, 64}, sPOINT{286, 64}, sPOINT{146, 96}, sPOINT{286, 52}};
inline constexpr sPOINT kSampleFacesAt = {352, 304};
inline constexpr sPOINT kSampleFaceSize = {104, 124};
inline constexpr int kNumSampleFaces = 6;
inline constexpr int kNumSlides = 4;
// The slideshow's window on the screen.
inline constexpr int kSlideLeft = 344, kSlideTop = 120, kSlideWidth = 270, kSlideHeight = 166;
// The credits: background, the tall scrolling picture (placed at x
// kCreditsViewX) and the cover with its window.
inline constexpr int kCreditsBackground = 3201120;
inline constexpr int kCreditsView = 3201121;
inline constexpr int kCreditsCover = 3201122;
inline constexpr int kCreditsViewX = 120;
inline constexpr int kCreditsViewWidth = 400;

// Help dialogs: getting started (its background, the tests' product's
// players and settings pictures, the rules picture), the setup wizard and
// its four page pictures (the casino's, which the tests' product shows
// too), the legend's frame, the tests' legend pages and
// the page arrows (previous, next).
inline constexpr int kGettingStartedBackground = 3200246;
inline constexpr int kGettingStartedPlayers = 3200247;
inline constexpr int kGettingStartedSettings = 3200248;
inline constexpr int kRulesPicture = 3200249;
inline constexpr int kWizardBackground = 3200241;
inline constexpr std::array<int, 4> kWizardPages = {3200250, 3200251, 3200252, 3200271};
inline constexpr int kLegendBackground = 3600001;
inline constexpr std::array<int, 3> kLegendPages = {3600002, 3600003, 3600004};
inline constexpr int kPagePrevious = 3200259;
inline constexpr int kPageNext = 3200260;
// The statistics dialog's panels: the page's board and the emblem beside
// the player list (one picture the size of the dialog).
inline constexpr int kStatisticsPanels = 3200253;
// The navy strip under the getting-started tips' heading.
inline constexpr int kTipsHeaderStrip = 3200254;
// Sizes of the help dialogs' pictures (without their shadows).
inline constexpr int kGettingStartedWidth = 440, kGettingStartedHeight = 384;
inline constexpr int kWizardWidth = 484, kWizardHeight = 420;
inline constexpr int kLegendWidth = 600, kLegendHeight = 440;

// Cels of a menu item view: the four button states, then the caps and the divider.
inline constexpr int kMenuItemCels = 8;
inline constexpr int kMenuItemHeight = 20;
// Cels of an odometer's digit view: digits and half-steps, then a blank.
inline constexpr int kOdometerCels = 21;
// Cels of a push button: normal, pressed, disabled, highlighted.
inline constexpr int kButtonCels = 4;
// The translucent shadow along the right and bottom of a dialog background.
inline constexpr int kDialogShadow = 8;

// Sounds: one effect as a loose "OGG " file, and medley 2405500's songs.
inline constexpr int kClickSound = 3200100;
// The chip sound the tables play when a bet changes (in the kit archive).
inline constexpr int kChipSound = 100001;
inline constexpr int kDiceSound = 101016;  // the craps dice rattling in the shooter's hand
// A card dealt onto the felt (three takes the tables pick among at random)
// and the shuffle's riffle.
inline constexpr std::array<int, 3> kCardSounds = {101003, 101004, 101005};
inline constexpr int kShuffleSound = 4019;
// Menus: the click of a chosen item and the tick of the pointer crossing one.
inline constexpr int kMenuClickSound = 3200101;
inline constexpr int kMenuRolloverSound = 3200102;
inline constexpr int kMedley = 2405500;
inline constexpr std::array<int, 3> kMedleySongs = {2405501, 2405502, 2405503};
// The tests' product's main-screen and credits songs (streams).
inline constexpr int kMainScreenSong = 2405510;
inline constexpr int kCreditsSong = 2405511;

}  // namespace kit
