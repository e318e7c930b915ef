/*
 * Keeps counts of what each seat has been seen doing, split by game family and player count, with
 * hold'em showdowns also split by strength class. An event is credited to its own player count and
 * to the neighbouring ones, and cells are indexed by player count minus 2. Showdowns also drive
 * the ageing: when a seat's showdown count at one size reaches the limit, its cells there are
 * halved together, which keeps the ratios between them roughly steady. Recording and clearing
 * report bad arguments, while the two readers at the end just answer 0.
 */
#include "poker/ai/personality/PokerMemory.h"

#include "poker/PokerAssert.h"

PokerMemory::PokerMemory(short seatsAtTable) : seatsAtTable_(seatsAtTable) {
    const bool sized = PokerCheck(seatsAtTable >= 2, "shSeatsAtTable>=2") &&
                       PokerCheck(seatsAtTable <= kMaxSeats, "shSeatsAtTable<=8");
    // The cells exist for a full table; a bad size must not open reads past them.
    if (!sized) seatsAtTable_ = kMaxSeats;
}

bool PokerMemory::CheckSeat(short shSeat) const {
    // Both checks run whatever the first one gives. The upper bound is the real table size, so
    // seat 7 is refused at a table of seven.
    return PokerCheck(shSeat >= 0, "shSeat>=0") &
           PokerCheck(shSeat < seatsAtTable_, "shSeat<pokerGame->GetNumberOfPlayersAtTable()");
}

bool PokerMemory::CheckPlayerCount(short shPlayerCount) const {
    return PokerCheck(shPlayerCount >= 2, "shPlayerCount>=2") &
           PokerCheck(shPlayerCount <= seatsAtTable_, "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()");
}

bool PokerMemory::CheckHandStrength(short shHandStrength) {
    return PokerCheck(shHandStrength > 0, "shHandStrength>0") &
           PokerCheck(shHandStrength <= kStrengthClasses, "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH");
}

void PokerMemory::Hand(F family, short shSeat, short shPlayerCount) {
    CountAround(BlockOf(family).handsSeen, shSeat, shPlayerCount);
}

void PokerMemory::Flop(F family, short shSeat, short shPlayerCount) {
    CountAround(BlockOf(family).flopsSeen, shSeat, shPlayerCount);
}

void PokerMemory::Win(F family, short shSeat, short shPlayerCount) {
    CountAround(BlockOf(family).winsWithoutShowdown, shSeat, shPlayerCount);
}

// An event at five players adds one to the cells for 4, 5 and 6 players; at two players only 2 and
// 3 are touched. One hand can thus appear in three cells, so adding up a row does not give the
// number of hands seen.
void PokerMemory::CountAround(uint16_t (&cells)[kMaxSeats][kPlayerCounts], short shSeat, short shPlayerCount) const {
    const bool valid = CheckSeat(shSeat) & CheckPlayerCount(shPlayerCount);
    if (!valid) return;
    // What a seat does at one table size says much about the sizes next to it.
    for (int n = shPlayerCount - 1; n <= shPlayerCount + 1; ++n) {
        if (n < 2 || n > seatsAtTable_) continue;
        uint16_t& cell = cells[shSeat][n - 2];
        // At the limit the cell stays put until halving or a clear brings it down.
        if (cell < kMaxCount) ++cell;
    }
}

void PokerMemory::RecordATexasHoldemShowdownSeen(short shSeat, short shHandStrength, short shPlayerCount) {
    // The class must be checked before it gets to Showdown, which does not check it: ShowdownAt
    // uses it as an array index, and a 0 there would count the showdown without any class.
    if (!CheckHandStrength(shHandStrength)) {
        // Still report a bad seat or count in the same call.
        CheckSeat(shSeat);
        CheckPlayerCount(shPlayerCount);
        return;
    }
    Showdown(F::TexasHoldem, shSeat, shPlayerCount, shHandStrength);
}

void PokerMemory::Showdown(F family, short shSeat, short shPlayerCount, short shHandStrength) {
    const bool valid = CheckSeat(shSeat) & CheckPlayerCount(shPlayerCount);
    if (!valid) return;
    // The count itself first, then the smaller and the larger table; each halves on its own.
    ShowdownAt(family, shSeat, shPlayerCount - 2, shHandStrength);
    // Cell index is player count minus 2, so minus 3 is the next smaller table and minus 1 the
    // next larger. The two guards keep the index inside the sizes this table can have.
    if (shPlayerCount > 2) ShowdownAt(family, shSeat, shPlayerCount - 3, shHandStrength);
    if (shPlayerCount < seatsAtTable_) ShowdownAt(family, shSeat, shPlayerCount - 1, shHandStrength);
}

void PokerMemory::ShowdownAt(F family, int seat, int countIndex, short shHandStrength) {
    Block& block = BlockOf(family);
    const bool tx = family == F::TexasHoldem;
    ++block.showdownsSeen[seat][countIndex];
    if (tx && shHandStrength > 0) ++txShowdownsByHandStrength_[seat][shHandStrength - 1][countIndex];
    // Reaching 80 brings the count straight back to 40, so it rests below 80 between calls and
    // fits its 8-bit cell.
    if (block.showdownsSeen[seat][countIndex] < kShowdownsToHalve) return;
    // Old observations fade: everything known of the seat at this size counts half.
    block.handsSeen[seat][countIndex] /= 2;
    block.flopsSeen[seat][countIndex] /= 2;
    block.winsWithoutShowdown[seat][countIndex] /= 2;
    block.showdownsSeen[seat][countIndex] /= 2;
    if (!tx) return;
    // The class cells must fade with showdownsSeen, because GetTxExpectedUse divides one by the
    // other. Each rounds down on its own, so classes of 27, 27 and 26 become 13 each, 39 against a
    // total of 40.
    for (uint8_t(&byCount)[kPlayerCounts] : txShowdownsByHandStrength_[seat]) byCount[countIndex] /= 2;
}

void PokerMemory::Clear(F family, short shSeat) {
    if (!CheckSeat(shSeat)) return;
    Block& block = BlockOf(family);
    // Covers player counts 2 to N, the only ones the recording methods can have written.
    for (int i = 0; i < seatsAtTable_ - 1; ++i) {
        block.handsSeen[shSeat][i] = 0;
        block.flopsSeen[shSeat][i] = 0;
        block.winsWithoutShowdown[shSeat][i] = 0;
        block.showdownsSeen[shSeat][i] = 0;
        if (family != F::TexasHoldem) continue;
        for (uint8_t(&byCount)[kPlayerCounts] : txShowdownsByHandStrength_[shSeat]) byCount[i] = 0;
    }
}

void PokerMemory::ClearAllStats(short shSeat) {
    // Relies on the family values running from 0 without gaps. Clear checks the seat itself, so a
    // bad one is reported once per family.
    for (int f = 0; f < kPokerMemoryFamilyCount; ++f) Clear(static_cast<F>(f), shSeat);
}

int PokerMemory::GetCount(PokerMemoryFamily family, PokerMemoryCount count, short shSeat, short shPlayerCount) const {
    const int f = static_cast<int>(family);
    // Tested against the full 8 by 7 array, not the current table size; cells beyond a smaller
    // table were never recorded and read as 0.
    if (f < 0 || f >= kPokerMemoryFamilyCount || shSeat < 0 || shSeat >= kMaxSeats || shPlayerCount < 2 ||
        shPlayerCount > kMaxSeats)
        return 0;
    const Block& block = blocks_[f];
    const int n = shPlayerCount - 2;
    switch (count) {
        case PokerMemoryCount::HandsSeen: return block.handsSeen[shSeat][n];
        case PokerMemoryCount::FlopsSeen: return block.flopsSeen[shSeat][n];
        case PokerMemoryCount::WinsWithoutShowdown: return block.winsWithoutShowdown[shSeat][n];
        case PokerMemoryCount::ShowdownsSeen: return block.showdownsSeen[shSeat][n];
    }
    return 0;
}

int PokerMemory::GetTxShowdownsByHandStrength(short shSeat, short shHandStrength, short shPlayerCount) const {
    if (shSeat < 0 || shSeat >= kMaxSeats || shHandStrength < 1 || shHandStrength > kStrengthClasses ||
        shPlayerCount < 2 || shPlayerCount > kMaxSeats)
        return 0;
    return txShowdownsByHandStrength_[shSeat][shHandStrength - 1][shPlayerCount - 2];
}
