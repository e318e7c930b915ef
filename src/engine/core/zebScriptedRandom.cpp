/*
 * Puts a scripted queue in place of random draws and checks each draw against it. The constructor
 * installs the object over whichever one was active, Expect fills the queue, and Serve takes pairs
 * from its front. Faults then joins the recorded mismatches with the pairs left over.
 */
#include "engine/core/zebScriptedRandom.h"

namespace {
ScriptedRandom* gInstalled = nullptr;
}

ScriptedRandom::ScriptedRandom() : previous_(gInstalled) { gInstalled = this; }

// Scripts may nest, but must end in the reverse order of their creation, or gInstalled could point
// at a destroyed one.
ScriptedRandom::~ScriptedRandom() { gInstalled = previous_; }

ScriptedRandom* ScriptedRandom::Installed() { return gInstalled; }

ScriptedRandom& ScriptedRandom::Expect(int limit, int value) {
    queue_.emplace_back(limit, value);
    return *this;
}

ScriptedRandom& ScriptedRandom::Expect(std::initializer_list<std::pair<int, int>> draws) {
    for (const auto& d : draws) queue_.push_back(d);
    return *this;
}

void ScriptedRandom::Reset() {
    queue_.clear();
    next_ = 0;
    served_ = 0;
    faults_.clear();
}

int ScriptedRandom::Serve(long limit) {
    const int call = ++served_;
    if (next_ >= queue_.size()) {
        faults_.push_back("draw " + std::to_string(call) + ": random(" + std::to_string(limit) +
                          ") called with nothing queued");
        return 0;
    }
    // The pair is used up even when its limit is wrong, so one odd call does not shift the pairs
    // meant for later calls.
    const auto [wanted, value] = queue_[next_++];
    if (wanted != limit) {
        faults_.push_back("draw " + std::to_string(call) + ": random(" + std::to_string(limit) + ") where random(" +
                          std::to_string(wanted) + ") was queued");
        return 0;
    }
    // With limit 6 the values 0 to 5 pass; a limit of 0 or less passes only 0.
    const bool inRange = limit <= 0 ? value == 0 : value >= 0 && value < limit;
    if (!inRange) {
        faults_.push_back("draw " + std::to_string(call) + ": queued value " + std::to_string(value) +
                          " cannot come from random(" + std::to_string(limit) + ")");
        return 0;
    }
    return value;
}

std::vector<std::string> ScriptedRandom::Faults() const {
    std::vector<std::string> out = faults_;
    for (size_t i = next_; i < queue_.size(); ++i)
        out.push_back("random(" + std::to_string(queue_[i].first) + ") = " + std::to_string(queue_[i].second) +
                      " queued but never drawn");
    return out;
}
