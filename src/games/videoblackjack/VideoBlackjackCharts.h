#pragma once
// The video blackjack machines' two play charts: 31 rows of player hands by
// 10 columns of the dealer's up card (2 to 10, then ace). Header-only, so the
// resource generator draws the tutorial's chart pictures from the very cells
// the machine advises by.
//
// Rows: 0 a total of 21 or a hard 17-20; 1 hard 7 or less; 2 a two-card 8 of
// a 5 and a 3; 3 a two-card 8 of a 2 then a 6; 4-12 hard 8-16 (row = total -
// 4); 13 soft 12 and 13; 14-20 soft 14-20 (row = total); 21-29 pairs of 2s to
// tens (row = total / 2 + 19); 30 a pair of aces that can be split.

enum VideoBlackjackChartCode : int {
    kVBChartHit = 1,
    kVBChartStand = 2,
    kVBChartDouble = 3,  // else hit (soft 18: else stand)
    kVBChartSplit = 4,
    kVBChartHitToo = 5,  // a second code for hit
};

constexpr int kVBChartRows = 31;
constexpr int kVBChartColumns = 10;
constexpr int kVBChartSoft18Row = 18;
constexpr int kVBChartAcesRow = 30;

// Rows 0 to 20 (totals), alike on both machines.
inline constexpr int kVBTotalRowCodes[21 * kVBChartColumns] = {
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 0 stand
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 1 hard 7 or less
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 2 five and three
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 3 two then six
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 4 hard 8
    1, 3, 3, 3, 3, 1, 1, 1, 1, 1,  // 5 hard 9
    3, 3, 3, 3, 3, 3, 3, 3, 1, 1,  // 6 hard 10
    3, 3, 3, 3, 3, 3, 3, 3, 1, 1,  // 7 hard 11
    1, 1, 2, 2, 2, 1, 1, 1, 1, 1,  // 8 hard 12
    2, 2, 2, 2, 2, 1, 1, 1, 1, 1,  // 9 hard 13
    2, 2, 2, 2, 2, 1, 1, 1, 1, 1,  // 10 hard 14
    2, 2, 2, 2, 2, 1, 1, 1, 5, 1,  // 11 hard 15
    2, 2, 2, 2, 2, 1, 1, 5, 5, 5,  // 12 hard 16
    1, 1, 1, 3, 3, 1, 1, 1, 1, 1,  // 13 soft 12 and 13
    1, 1, 1, 3, 3, 1, 1, 1, 1, 1,  // 14 soft 14
    1, 1, 3, 3, 3, 1, 1, 1, 1, 1,  // 15 soft 15
    1, 1, 3, 3, 3, 1, 1, 1, 1, 1,  // 16 soft 16
    1, 3, 3, 3, 3, 1, 1, 1, 1, 1,  // 17 soft 17
    2, 3, 3, 3, 3, 2, 2, 1, 1, 1,  // 18 soft 18
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 19 soft 19
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 20 soft 20
};

constexpr int kVBFirstPairRow = 21;
constexpr int kVBPairRows = kVBChartRows - kVBFirstPairRow;

// The Classic machine's pairs, before a split.
inline constexpr int kVBClassicPairRowCodes[kVBPairRows * kVBChartColumns] = {
    4, 4, 4, 4, 4, 4, 1, 1, 1, 1,  // 21 twos
    4, 4, 4, 4, 4, 4, 1, 1, 1, 1,  // 22 threes
    1, 1, 1, 4, 4, 1, 1, 1, 1, 1,  // 23 fours
    3, 3, 3, 3, 3, 3, 3, 3, 1, 1,  // 24 fives
    4, 4, 4, 4, 4, 1, 1, 1, 1, 1,  // 25 sixes
    4, 4, 4, 4, 4, 4, 1, 1, 1, 1,  // 26 sevens
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  // 27 eights
    4, 4, 4, 4, 4, 2, 4, 4, 2, 2,  // 28 nines
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 29 tens
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  // 30 aces
};

// The Super machine's pairs, and both machines' once a hand has been split:
// no split code. Unsplit pairs play as their totals: 6-6 as a hard 12, 7-7
// as a hard 14, 8-8 as a hard 16.
inline constexpr int kVBSuperPairRowCodes[kVBPairRows * kVBChartColumns] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 21 twos
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 22 threes
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 23 fours
    3, 3, 3, 3, 3, 3, 3, 3, 1, 1,  // 24 fives
    1, 1, 2, 2, 2, 1, 1, 1, 1, 1,  // 25 sixes, as hard 12
    2, 2, 2, 2, 2, 1, 1, 1, 1, 1,  // 26 sevens, as hard 14
    2, 2, 2, 2, 2, 1, 1, 5, 5, 5,  // 27 eights, as hard 16
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 28 nines
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 29 tens
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 30 aces (never reached: no split here)
};

// The Classic chart before a split; the Super chart on the Super machine and
// after a split.
inline constexpr int VBChartCode(bool super, int row, int column) {
    if (row < 0 || row >= kVBChartRows || column < 0 || column >= kVBChartColumns) return kVBChartStand;
    if (row < kVBFirstPairRow) return kVBTotalRowCodes[row * kVBChartColumns + column];
    const int* pairs = super ? kVBSuperPairRowCodes : kVBClassicPairRowCodes;
    return pairs[(row - kVBFirstPairRow) * kVBChartColumns + column];
}

// ---- Chart pictures of the tutorial panel ------------------------------------------------
// The advice names the picture by its kind; each machine's chart has its own
// set of pictures in the game's number range. The marker view is shared.

enum class VBChartPictureKind : int { SoftDoubling, HardHitStand, SoftHitStand, Pairs, HardDoubling };

constexpr int kVBChartPictureKinds = 5;
constexpr int kVBChartMarkerView = 5019;
// The top-left cell of every chart picture and a cell's size.
constexpr int kVBChartCellsX = 39;
constexpr int kVBChartCellsY = 60;
constexpr int kVBChartCellWidth = 14;
constexpr int kVBChartCellHeight = 18;

constexpr int kVBClassicChartPictureBase = 3217150;  // + kind
constexpr int kVBSuperChartPictureBase = 3217160;    // + kind

inline constexpr int VBChartPictureNumber(bool super, VBChartPictureKind kind) {
    return (super ? kVBSuperChartPictureBase : kVBClassicChartPictureBase) + static_cast<int>(kind);
}

struct VBChartPictureRow {
    const char* label;
    int firstChartRow, lastChartRow;  // the chart rows it covers
};

struct VBChartPicture {
    VBChartPictureKind kind;
    const char* title;
    int rows;
    VBChartPictureRow row[10];
};

// The rows of each picture, top to bottom, in the order the advice's marker
// counts them.
inline constexpr VBChartPicture kVBChartPictures[kVBChartPictureKinds] = {
    {VBChartPictureKind::SoftDoubling, "Soft hands: double", 4,
     {{"A8-A9", 19, 20}, {"A6-A7", 17, 18}, {"A4-A5", 15, 16}, {"A2-A3", 13, 14}}},
    {VBChartPictureKind::HardHitStand, "Hard hands: hit or stand", 4,
     {{"17+", 0, 0}, {"13-16", 9, 12}, {"12", 8, 8}, {"4-11", 1, 7}}},
    {VBChartPictureKind::SoftHitStand, "Soft hands: hit or stand", 3, {{"19+", 19, 20}, {"18", 18, 18}, {"12-17", 13, 17}}},
    {VBChartPictureKind::Pairs, "Pairs: split", 10,
     {{"A-A", 30, 30}, {"10-10", 29, 29}, {"9-9", 28, 28}, {"8-8", 27, 27}, {"7-7", 26, 26}, {"6-6", 25, 25},
      {"5-5", 24, 24}, {"4-4", 23, 23}, {"3-3", 22, 22}, {"2-2", 21, 21}}},
    {VBChartPictureKind::HardDoubling, "Hard hands: double", 5,
     {{"12", 8, 8}, {"11", 7, 7}, {"10", 6, 6}, {"9", 5, 5}, {"8", 4, 4}}},
};

// What a cell of a picture shows: 'H', 'S', 'D', 'P', or ' ' when the
// picture's action does not apply.
inline constexpr char VBChartCellLetter(bool super, VBChartPictureKind kind, int chartRow, int column) {
    const int code = VBChartCode(super, chartRow, column);
    switch (kind) {
        case VBChartPictureKind::SoftDoubling:
        case VBChartPictureKind::HardDoubling: return code == kVBChartDouble ? 'D' : ' ';
        case VBChartPictureKind::Pairs: return code == kVBChartSplit ? 'P' : ' ';
        case VBChartPictureKind::HardHitStand:
        case VBChartPictureKind::SoftHitStand:
            return code == kVBChartStand || (code == kVBChartDouble && chartRow == kVBChartSoft18Row) ? 'S' : 'H';
    }
    return ' ';
}
