/*
 * Opens the help page and, when that fails, tells the player where it lies; help requests are
 * routed to the same function.
 */
#include "shell/HelpPage.h"

#include <string>
#include <sys/stat.h>

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/Paths.h"
#include "platform/base/PlatformLog.h"
#include "shell/ExternalOpener.h"
#include "shell/TextFormat.h"

void ShowHelpPage() {
    const std::string page = std::string(resourcesPath()) + "help.html";
    if (OpenLocalFile(page)) return;
    // OpenLocalFile answers false both for a missing page and for one that nothing opened; only
    // the second gets the box.
    struct stat st;
    // A page that is not there is the install's fault, logged by the opener.
    if (::stat(page.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    PlatformLog("casino: no web browser opened the help page; it is %s", page.c_str());
    ZEBMessageBox(FormatString("SID_SHELL_HELPNOTOPENED_FORMAT", page).c_str(), GSS("SID_GENERIC_HELP"), 0);
}

void RouteHelpTopicsToTheHelpPage() {
    // The topic number is ignored.
    SetHelpTopicHandler([](int) { ShowHelpPage(); });
}
