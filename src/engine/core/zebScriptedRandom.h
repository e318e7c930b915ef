#pragma once
// Test hook for random(): while a ScriptedRandom lives, every random(limit)
// call is served the next queued (limit, value) pair instead of a draw. A
// call with another limit, a call past the end of the queue and a value
// outside 0 .. limit - 1 are recorded as faults (the call then answers 0);
// Faults() also names the pairs still queued, so a test that checks it at
// its end fails on extra, missing or misordered draws.

#include <string>
#include <utility>
#include <vector>

class ScriptedRandom {
public:
    ScriptedRandom();
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // Queues one draw: the call must ask for `limit` and gets `value`.
    ScriptedRandom& Expect(int limit, int value);
    ScriptedRandom& Expect(std::initializer_list<std::pair<int, int>> draws);

    // Faults seen so far, then one line per pair still queued.
    std::vector<std::string> Faults() const;
    int Served() const { return served_; }
    void Reset();

    // The hook random() consults: the installed script, or null.
    static ScriptedRandom* Installed();
    int Serve(long limit);

private:
    std::vector<std::pair<int, int>> queue_;
    size_t next_ = 0;
    int served_ = 0;
    std::vector<std::string> faults_;
    ScriptedRandom* previous_ = nullptr;
};
