/*
 * Unpacks category, strength and kickers from a hand value and compares two values. Each getter
 * first checks that the value is set, which the byte alone tells, as kickers of 0 are legal; the
 * comparisons check both sides. The header's remaining comparison operators are built on the three
 * here.
 */
#include "poker/PokerHandValue.h"

#include "poker/PokerAssert.h"

void PokerHandValue::CheckSet() const { PokerCheck(ucCategoryAndStrength != 0u, "ucCategoryAndStrength != 0u"); }

void PokerHandValue::CheckOtherSet(const PokerHandValue& phRHS) {
    PokerCheck(phRHS.ucCategoryAndStrength != 0u, "phRHS.ucCategoryAndStrength != 0u");
}

PokerHandValueCategory PokerHandValue::GetCategory() const {
    CheckSet();
    // The nibble stays in place so that the result matches the header's constants. Byte 0xCE gives
    // 0xC0, so a royal flush reads as StraightFlush, never as RoyalFlush.
    return PokerHandValueCategory{static_cast<uint8_t>(ucCategoryAndStrength & 0xF0u)};
}

PokerCardValue PokerHandValue::GetStrength() const {
    CheckSet();
    return PokerCardValue{static_cast<uint8_t>(ucCategoryAndStrength & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker1() const {
    CheckSet();
    return PokerCardValue{static_cast<uint8_t>((usKickers >> 12) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker2() const {
    CheckSet();
    return PokerCardValue{static_cast<uint8_t>((usKickers >> 8) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker3() const {
    CheckSet();
    return PokerCardValue{static_cast<uint8_t>((usKickers >> 4) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker4() const {
    CheckSet();
    return PokerCardValue{static_cast<uint8_t>(usKickers & 0x0Fu)};
}

bool PokerHandValue::operator==(const PokerHandValue& phRHS) const {
    CheckSet();
    CheckOtherSet(phRHS);
    return ucCategoryAndStrength == phRHS.ucCategoryAndStrength && usKickers == phRHS.usKickers;
}

bool PokerHandValue::operator>(const PokerHandValue& phRHS) const {
    CheckSet();
    CheckOtherSet(phRHS);
    // Kickers count only on equal bytes: 0x2D beats 0x2C whatever the kickers.
    return ucCategoryAndStrength > phRHS.ucCategoryAndStrength ||
           (ucCategoryAndStrength == phRHS.ucCategoryAndStrength && usKickers > phRHS.usKickers);
}

bool PokerHandValue::operator>=(const PokerHandValue& phRHS) const { return *this == phRHS || *this > phRHS; }
