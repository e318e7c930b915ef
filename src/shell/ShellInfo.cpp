#include "shell/ShellInfo.h"

ShellInfo shellInfo;

void ResetShellInfo() { shellInfo = ShellInfo{}; }
