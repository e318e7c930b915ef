/*
 * Draws through random() for limits of 0 and up; negative ones answer 0 and are counted per call
 * site.
 */
#include "poker/ai/core/PokerAIRandom.h"

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr uint64_t kReportEvery = 1000;
}

int PokerAIRandom(int limit, PokerAIRandomSite& site) {
    if (limit >= 0) return random(limit);
    if (site.negativeLimits++ % kReportEvery == 0) OSAssert_("limit >= 0", site.file, site.line);
    return 0;
}
