#pragma once
// The round flow of a stud table: one step per Tick, on the room script's
// cue 1. Opening line, betting seat by seat (the human through the chips
// and the finished-betting dialog, a computer seat after a pause), last
// bets saved, the closing line, the deal, decisions seat by seat (the human
// through the action dialog, a computer seat after a pause, with its line),
// the dealer's reveal, settlement seat by seat with an optional
// announcement first and each seat's comment, the tournament line, and the
// continue dialog or the automatic restart.
//
// A step that wants a line said stores the event and its speaker in the
// state and cues; the next Tick speaks it first (HandleLineEvent). A game
// derives from it for its line events, what its computer players bet and
// choose, the advice, and its announcement and reveal.

#include <cstdint>
#include <string>

#include "cards/ChosenLineInfo.h"
#include "engine/core/zebObject.h"
#include "shell/Money.h"

class StudStage;
class StudState;

// Round flags (index into StudGame::flags), as every stud table numbers them.
enum StudRoundFlag : int {
    kStudOpeningDone = 1,
    kStudBetsClosed = 2,
    kStudRevealDone = 3,
    kStudComputerBetPause = 4,
    kStudComputerDecisionPause = 5,
    kStudTournamentLineDone = 6,
    kStudAnnouncementMade = 7,
    kStudLastBetsSaved = 8,
    // A computer seat's decision is announced and waits to be carried out.
    kStudDecisionAnnounced = 9,
};
constexpr int kStudRoundFlags = 16;

// Speaker of a line event: a seat 0 to 3, the dealer, or a random character.
constexpr int kStudSpeakerDealer = 4;
constexpr int kStudSpeakerRandom = -1;

// The line events a game gives the shared steps; -1 for a step it lacks.
struct StudLineEvents {
    int opening = -1;
    int betsClosed = -1;
    int reveal = -1;
    int announcement = -1;
    int result = -1;
    int tournament = -1;
    // By choice of the action dialog (a computer seat's decision).
    int decision[3] = {-1, -1, -1};
};

// The events every stud table has; the game adds the rest.
StudLineEvents StudBasicLineEvents(int opening, int betsClosed, int result, int tournament);

// What a line event turns into.
struct StudSpeech {
    enum Kind { kNothing, kDealer, kCharacter };
    Kind kind = kNothing;
    int base = 0;     // dealer line base
    int index = -1;   // dealer line, -1 random
    // A dealer line said whatever the dealer's talk setting (the voice
    // option still rules).
    bool forced = false;
    ChosenLineInfo line;
};

// A character's line: the seat (or kStudSpeakerRandom), its situation and
// the attitude ratio.
StudSpeech StudCharacterSpeech(int seat, int situation, double importance);

// Situations of the comment after a seat's settlement and at a
// tournament's end, shared by every stud table.
struct StudResultSituations {
    // The game's own rule between the comeback and the net rules (Three Card
    // Poker: a computer seat that would have won the side bet); -1 none.
    int gameSituation = -1;
    double gameRatio = 1.0;
    // The game's rule comes before the streak rules.
    bool first = false;
    // The game's rule applies but nothing is said (gameSituation -1).
    bool silent = false;
};

class StudGame : public zebObject {
public:
    StudGame(StudState& state, StudStage& stage, const StudLineEvents& events);
    ~StudGame() override;

    // Clears the round flags; 0 resets the state and cues at once, above 0
    // cues 500 after that many ticks (the reset happens there).
    void StartGame(int ticks);
    void Tick();
    virtual void PlaceBet(int seat);
    void Deal();
    virtual void SelectAction(int seat);
    // Hand face up, redraw, StudState::Payout, seat resolved, cue.
    virtual void ResolvePlayerBet(int seat);
    void HandleLineEvent();

    // ---- The human's decision --------------------------------------------------------------
    // A click of the action dialog (or its menu item, or key): the practice
    // suggestion first (true: shown, the dialog stays); else the dialog goes
    // and the human's line script runs. False when no human decides now.
    bool HumanChooses(int choice);
    // At the end of the human's line: practice check again (passes), the
    // suggestion flag cleared, the choice applied, the decision made, the
    // hand turned face down. False when nothing was done.
    bool DoAction(int seat, int choice);
    // In practice mode, for a human seat, once per decision: a choice
    // against the advice shows the strategy and returns true.
    bool MakePracticeSuggestion(int seat, int choice);
    // Tutorial, outside tournaments, while the action dialog shows: marks
    // the advised button.
    void DoHint();
    // Puts the current-hand text into the decision page.
    void SetTutorialActionStrategy(int seat);
    // The human's own line for a choice (the human line script says it).
    bool GetHumanDecisionLine(int choice, ChosenLineInfo& line) { return HumanDecisionLine(choice, line); }
    // Whether the action dialog offers the choice to the seat now.
    virtual bool ChoiceOffered(int, int) { return true; }
    int GetDecisionCue() { return DecisionCue(); }

    // ---- Speech choosers (pure but for random) -------------------------------------------------
    // The comment after a seat's settlement; false when nothing is said.
    bool ChooseResultLine(int seat, ChosenLineInfo& line);
    bool ChooseTournamentLine(ChosenLineInfo& line);

    int32_t flags[kStudRoundFlags] = {};

protected:

    // ---- Game hooks ------------------------------------------------------------------------------
    // The computer seat's amounts by bet kind (all zero: no bet).
    virtual void GetComputerBets(int seat, Money amounts[]) = 0;
    // The bet kind a computer seat places `i`th (0 first): the kinds in
    // their own order unless a game needs one bet down before another.
    virtual int ComputerBetKindAt(int i) const { return i; }
    // A computer seat's choice.
    virtual int GetComputerDecision(int seat) = 0;
    // The advice for the seat (practice, hint, tutorial).
    virtual int GetAdvice(int seat) = 0;
    // The texts of the tutorial's current-hand item and of practice mode.
    virtual std::string GetStrategyText(int seat, int choice) = 0;
    virtual std::string GetCurrentHandText(int seat) = 0;
    // The human's own line for a choice; false for none.
    virtual bool HumanDecisionLine(int choice, ChosenLineInfo& line) = 0;
    // The dealer's reveal line (event `reveal`).
    virtual StudSpeech RevealSpeech() = 0;
    // The dealer's announcement of a seat before its settlement; false:
    // the seat is settled at once.
    virtual bool AnnouncementQuery(int seat) { return false; }
    virtual StudSpeech AnnouncementSpeech() { return {}; }
    // The game's own result rule for the seat.
    virtual StudResultSituations ResultSituations(int seat) { return {}; }
    // Any game event the shared ones do not cover.
    virtual StudSpeech OtherSpeech(int event, int speaker) { return {}; }
    // After a decision round: true when another round was opened (its line
    // event set and the flow cued); the default has one round.
    virtual bool NextDecisionRound() { return false; }
    // After a computer seat's bets are placed, before it finishes betting.
    virtual void AfterComputerBets(int seat) {}
    // The deal is about to start.
    virtual void DealStarts() {}
    // After every seat is settled: one step of settling the side stakes
    // (it cues); false when none is left.
    virtual bool SettleSideStakeStep() { return false; }
    // The step after the decisions: the dealer's hand face up and the
    // reveal line. A game may deal more cards here; it cues when done.
    virtual void RevealDealerHand();
    // A choice the human makes without the action dialog (its line still
    // said); -1: the dialog asks.
    virtual int AutomaticHumanChoice(int) { return -1; }
    // The room script's cue once a seat's decision is made (the computer's
    // at once, the human's after its line): 1 the next step of the round,
    // or a game's own cue for a step between decision and round.
    virtual int DecisionCue() { return 1; }
    // The human's choice may be refused after the practice note (the
    // game tells the human why): true keeps the action dialog up.
    virtual bool RefuseHumanChoice(int seat, int choice) { return false; }
    // The human puts chips down while the action dialog shows.
    virtual bool ChipsWhileDeciding() { return false; }
    // A table whose round runs its own order of steps (Pai Gow) performs
    // one here, after any pending line, and returns true; false keeps the
    // shared steps.
    virtual bool RoundStep() { return false; }
    // Dealer bases of the opening and the closing line.
    virtual int OpeningDealerBase() = 0;
    virtual int BetsClosedDealerBase() = 0;

    // The human's own line at a fold-or-play table: a fold either way of
    // saying it, a play "I will play"; false for any other choice.
    bool FoldOrPlayLine(int choice, int fold, int play, ChosenLineInfo& line);
    // The tutorial's current-hand text at a fold-or-play table: the hand
    // value's name, the advised choice's word and the advice, by `format`.
    std::string FoldOrPlayHandText(int handValue, bool fold, const char* foldKey, const char* playKey,
                                   const std::string& strategy, const char* format);
    StudSpeech ChooseSpeech(int event, int speaker);
    void SetLineEvent(int event, int speaker);

    StudState& state_;
    StudStage& stage_;
    StudLineEvents events_;
    // The announced choice of kStudDecisionAnnounced.
    int32_t announcedChoice_ = 0;
};
