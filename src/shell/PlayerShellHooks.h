#pragma once
// What a Player asks of the product shell: block sizes, per-game defaults
// and the product's choices. The names and meanings are the shell's own, so
// the shell can answer by deriving from this class. Until a shell registers
// itself, players get these defaults: no games, no product block, no
// computer characters.

#include <cstdint>

#include "cards/CharacterIDs.h"

class PlayerShellHooks {
public:
    virtual ~PlayerShellHooks() = default;

    virtual int GetNumberOfGames() { return 0; }
    virtual int GetSizeOfProductSpecificSettings() { return 0; }
    virtual int GetSizeOfGameSettings(int game) { return 1; }
    virtual int GetDefaultPreferredNumPlayers(int game) { return 4; }
    // Writes a game's default options, then its fresh statistics.
    virtual void InitGameSettings(int game, char* block) {}
    // Rewrites the statistics part of a game's block.
    virtual void InitGameStatistics(int game, char* block) {}
    virtual int GetNumAICharacters() { return 0; }
    // Position of a character in the product's list, 0 .. GetNumAICharacters() - 1.
    virtual int CharacterIDToProductIndex(CIDEnum cid) { return 0; }
    // Copies the character's name into `text` (52 bytes); returns `text`.
    virtual char* GetAIName(CIDEnum cid, char* text) {
        if (text) text[0] = '\0';
        return text;
    }
    virtual int GetBackgroundMusicWavNumberFromIndex(int index) { return 0; }
    virtual int GetDefaultCardBackViewNumber() { return 0; }
    virtual int GetDefaultCardFrontViewNumber() { return 0; }
    virtual bool ProductHasBackgroundNoise() { return false; }
    virtual bool ProductHasRewards() { return false; }
    // The engine's current room number, which game -1 stands for.
    virtual int GetCurrentRoomNumber() { return -1; }
};

// The hooks players use when they were given none: the registered shell's,
// else the defaults above.
PlayerShellHooks& ThePlayerShellHooks();
// The shell registers itself on start and unregisters (null) when deleted.
void SetPlayerShellHooks(PlayerShellHooks* hooks);
