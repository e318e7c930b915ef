#pragma once
// The rewards catalogue the pack carries as the shell's price list: what
// each product costs in ZB, product 0 first. Entries past these hold no
// product and cost nothing. The pack's tests read the same table.

#include <array>
#include <cstdint>

#include "mkresources/core/Pack.h"

namespace kit {

inline constexpr std::array<int32_t, 12> kRewardsPrices = {
    250, 400, 500, 750, 1000, 1250, 1500, 2000, 2500, 5000, 7500, 10000,
};

}  // namespace kit

// Writes the price list as the named file the shell opens ("data/rewpl.rdf").
void AddRewardsPriceList(Pack& pack);
