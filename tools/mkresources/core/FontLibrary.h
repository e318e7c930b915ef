#pragma once
// The DejaVu faces the generator draws with, opened once from the folder
// given on the command line.

#include <map>
#include <memory>
#include <string>

#include "mkresources/core/TextRaster.h"

class FontLibrary {
public:
    explicit FontLibrary(std::string folder) : folder_(std::move(folder)) {}
    // The face of that file name, opened on first use.
    FontFace& Face(const std::string& file);

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
};
