/*
 * Encodes the fixed price table and adds it to the pack as one named file.
 */
#include "mkresources/shell/RewardsPrices.h"

#include "shell/rewards/RewardsPriceList.h"

void AddRewardsPriceList(Pack& pack) {
    pack.AddNamedFile(kRewardsPriceListFile,
                      EncodePriceList(std::vector<int32_t>(kit::kRewardsPrices.begin(), kit::kRewardsPrices.end())));
}
