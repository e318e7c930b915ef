// The question asked before leaving a table in play: laid out in its box,
// no line holds a single word left over from the line above.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino_shell_harness.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/TextFormat.h"
#include "shell/rooms/MessageBox.h"

namespace {

// The lines the box's message is broken into.
std::vector<std::string> LeaveQuestionLines(const std::string& text) {
    std::vector<std::string> lines;
    ShellMessageBox box(true, nullptr);
    // The step has to be set before Show, because it fills the list while the box is up and the
    // list is returned right after. It captures the box and the list by reference.
    SetMessageBoxStep([&] {
        zebText* message = box.GetTextItem(1);
        if (!message) return false;
        const std::string all = message->GetText();
        for (int start = 0; start < static_cast<int>(all.size());) {
            int from = 0, to = 0, width = 0;
            message->GetNextLine(start, &from, &to, &width);
            // A break that gains no ground would repeat the same start for ever, so the walk ends
            // there.
            if (to <= start) break;
            // The offsets are half open: from 10 and to 24 give 14 characters.
            lines.push_back(all.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
            start = to;
        }
        return false;
    });
    // Show is handed a writable, terminated buffer, hence the copy with its own zero at the end.
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    box.Show(GSS("SID_CASINO_LEAVING"), writable.data(), 4, -1);
    // The step refers to locals of this function, so it must be gone before they are.
    SetMessageBoxStep(nullptr);
    return lines;
}

}  // namespace

TEST(LeaveTheTableQuestion, NoLineHoldsALoneWord) {
    CasinoShellHarness h{CasinoHarnessOptions{}};
    const std::string questions[] = {
        FormatString("SID_CASINO_TOURNAMENT_LEAVE_LOSESTAKE_FORMAT", "$25.00", "$1,175.00"),
        FormatString("SID_CASINO_TOURNAMENT_LEAVE_FORMAT", "$1,175.00"),
        FormatString("SID_CASINO_TOURNAMENT_QUIT_LOSESTAKE_FORMAT", "$2,500.00", "$497,500.00"),
        FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", "Slot Machines"),
        FormatString("SID_CASINO_LEAVE_LOSESTAKE_FORMAT", "Fortune Pai Gow Poker", "$1,250.00"),
        FormatString("SID_CASINO_LEAVE_LOSESTAKE_FORMAT", "Craps", "$15.00"),
        FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", "Horse Racing"),
        FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", "Video Blackjack"),
    };
    for (const std::string& question : questions) {
        const std::vector<std::string> lines = LeaveQuestionLines(question);
        // With no lines the loop below would check nothing and pass.
        ASSERT_FALSE(lines.empty()) << question;
        // Taken by copy for trimming: "table? " becomes "table?", which has no space left and
        // fails.
        for (std::string line : lines) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
            // A blank line has no word to be alone.
            if (line.empty()) continue;
            EXPECT_NE(line.find(' '), std::string::npos) << "\"" << line << "\" alone in: " << question;
        }
    }
}
