// Line events: what each says, and the result and tournament comments
// every stud table shares.

#include "casino/money/CasinoPlayer.h"
#include "engine/core/zebGlue.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/flow/StudStage.h"
#include "games/studtable/rules/StudState.h"

namespace {
void StudLine(ChosenLineInfo& line, int seat, int situation, double importance) {
    line = ChosenLineInfo{};
    line.seat = seat;
    line.situation = static_cast<SituationNumber>(situation);
    line.importance = importance;
}

StudSpeech StudDealerSpeech(int base) {
    StudSpeech s;
    s.kind = StudSpeech::kDealer;
    s.base = base;
    return s;
}
}  // namespace

// The reveal, the announcement and the decisions stay at -1 until the game fills them in.
StudLineEvents StudBasicLineEvents(int opening, int betsClosed, int result, int tournament) {
    StudLineEvents e;
    e.opening = opening;
    e.betsClosed = betsClosed;
    e.result = result;
    e.tournament = tournament;
    return e;
}

StudSpeech StudCharacterSpeech(int seat, int situation, double importance) {
    StudSpeech s;
    s.kind = StudSpeech::kCharacter;
    StudLine(s.line, seat, situation, importance);
    return s;
}

// Turns the pending event into speech. A path that says nothing ends in a cue, since no speech
// will then bring the round on; a path that speaks returns without one and leaves that to the
// stage.
void StudGame::HandleLineEvent() {
    const int event = state_.lineEvent;
    const int speaker = state_.lineSpeaker;
    // Taken out of the state first: Tick handles a pending event before anything else, so one left
    // here would be said again and the round would not move.
    state_.lineEvent = state_.lineSpeaker = -1;
    StudSpeech speech = ChooseSpeech(event, speaker);
    switch (speech.kind) {
        case StudSpeech::kDealer:
            // The voice option outranks `forced`: with it off, even a forced line only cues.
            if (state_.IsDealerVoiceOptionOn() && speech.forced)
                stage_.ForcedDealerSay(speech.base, speech.index, nullptr);
            else if (state_.IsDealerVoiceOptionOn())
                stage_.DealerSay(speech.base, speech.index, nullptr);
            else
                stage_.Cue();
            return;
        case StudSpeech::kCharacter: {
            if (stage_.NumAIsInGame() <= 0) break;
            int seat = speech.line.seat;
            // The random pick goes through the same test as a named seat, so a pick of -1, an
            // empty seat or a human ends in the cue.
            if (seat == kStudSpeakerRandom) seat = stage_.GetRandomCharacterToTalk();
            // A human is never made to speak.
            if (seat < 0 || seat >= kStudSeats || !state_.IsOccupied(seat) || state_.IsHumanSeat(seat)) break;
            speech.line.seat = seat;
            stage_.CharacterSay(speech.line, nullptr);
            return;
        }
        case StudSpeech::kNothing: break;
    }
    stage_.Cue();
}

StudSpeech StudGame::ChooseSpeech(int event, int speaker) {
    StudSpeech s;
    // A step the game lacks is also -1; without this test an event of -1 would match, say, a
    // reveal of -1.
    if (event == -1) return s;
    if (event == events_.opening) return StudDealerSpeech(OpeningDealerBase());
    if (event == events_.betsClosed) return StudDealerSpeech(BetsClosedDealerBase());
    if (event == events_.reveal) return RevealSpeech();
    if (event == events_.announcement) return AnnouncementSpeech();
    if (event == events_.result) {
        // The seat comes from the state, not from `speaker`. On false the kind stays kNothing and
        // HandleLineEvent cues.
        if (ChooseResultLine(state_.GetCurPlayerIndex(), s.line)) s.kind = StudSpeech::kCharacter;
        return s;
    }
    if (event == events_.tournament) {
        if (ChooseTournamentLine(s.line)) s.kind = StudSpeech::kCharacter;
        return s;
    }
    return OtherSpeech(event, speaker);
}

// The first rule that fits wins: the game's own if it asks to be first, then the streaks, the
// comeback, the game's own otherwise, and last the sign of the net.
bool StudGame::ChooseResultLine(int seat, ChosenLineInfo& line) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || p->IsEmpty()) return false;
    const bool human = p->IsHuman();
    // About a human, a computer character speaks.
    const int speaker = human ? kStudSpeakerRandom : seat;
    Money net{0, 0};
    p->GetLastNet(net);
    const int64_t cents = net.Cents();
    const StudResultSituations own = ResultSituations(seat);
    if (own.first && (own.silent || own.gameSituation != -1)) {
        if (own.silent) return false;
        StudLine(line, speaker, own.gameSituation, own.gameRatio);
        return true;
    }
    // A streak counts from 4 on, and then only on a coin toss. When the toss fails the later rules
    // still apply: a streak of 4 with no comeback, no game rule and a net win gets the plain
    // winning line at 0.5.
    if (p->streak > 3 && random(2) == 0) {
        StudLine(line, speaker, human ? GENERIC_YOUR_WINNING_STREAK : GENERIC_MY_WINNING_STREAK, 0.75);
    } else if (p->streak < -3 && random(2) == 0) {
        StudLine(line, speaker, human ? GENERIC_VERY_BAD_FOR_YOU : GENERIC_MY_LOSING_STREAK, 0.75);
    } else if (state_.comeback[seat]) {
        StudLine(line, speaker, human ? GENERIC_YOUR_FINALLY : GENERIC_MY_FINALLY, 1.0);
    } else if (!own.first && own.gameSituation != -1) {
        StudLine(line, speaker, own.gameSituation, own.gameRatio);
    } else if (cents < 0) {
        StudLine(line, speaker, human ? GENERIC_BAD_FOR_YOU : GENERIC_NEGATIVE_SAD, 0.5);
    } else if (cents > 0) {
        StudLine(line, speaker, human ? GENERIC_GOOD_FOR_YOU : GENERIC_POSITIVE_HAPPY, 0.5);
    } else {
        // A net of zero says nothing and leaves the caller's line as it was.
        return false;
    }
    return true;
}

// A tournament about to end gets the winner's line. Before that, the leader's lead is mentioned
// only after a winning round and a coin toss; failing that, the talk turns to last place.
bool StudGame::ChooseTournamentLine(ChosenLineInfo& line) {
    const int leader = stage_.GetTournamentLeaderID();
    const int last = stage_.GetTournamentLastPlaceID();
    CasinoPlayer* l = state_.GetPlayer(leader);
    if (stage_.WillTournamentBeOver() && l) {
        const bool human = l->IsHuman();
        StudLine(line, human ? kStudSpeakerRandom : leader, human ? GENERIC_YOU_WON_TOURNAMENT : GENERIC_I_WON_TOURNAMENT,
                 1.0);
        return true;
    }
    if (!stage_.WillTournamentBeOver() && l) {
        Money net{0, 0};
        l->GetLastNet(net);
        if (net.Cents() > 0 && random(2) == 0) {
            const bool human = l->IsHuman();
            StudLine(line, human ? kStudSpeakerRandom : leader,
                     human ? GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT : GENERIC_I_AM_AHEAD_IN_TOURNAMENT, 0.5);
            return true;
        }
    }
    // Also reached when the tournament is ending but the leader's ID gives no player.
    CasinoPlayer* b = state_.GetPlayer(last);
    if (!b) return false;
    const bool human = b->IsHuman();
    StudLine(line, human ? kStudSpeakerRandom : last,
             human ? GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT : GENERIC_I_AM_BEHIND_IN_TOURNAMENT, 0.5);
    return true;
}
