#pragma once
// The poker tournaments' dialogs: the entry screen with its schedule card,
// markers, chip flare and bands; the status line; the winners' panel; the
// statistics grid; and the tournament deal panel. The code sets every text.

class Pack;
class FontLibrary;

namespace pokertourneyart {

inline constexpr int kScheduleFrame = 3205100;
inline constexpr int kRoundMarker = 3205101;
inline constexpr int kBand = 3205102;
inline constexpr int kEntryBackground = 3205103;
inline constexpr int kFlare = 3205104;
inline constexpr int kHandMarker = 3205105;
inline constexpr int kStatistics = 3205106;
inline constexpr int kWinner = 3205107;
inline constexpr int kStatus = 3205113;
inline constexpr int kDealPanel = 3205115;
// After a hand: the deal panel as a strip on the rim at the screen's right,
// as tall as a button, so the finished hand stays in view: Deal (or Watch)
// at x 3, where the ring tables' Deal waits; then the round's bets (or,
// once the player is out, Leave at x 92).
inline constexpr int kDealStrip = 3205117;
inline constexpr int kDealStripWidth = 323, kDealStripHeight = 27;

// The schedule card at (24, 138); its columns stand 21, 214 and 406 in.
inline constexpr int kScheduleWidth = 592, kScheduleHeight = 236;
inline constexpr int kBandWidth = 586, kBandHeight = 46;
inline constexpr int kFlareWidth = 114, kFlareHeight = 82;
inline constexpr int kHandMarkerWidth = 166, kHandMarkerHeight = 20;
inline constexpr int kStatusWidth = 214, kStatusHeight = 29;
inline constexpr int kWinnerWidth = 272, kWinnerHeight = 334;
inline constexpr int kStatisticsWidth = 520, kStatisticsHeight = 314;
inline constexpr int kDealPanelWidth = 268, kDealPanelHeight = 138;
// The deal panel's rim; its buttons stand at x 5, Deal at (5, 43).
inline constexpr int kDealPanelRim = 2;

}  // namespace pokertourneyart

void AddPokerTournamentDialogViews(Pack& pack, FontLibrary& fonts);
