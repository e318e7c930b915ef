#pragma once
// A fresh temporary directory for one test. By default the process changes
// into it on construction and back to where it was on destruction, and the
// directory is removed with everything in it (symbolic links are removed,
// never followed).

#include <string>

class TempDir {
public:
    explicit TempDir(bool changeInto = true);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Absolute path of the directory, without a trailing "/".
    const std::string& path() const { return path_; }
    // Absolute path of `relative` inside the directory.
    std::string Path(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
    int previousDir_ = -1;  // descriptor of the folder to return to
};

// Small file helpers for tests; paths as given (relative to the current folder
// or absolute). Writing creates missing parent folders. They fail the current
// test on an I/O error.
void WriteTestFile(const std::string& path, const std::string& content);
std::string ReadTestFile(const std::string& path);
bool TestFileExists(const std::string& path);
