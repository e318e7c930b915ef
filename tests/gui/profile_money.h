#pragma once
// A player file's money as a tester reads it after a run: the bank that
// opens the casino block and the money-on-the-table record the next start
// pays in.

#include <cstdint>
#include <string>

#include "program_support.h"

struct ProfileMoney {
    int64_t bankCents = 0;
    int64_t stakeCents = 0;
    bool read = false;
};

inline ProfileMoney ReadProfileBankAndStake(const std::string& path) {
    const ProfileMoneyCents money = ReadProfileMoney(path);
    ProfileMoney p;
    if (money.bank < 0) return p;
    p.bankCents = money.bank;
    p.stakeCents = money.onTable;
    p.read = true;
    return p;
}
