#include "casino/dialogs/CreditsShortText.h"

#include "shell/TextFormat.h"

namespace {

std::string MoneyText(Money m) {
    char text[32];
    MoneyToString(m, text, true, true, false);
    return text;
}

// A count of credits in groups of three, as the money reads.
std::string CountText(int64_t n) {
    char text[32];
    MoneyToString(MoneyFromCents(n * 100), text, false, false, false);
    return text;
}

}  // namespace

std::string CreditsShortText(int64_t asked, int64_t inserted, Money bankBefore, int centsPerCredit) {
    if (inserted >= asked || centsPerCredit <= 0) return std::string();
    const int64_t affordable = bankBefore.Cents() / centsPerCredit;
    const Money credit = MoneyFromCents(centsPerCredit);
    if (inserted >= affordable) {
        // The bank held no more.
        if (inserted <= 0)
            return FormatString("SID_CASINO_CREDITS_NONE_BANK_FORMAT", MoneyText(bankBefore), MoneyText(credit));
        return FormatString("SID_CASINO_CREDITS_SOME_BANK_FORMAT", MoneyText(bankBefore), CountText(inserted),
                            CountText(asked), MoneyText(MoneyFromCents(inserted * centsPerCredit)));
    }
    if (inserted <= 0) return FormatString("SID_CASINO_CREDITS_NONE_METER_FORMAT", CountText(asked));
    return FormatString("SID_CASINO_CREDITS_SOME_METER_FORMAT", CountText(inserted), CountText(asked));
}
