// The dealer file reader: a voice, numbered lines, and one log line for
// each line it skips.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/DealerSpeech.h"

TEST(DealerSpeechFile, ReadsVoiceAndLinesAndSkipsEachBadLineWithOneLogLine) {
    std::istringstream in(
        "# a comment\n"
        "\n"
        "@voice en+m1 46 50 160\n"
        "170000 Place your bets, please.\n"
        "  170001\tBets, please.  \n"
        "170002\n"                      // no text
        "x170003 Bets.\n"               // no number
        "170003Bets.\n"                 // no blank after the number
        "-5 Bets.\n"                    // not a number
        "0 Bets.\n"                     // no sound 0
        "1234567890 Bets.\n"            // too long a number
        "170000 Again.\n"               // given before
        "@voice en+m2 40\n"             // too few fields: the voice stays
        "@noise en+m2 40 40 150\n"      // not a voice line
        "170004 Good luck.\n");
    std::ostringstream log;
    const DealerSpeechFile file = ReadDealerSpeech(in, "t.txt", log);

    EXPECT_EQ(file.voice.name, "en+m1");
    EXPECT_EQ(file.voice.pitch, 46);
    EXPECT_EQ(file.voice.range, 50);
    EXPECT_EQ(file.voice.rate, 160);
    const std::vector<std::pair<int, std::string>> expected = {
        {170000, "Place your bets, please."}, {170001, "Bets, please."}, {170004, "Good luck."}};
    EXPECT_EQ(file.lines, expected);

    // One line per bad line, each naming the file and its line.
    std::vector<std::string> logged;
    std::istringstream lines(log.str());
    for (std::string line; std::getline(lines, line);) logged.push_back(line);
    ASSERT_EQ(logged.size(), 9u) << log.str();
    for (size_t i = 0; i < logged.size(); ++i)
        EXPECT_EQ(logged[i].rfind("t.txt:" + std::to_string(6 + i) + ": ", 0), 0u) << logged[i];
}
