#pragma once
// What the shell keeps of start-up and product identity beside the platform's
// system information: the ini switches read by Shell::Init, the transient
// switches flipped at run time, and the product texts that have no field of
// their own in the platform's record.

#include <cstdint>
#include <string>

struct ShellInfo {
    bool introWanted = true;
    bool internetOrCDRoom = true;
    bool specialDebugMode = false;
    bool showAllHands = false;
    bool forceAllHumans = false;
    bool forceAllAIs = false;
    bool noThinkTime = false;
    // The extra shadow figures are offered while this is on.
    bool extraShadows = false;
    // Product texts without a field in the platform's record.
    std::string cdIdentifyingFile;
    std::string windowsHelpFileName;
    std::string macHelpFileName;
    std::string braskMovieFileName;
    std::string ostrelMovieFileName;
    std::string windowsMovieFileName;
    std::string cdName;  // with its "/"
};

extern ShellInfo shellInfo;

// Every field to its start value.
void ResetShellInfo();
