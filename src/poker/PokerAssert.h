#pragma once
// The poker code checks each precondition and carries on. Its reports name
// the condition in the words of the original source fields, so that a log of
// one table reads the same whatever code path produced it.

#include "platform/base/DebugLog.h"

// Evaluates to `cond`; logs `text` as an assertion when it is false.
#define PokerCheck(cond, text) ((cond) ? true : (OSAssert_((text), __FILE__, __LINE__), false))
