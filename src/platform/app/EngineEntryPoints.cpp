/*
 * Holds one process-wide copy of the entry points, null until set.
 */
#include "platform/app/EngineEntryPoints.h"

namespace {
EngineEntryPoints installed;
}

void SetEngineEntryPoints(const EngineEntryPoints& entryPoints) { installed = entryPoints; }

const EngineEntryPoints& GetEngineEntryPoints() { return installed; }
