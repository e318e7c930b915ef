/*
 * Holds the one shared shellInfo record; resetting assigns a fresh ShellInfo, so start values are
 * kept solely in the struct.
 */
#include "shell/startup/ShellInfo.h"

ShellInfo shellInfo;

void ResetShellInfo() { shellInfo = ShellInfo{}; }
