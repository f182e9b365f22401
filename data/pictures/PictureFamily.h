#pragma once

// The picture generator's registry. Each family of pictures lives in its own source file of
// this folder and registers itself from a static initialiser:
//
//   static const bool registered = RegisterPictureFamily("keyboards", &KeyboardPictures);
//
// The generator program writes every picture of every family into the output folder, so a
// new family needs no change to any other file.

#include "platform/gdi/Gdi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One picture: its file name ("data006.dat"), its size, and how to draw it. The drawing
// function gets a context holding a black bitmap of that size, and a painter on it.
struct PictureSpec
{
    std::string file;
    int width = 0;
    int height = 0;
    std::function<void(gdi::HDC dc, gdi::Painter& painter)> draw;
};

using PictureFamily = std::function<std::vector<PictureSpec>()>;

bool RegisterPictureFamily(const std::string& name, PictureFamily family);
const std::vector<std::pair<std::string, PictureFamily>>& RegisteredPictureFamilies();
