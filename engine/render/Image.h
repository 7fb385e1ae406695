#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace kivra {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    float density = 1;  ///< Pixels a point.

    static Image filled(int width, int height, Color color);
    /// Reads a picture through the search paths. Empty, with a log line, when it is missing or broken.
    static Image load(const std::string& file);
    /// False, with a log line, when the file cannot be written.
    bool savePng(const std::string& path) const;

    bool isEmpty() const { return pixels.empty(); }
    /// The bytes from one row to the next.
    int pitch() const { return width * static_cast<int>(sizeof(Color)); }
    Color at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }
};

}  // namespace kivra
