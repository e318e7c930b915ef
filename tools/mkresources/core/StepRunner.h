#pragma once
// Runs the generator's steps, each into a pack of its own, on several worker
// processes, and gathers the parts into one pack in the steps' order. Each
// step runs in a process of its own, forked from a worker that ran none, so
// a step's fonts, caches and library state never reach another step; the
// result is the same bytes whatever the number of workers and the order.

#include <functional>
#include <string>
#include <vector>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

struct Step {
    std::string name;
    std::function<void(Pack&, FontLibrary&)> make;
};

struct StepOptions {
    int jobs = 1;            // worker processes
    bool backwards = false;  // hand out the last step first
    bool timings = false;    // print each step's time on stderr
};

// Adds every step's resources to `pack` in the order of `steps`. Throws when
// a step throws, a worker dies, or two steps make the same resource.
void RunSteps(const std::vector<Step>& steps, const std::string& fontFolder, const StepOptions& options, Pack& pack);

// The processors this process may run on.
int UsableProcessors();

// A step's resources as bytes and back, the way a worker hands them over.
std::vector<uint8_t> SerialisePart(const Pack& part);
// Adds the resources of a serialised part to `pack`; throws on a malformed
// part.
void AddPart(const std::vector<uint8_t>& bytes, Pack& pack);
