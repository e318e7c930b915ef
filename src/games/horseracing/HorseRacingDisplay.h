#pragma once
// The race's screens in the room's main plane: the horse props copy the
// stepper's cels each tick (a horse behind the view stays hidden), the
// position board follows the race order, and the photo view lines the
// finishers up so the winner shows ahead.

#include <memory>

#include "games/horseracing/HorseAnnouncer.h"
#include "games/horseracing/HorseRaceFlow.h"
#include "games/horseracing/HorseRaceStepper.h"
#include "games/horseracing/HorseRacingState.h"

class zebPlane;
class zebText;
class zebProp;
class zebView;

// The track view a horse prop shows: views 0 to 2 of the race, 3 the photo.
int HorseViewFor(int horse, int trackView);

// Where a horse stands in the photo view; -1 cel: hidden.
struct HorsePhotoSpot {
    int cel = -1;
    int xShift = 0;  // pixels left of the view's place
};

// The photo view from the recorded photo positions and the places. Horses
// level at cel 10 move 5 pixels left, the later finisher of the two a
// further 2 + extra (extra from random(3)) so the winner shows ahead.
void HorsePhotoLayout(const HorseRacingState& state, int (*random3)(), HorsePhotoSpot spots[kHorseCount]);

class HorseRacingDisplay {
public:
    static constexpr int kMarkerIdBase = 100;
    static constexpr int kMarkerRowPixels = 20;

    HorseRacingDisplay(HorseRacingState& state, zebPlane* plane) : state_(state), plane_(plane) {}
    ~HorseRacingDisplay();
    HorseRacingDisplay(const HorseRacingDisplay&) = delete;
    HorseRacingDisplay& operator=(const HorseRacingDisplay&) = delete;

    // The race card's controls (IDs in the main plane).
    static constexpr int kRaceButton = 0;
    static constexpr int kClearButton = 1;
    static constexpr int kPhotoButton = 2;
    static constexpr int kMainScreenButton = 3;
    static constexpr int kNewRaceButton = 4;
    static constexpr int kFirstTypeButton = 5;  // + 3 x horse + type, in group horse
    static constexpr int kFirstStakeBox = 20;   // + horse

    // Names the game, builds the announcer once (on the room's hooks) and
    // opens the race card.
    void Init(HorseAnnouncerHooks* announcerHooks);
    HorseAnnouncer* Announcer() const { return announcer_.get(); }

    // The race card: its background, controls, odds and totals.
    void SetupBettingScreen();
    // Creates (once) and shows the card's buttons, type choices, stake
    // boxes, texts and props; only the lowest horse's box takes typing.
    void InitBettingStuff();
    // Takes the card's controls away, so the next card starts clean.
    void HideBetting();
    // Everything a typed stake changes: totals, payouts, the warning.
    void RefreshCard();
    void ClearEditText();
    // The card's stake texts into the boxes (after the card tidied them).
    void ShowStakeTexts();
    // The clear button: no stakes, no types, the totals redrawn.
    void ClearBets();
    zebProp* CardProp() const { return cardProp_; }

    // The race: the card goes, the flow sets the horses at the gate and
    // has the race called; the first track view shows.
    void StartRace(HorseRaceFlow& flow);
    // Every race tick: the props follow the stepper, the background
    // follows its view, the board and its calls every tenth tick.
    void RaceTick(const HorseRaceStepper& stepper, const HorseRaceTick& tick);
    // The background and overlay of the stepper's track view.
    void ShowTrackView(int trackView);
    int TrackView() const { return trackView_; }
    bool ExcitingRace() const { return exciting_; }
    void SetExcitingRace() { exciting_ = true; }

    // The photo screen: its background, the horses lined up, its button,
    // the announcer's call.
    void SetupPhotoScreen(int (*random3)());
    // The standings screen with the announcer's results; paying is the
    // flow's, once a race.
    void SetupStandingsScreen();

    // Creates the horse props and position markers once, hidden.
    void InitHorseStuff();
    // The stepper's view and cels onto the props.
    void CycleHorses(const HorseRaceStepper& stepper);
    // The marker of the horse in place i moves to row i and shows.
    void ShowHorsePositions(const HorseRaceStepper& stepper);
    // The photo view's horses, from the recorded photo positions.
    void SetupPhotoHorses(int (*random3)());
    void HideRacing();

    // The race card's odds, payout and total texts and chip views, once.
    void InitCardTexts();
    // "n - d " of every horse's win, place and show odds.
    void ShowHorseOdds();
    // Horse h's chosen odds and what its stake wins; then the total.
    void UpdatePayout(int horse);
    void UpdateTotalBetText();
    void UpdateTotalPayoutText();
    // The warning flashes while some stake lacks a bet type.
    void UpdateWinPlaceShow();
    bool Flashing() const;
    zebProp* FlashProp() const { return flash_; }
    void HideCardTexts();

    zebText* OddsText(int horse, int type) const;
    zebText* BetOddsText(int horse) const;
    zebText* PayoutText(int horse) const;
    zebText* TotalBetText() const;
    zebText* TotalPayoutText() const;
    zebView* ChipView(int horse) const;

    // The standings: each horse's colour, lengths behind and payout on the
    // row of its place, the first three's rosettes. Paying is the race
    // flow's, once a race.
    void SetupStandings();
    void HideResults();
    zebView* StandingsColour(int horse) const;
    zebText* LengthsText(int horse) const;
    zebText* StandingsPayoutText(int horse) const;
    zebView* PlaceView(int place) const;

    // The main plane's button of that ID; nothing without one.
    void DisableButton(int id);
    void EnableButton(int id);

    zebProp* HorseProp(int horse) const { return horses_[horse < 0 ? 0 : horse >= kHorseCount ? kHorseCount - 1 : horse]; }
    zebView* Marker(int horse) const { return markers_[horse < 0 ? 0 : horse >= kHorseCount ? kHorseCount - 1 : horse]; }

private:
    void AddButtonOnce(int id, int view, int x, int y, int priority);
    void SetBackground(int view);
    void CallPositions(const HorseRaceStepper& stepper);

    HorseRacingState& state_;
    zebPlane* plane_;
    std::unique_ptr<HorseAnnouncer> announcer_;
    zebProp* cardProp_ = nullptr;
    zebView* overlay_ = nullptr;
    zebView* frame_ = nullptr;
    zebProp* standingsProp_ = nullptr;
    int trackView_ = -1;
    bool exciting_ = false;
    zebProp* horses_[kHorseCount] = {};
    zebView* markers_[kHorseCount] = {};
    zebProp* flash_ = nullptr;
};
