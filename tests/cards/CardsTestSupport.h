/*
 * Gives tests a temporary folder that vanishes with its object and a list of the debug lines
 * written while a capture is alive. Both work by scope: the constructor takes the resource and the
 * destructor gives it back, so a test declares one before the calls it watches. A small constant
 * function builds card values with the suit in the high byte.
 */
#pragma once
// Helpers for the tests of this folder: a scratch folder and a capture of
// debug lines.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "platform/base/DebugLog.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cards-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy. If
        // it fails, path_ stays empty and the destructor removes nothing.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path_ = name.data();
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code form reports a failure without throwing from the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(File(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};

class LogCapture {
public:
    LogCapture() {
        SetDebugStringSink([this](const char* text) { lines_.emplace_back(text); });
    }
    // Clears the sink and does not restore an earlier one, so captures must not overlap.
    ~LogCapture() { SetDebugStringSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// A card value from its rank and suit.
constexpr CardValue C(int rank, int suit) { return static_cast<CardValue>((suit << 8) | rank); }
