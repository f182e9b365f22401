// Draws every registered picture into the output folder as PNG data under its "dataNNN.dat"
// name. Usage: velorin-pictures <output folder> [--list]
// Exit code 0 when all pictures were written; 1 on a bad command line, a file name claimed by
// two families, or a picture that could not be drawn or written.

#include "data/pictures/PictureFamily.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <set>

namespace {

bool DrawPicture(const PictureSpec& picture, const std::string& path)
{
    gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
    gdi::UniqueBitmap bitmap(gdi::CreateBitmap(picture.width, picture.height));
    if (!dc || !bitmap)
        return false;
    gdi::ScopedSelect<gdi::HBITMAP> select(dc.get(), bitmap.get());
    {
        gdi::Painter painter(dc.get());
        if (!painter.IsValid())
            return false;
        picture.draw(dc.get(), painter);
    }
    return gdi::SavePng(bitmap.get(), path);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string usage = std::string("usage: ") + argv[0] + " <output folder> [--list]\n";
    if (argc < 2 || argv[1][0] == '-')
    {
        const bool help = argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        (help ? std::cout : std::cerr) << usage;
        return help ? 0 : 1;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const bool listOnly = argc > 2 && std::strcmp(argv[2], "--list") == 0;

    // Families register in link order; sort them so the output does not depend on it.
    std::vector<std::pair<std::string, PictureFamily>> families = RegisteredPictureFamilies();
    std::sort(families.begin(), families.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::set<std::string> written;
    int failures = 0;
    for (const auto& [name, family] : families)
    {
        for (const PictureSpec& picture : family())
        {
            if (!written.insert(picture.file).second)
            {
                std::cerr << "picture " << picture.file << " of family " << name << " is drawn by another family\n";
                ++failures;
                continue;
            }
            if (listOnly)
            {
                std::cout << picture.file << ' ' << picture.width << 'x' << picture.height << ' ' << name << '\n';
                continue;
            }
            if (!DrawPicture(picture, folder + picture.file))
            {
                std::cerr << "could not write " << folder << picture.file << '\n';
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
