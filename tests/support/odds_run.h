#pragma once
// Runs the odds program and reads its lines back: `bet<TAB>return<TAB>
// standard error<TAB>kind`, optionally `<TAB>hit frequency` (percent), with
// `#` comment lines kept apart.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct OddsLine {
    std::string bet, returnText, errorText, kind;
    std::string hitText;  // empty when the line has no fifth field
};

struct OddsRun {
    std::vector<OddsLine> lines;                              // in the printed order
    std::map<std::string, std::pair<double, double>> bets;  // return, standard error
    std::map<std::string, std::string> kinds, returnTexts;
    std::map<std::string, double> hits;  // bets whose line has a fifth field
    std::string comments, output;
    int status = -1;  // the exit status, -1 when it did not exit
};

// `program arguments`, run through the shell (arguments may redirect).
OddsRun RunOddsProgram(const std::string& program, const std::string& arguments);
