/*
 * Formats scores with a single thousands comma, as a string or into a caller's buffer.
 */
#include "shell/GameEntry.h"

#include <cstdio>
#include <cstring>

std::string FormatScoreText(int score) {
    char text[32];
    if (score > 999)
        std::snprintf(text, sizeof text, "%d,%03d", score / 1000, score % 1000);
    else
        std::snprintf(text, sizeof text, "%d", score);
    return text;
}

bool FormatScoreString(int score, char* buffer, size_t size) {
    if (!buffer) return false;
    std::string text = FormatScoreText(score);
    // The terminator needs a byte too: "12,345" takes size 7. On refusal the buffer is untouched.
    if (text.size() >= size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}
