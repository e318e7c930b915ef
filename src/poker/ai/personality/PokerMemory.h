#pragma once
// What a player has seen each seat at the table do, per rule-set family, per
// observed seat and per number of players dealt into the hand. The play
// scripts record into it; the decisions read two estimates from it, each
// blending the observer's own profile (it assumes others play as it does)
// with what it has seen.
//
// Every cell starts at 0. Counts stop at 12287, and a seat's counts at a
// player count halve once 80 of its showdowns have been seen there, so old
// habits fade. A seat outside 0 to N - 1, a player count outside 2 to N or a
// strength class outside 1 to 6 is reported: records and clears ignore it,
// estimates answer the observer's prior for a bad seat and 0 otherwise.

#include <cstdint>

class PokerPersonality;

// The memory's blocks, in the order a seat clears them.
enum class PokerMemoryFamily : uint8_t {
    TexasHoldem,
    OmahaHoldem,
    OmahaHoldemHiLo,
    SevenStud,
    FiveStud,
    SevenStudHiLo,
    Draw,
    Lowball,
    Cincinnati,
    CrissCross,
    PassTheTrash,
};
constexpr int kPokerMemoryFamilyCount = 11;

// The counts a block keeps for a seat at a player count.
enum class PokerMemoryCount : uint8_t { HandsSeen, FlopsSeen, WinsWithoutShowdown, ShowdownsSeen };

class PokerMemory {
public:
    static constexpr short kMaxSeats = 8;
    static constexpr short kMaxCount = 12287;
    // The showdown count at which a seat's counts halve.
    static constexpr int kShowdownsToHalve = 80;

    // N: 8, or 7 at a tournament table. Anything outside 2 to 8 is reported and taken as 8.
    explicit PokerMemory(short seatsAtTable);

    short GetSeatsAtTable() const { return seatsAtTable_; }

    // ---- Texas hold'em --------------------------------------------------------------------------
    void RecordATexasHoldemHandSeen(short shSeat, short shPlayerCount) { Hand(F::TexasHoldem, shSeat, shPlayerCount); }
    void RecordATexasHoldemFlopSeen(short shSeat, short shPlayerCount) { Flop(F::TexasHoldem, shSeat, shPlayerCount); }
    void RecordATexasHoldemWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::TexasHoldem, shSeat, shPlayerCount);
    }
    // With the strength class (1 to 6) of the seat's two hole cards.
    void RecordATexasHoldemShowdownSeen(short shSeat, short shHandStrength, short shPlayerCount);
    void ClearTexasHoldemStats(short shSeat) { Clear(F::TexasHoldem, shSeat); }

    // ---- Omaha hold'em ------------------------------------------------------------------------------
    void RecordAnOmahaHoldemHandSeen(short shSeat, short shPlayerCount) { Hand(F::OmahaHoldem, shSeat, shPlayerCount); }
    void RecordAnOmahaHoldemFlopSeen(short shSeat, short shPlayerCount) { Flop(F::OmahaHoldem, shSeat, shPlayerCount); }
    void RecordAnOmahaHoldemWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::OmahaHoldem, shSeat, shPlayerCount);
    }
    void RecordAnOmahaHoldemShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::OmahaHoldem, shSeat, shPlayerCount);
    }
    void ClearOmahaHoldemStats(short shSeat) { Clear(F::OmahaHoldem, shSeat); }

    // ---- Omaha hold'em high-low -----------------------------------------------------------------------
    void RecordAnOmahaHoldemHiLoHandSeen(short shSeat, short shPlayerCount) {
        Hand(F::OmahaHoldemHiLo, shSeat, shPlayerCount);
    }
    void RecordAnOmahaHoldemHiLoFlopSeen(short shSeat, short shPlayerCount) {
        Flop(F::OmahaHoldemHiLo, shSeat, shPlayerCount);
    }
    void RecordAnOmahaHoldemHiLoWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::OmahaHoldemHiLo, shSeat, shPlayerCount);
    }
    void RecordAnOmahaHoldemHiLoShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::OmahaHoldemHiLo, shSeat, shPlayerCount);
    }
    void ClearOmahaHoldemHiLoStats(short shSeat) { Clear(F::OmahaHoldemHiLo, shSeat); }

    // ---- Seven-card stud, five-card stud, seven-card stud high-low -----------------------------------
    void RecordA7StudHandSeen(short shSeat, short shPlayerCount) { Hand(F::SevenStud, shSeat, shPlayerCount); }
    void RecordA7StudWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::SevenStud, shSeat, shPlayerCount);
    }
    void RecordA7StudShowdownSeen(short shSeat, short shPlayerCount) { Showdown(F::SevenStud, shSeat, shPlayerCount); }
    void Clear7StudStats(short shSeat) { Clear(F::SevenStud, shSeat); }

    void RecordA5StudHandSeen(short shSeat, short shPlayerCount) { Hand(F::FiveStud, shSeat, shPlayerCount); }
    void RecordA5StudWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::FiveStud, shSeat, shPlayerCount);
    }
    void RecordA5StudShowdownSeen(short shSeat, short shPlayerCount) { Showdown(F::FiveStud, shSeat, shPlayerCount); }
    void Clear5StudStats(short shSeat) { Clear(F::FiveStud, shSeat); }

    void RecordA7StudHiLoHandSeen(short shSeat, short shPlayerCount) { Hand(F::SevenStudHiLo, shSeat, shPlayerCount); }
    void RecordA7StudHiLoWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::SevenStudHiLo, shSeat, shPlayerCount);
    }
    void RecordA7StudHiLoShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::SevenStudHiLo, shSeat, shPlayerCount);
    }
    void Clear7StudHiLoStats(short shSeat) { Clear(F::SevenStudHiLo, shSeat); }

    // ---- Five-card draw and lowball ------------------------------------------------------------------
    void RecordADrawHandSeen(short shSeat, short shPlayerCount) { Hand(F::Draw, shSeat, shPlayerCount); }
    void RecordADrawWinWithoutShowdownSeen(short shSeat, short shPlayerCount) { Win(F::Draw, shSeat, shPlayerCount); }
    void RecordADrawShowdownSeen(short shSeat, short shPlayerCount) { Showdown(F::Draw, shSeat, shPlayerCount); }
    void ClearDrawStats(short shSeat) { Clear(F::Draw, shSeat); }

    void RecordALowballHandSeen(short shSeat, short shPlayerCount) { Hand(F::Lowball, shSeat, shPlayerCount); }
    void RecordALowballWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::Lowball, shSeat, shPlayerCount);
    }
    void RecordALowballShowdownSeen(short shSeat, short shPlayerCount) { Showdown(F::Lowball, shSeat, shPlayerCount); }
    void ClearLowballStats(short shSeat) { Clear(F::Lowball, shSeat); }

    // ---- Home games ----------------------------------------------------------------------------------
    void RecordACincinnatiHandSeen(short shSeat, short shPlayerCount) { Hand(F::Cincinnati, shSeat, shPlayerCount); }
    void RecordACincinnatiWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::Cincinnati, shSeat, shPlayerCount);
    }
    void RecordACincinnatiShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::Cincinnati, shSeat, shPlayerCount);
    }
    void ClearCincinnatiStats(short shSeat) { Clear(F::Cincinnati, shSeat); }

    void RecordACrissCrossHandSeen(short shSeat, short shPlayerCount) { Hand(F::CrissCross, shSeat, shPlayerCount); }
    void RecordACrissCrossWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::CrissCross, shSeat, shPlayerCount);
    }
    void RecordACrissCrossShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::CrissCross, shSeat, shPlayerCount);
    }
    void ClearCrissCrossStats(short shSeat) { Clear(F::CrissCross, shSeat); }

    void RecordAPassTheTrashHandSeen(short shSeat, short shPlayerCount) {
        Hand(F::PassTheTrash, shSeat, shPlayerCount);
    }
    void RecordAPassTheTrashWinWithoutShowdownSeen(short shSeat, short shPlayerCount) {
        Win(F::PassTheTrash, shSeat, shPlayerCount);
    }
    void RecordAPassTheTrashShowdownSeen(short shSeat, short shPlayerCount) {
        Showdown(F::PassTheTrash, shSeat, shPlayerCount);
    }
    void ClearPassTheTrashStats(short shSeat) { Clear(F::PassTheTrash, shSeat); }

    // Every family's counts of a seat back to 0.
    void ClearAllStats(short shSeat);

    // ---- Estimates, from the observer's own profile `own` ----------------------------------------------
    // How often the seat takes a pot without a showdown: the observer's
    // expected rate counts as a number of hands (half as many in a tournament)
    // blended with the hands seen.
    double GetTxWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                        bool inTournament) const;
    double GetOmWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                        bool inTournament) const;
    double GetOmHiLoWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                            bool inTournament) const;
    double Get7StudWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                           bool inTournament) const;
    double Get5StudWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                           bool inTournament) const;
    double Get7StudHiLoWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                               bool inTournament) const;
    double GetDrawWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                          bool inTournament) const;
    double GetLowballWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                             bool inTournament) const;
    double GetCincinnatiWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                bool inTournament) const;
    double GetCrissCrossWinWithoutShowdownRatio(const PokerPersonality& own, short shSeat, short shPlayerCount,
                                                bool inTournament) const;

    // The share of the Texas hold'em hands the seat plays at the player count
    // that fall in strength class 1 to 6: the observer's own starting-hand use
    // weighted by each class's share of all 1,326 hands, drawn toward the
    // classes the seat has shown down. Never above 1.
    double GetTxExpectedUse(const PokerPersonality& own, short shSeat, short shHandStrength, short shPlayerCount) const;

    // ---- Reading the counts (0 outside the table, without a report) ----------------------------------
    int GetCount(PokerMemoryFamily family, PokerMemoryCount count, short shSeat, short shPlayerCount) const;
    int GetTxShowdownsByHandStrength(short shSeat, short shHandStrength, short shPlayerCount) const;

private:
    using F = PokerMemoryFamily;
    static constexpr int kPlayerCounts = kMaxSeats - 1;  // player counts 2 to 8
    static constexpr int kStrengthClasses = 6;

    struct Block {
        uint16_t handsSeen[kMaxSeats][kPlayerCounts] = {};
        uint16_t flopsSeen[kMaxSeats][kPlayerCounts] = {};
        uint16_t winsWithoutShowdown[kMaxSeats][kPlayerCounts] = {};
        uint8_t showdownsSeen[kMaxSeats][kPlayerCounts] = {};
    };

    bool CheckSeat(short shSeat) const;
    bool CheckPlayerCount(short shPlayerCount) const;
    static bool CheckHandStrength(short shHandStrength);

    // Adds one at the player count and at its neighbours within 2 to N.
    void Hand(F family, short shSeat, short shPlayerCount);
    void Flop(F family, short shSeat, short shPlayerCount);
    void Win(F family, short shSeat, short shPlayerCount);
    void CountAround(uint16_t (&cells)[kMaxSeats][kPlayerCounts], short shSeat, short shPlayerCount) const;
    // A strength class of 0 for every family but Texas hold'em.
    void Showdown(F family, short shSeat, short shPlayerCount, short shHandStrength = 0);
    void ShowdownAt(F family, int seat, int countIndex, short shHandStrength);
    void Clear(F family, short shSeat);
    double WinWithoutShowdownRatio(F family, const PokerPersonality& own, short shSeat, short shPlayerCount,
                                   bool inTournament) const;

    Block& BlockOf(F family) { return blocks_[static_cast<int>(family)]; }
    const Block& BlockOf(F family) const { return blocks_[static_cast<int>(family)]; }

    short seatsAtTable_;
    Block blocks_[kPokerMemoryFamilyCount];
    // Texas hold'em showdowns by the shown hole cards' strength class.
    uint8_t txShowdownsByHandStrength_[kMaxSeats][kStrengthClasses][kPlayerCounts] = {};
};
