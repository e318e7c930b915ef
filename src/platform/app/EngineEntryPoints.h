#pragma once
// The engine's input entry points as the platform's event pump reaches
// them. The engine sits above the platform, so whoever links both (the
// program, an engine-level test) installs them; an entry with no installed
// function is dropped.

class VWindow;

struct EngineEntryPoints {
    void (*mouseMove)(int x, int y) = nullptr;
    void (*mouse)(VWindow* window, int x, int y, int button, bool down) = nullptr;
    void (*key)(VWindow* window, char c, bool down, bool up) = nullptr;
    void (*quitRequested)() = nullptr;
    // A quit without the question (a signal): the main loop ends after its pass.
    void (*quitDemanded)() = nullptr;
    void (*menuItemSelection)(int item) = nullptr;
};

void SetEngineEntryPoints(const EngineEntryPoints& entryPoints);
const EngineEntryPoints& GetEngineEntryPoints();
