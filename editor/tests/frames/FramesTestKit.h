#pragma once
// Chords, reference pictures and decoded frames for the video generator's tests.

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace harmokit {
class ChordClass;
}

namespace frames_testing {

// A copy of the generator's database entry of that name (the caller owns it); fails the
// test when the database lacks it.
harmokit::ChordClass* MakeChord(const std::string& name);

// Packed R, G, B rows of a 320 x 240 picture.
using Picture = std::vector<unsigned char>;

// Every frame of a video, decoded by the ffmpeg program in file order; empty when it fails.
std::vector<Picture> DecodeFrames(const std::string& videoPath);

// Mean absolute difference of the channels of two pictures over the rows [top, bottom).
double MeanDifference(const Picture& a, const Picture& b, int top = 0, int bottom = 240);

// Over the pixels of rows [top, bottom) where a and b clearly differ, how far a picture is
// from each: the mean absolute channel difference to a and to b.
struct Contrast {
    std::size_t pixels = 0;
    double toA = 0.0;
    double toB = 0.0;
};
Contrast Compare(const Picture& picture, const Picture& a, const Picture& b, int top, int bottom);

// The pixels of a bitmap selected in a context or not.
Picture PixelsOf(gdi::HBITMAP bitmap);

}  // namespace frames_testing

// The id of the database's chord of that name.
unsigned MakeChordId(const std::string& name);
