#pragma once
// A player file's money as a tester reads it after a run: the bank that
// opens the casino block and the money-on-the-table record the next start
// pays in.

#include <cstdint>
#include <string>
#include <vector>

#include "program_support.h"
#include "shell/profile/PlayerFile.h"

struct ProfileMoney {
    int64_t bankCents = 0;
    int64_t stakeCents = 0;
    bool read = false;
};

inline ProfileMoney ReadProfileMoney(const std::string& path) {
    ProfileMoney p;
    const std::string text = ReadTestFile(path);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    if (bytes.size() < kPlayerFileCasinoBlock + 8) return p;
    auto i32 = [&](size_t at) {
        return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                    uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
    };
    p.bankCents = int64_t{i32(kPlayerFileCasinoBlock)} * 100 + i32(kPlayerFileCasinoBlock + 4);
    TableStake stake;
    if (FindTableStake(bytes.data(), bytes.size(), stake)) p.stakeCents = stake.Cents();
    p.read = true;
    return p;
}
