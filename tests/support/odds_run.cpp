/*
 * Reads the program's output through a pipe line by line, sorting comments from tab-separated
 * records, and takes the exit status once the output ends. A bet printed twice stays twice in the
 * list, while the maps keep its last values.
 */
#include "support/odds_run.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

OddsRun RunOddsProgram(const std::string& program, const std::string& arguments) {
    OddsRun run;
    FILE* pipe = popen((program + " " + arguments).c_str(), "r");
    if (!pipe) return run;
    char text[512];
    while (std::fgets(text, sizeof text, pipe)) {
        run.output += text;
        if (text[0] == '#') {
            run.comments += text;
            continue;
        }
        std::istringstream fields(text);
        OddsLine line;
        std::getline(fields, line.bet, '\t');
        std::getline(fields, line.returnText, '\t');
        std::getline(fields, line.errorText, '\t');
        // Reads to the line end, which drops the newline fgets keeps; a fifth field is still
        // attached and is split off below.
        std::getline(fields, line.kind);
        // An optional fifth field follows the kind.
        const size_t tab = line.kind.find('\t');
        if (tab != std::string::npos) {
            line.hitText = line.kind.substr(tab + 1);
            line.kind.erase(tab);
        }
        // Must precede the conversions, since std::stod throws on empty text.
        if (line.bet.empty() || line.returnText.empty() || line.errorText.empty()) continue;
        run.bets[line.bet] = {std::stod(line.returnText), std::stod(line.errorText)};
        run.kinds[line.bet] = line.kind;
        run.returnTexts[line.bet] = line.returnText;
        if (!line.hitText.empty()) run.hits[line.bet] = std::stod(line.hitText);
        run.lines.push_back(line);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
