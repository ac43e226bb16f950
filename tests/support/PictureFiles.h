#pragma once

// The bytes of picture files in the formats' many kinds. A picture is 64 × 64. Its upper rows repeat the
// bytes of `pixel`, and the rest is noise, so that most of the file is pixel data.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// After <cstdio>, which libjpeg's header needs.
#include <jpeglib.h>
#include <png.h>

std::string MakeJPEG(J_COLOR_SPACE colours, const std::vector<uint8_t>& pixel, bool progressive = false);

/// Entry `i` of a palette has the red 255, the green `i` and the blue 0.
std::string MakePNG(int colours, int depth, const std::vector<uint8_t>& pixel,
                    int interlace = PNG_INTERLACE_NONE);

/// A small file of any size, with a bit for each pixel.
std::string MakeBlackPNG(uint32_t width, uint32_t height);
