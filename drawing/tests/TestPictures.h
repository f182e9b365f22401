#pragma once

// Small pictures written by the tests themselves into a fresh folder, which GdiImage then reads
// from (GdiImage::SetImageFolder).

#include "drawing/GdiImage.h"
#include "platform/gdi/Gdi.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

class TestPictureFolder
{
public:
    TestPictureFolder()
    {
        char pattern[] = "/tmp/velorin-gui-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        folder_ = made != nullptr ? std::string(made) + "/" : std::string("/tmp/");
        GdiImage::SetImageFolder(folder_);
    }
    ~TestPictureFolder()
    {
        GdiImage::SetImageFolder("");
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    TestPictureFolder(const TestPictureFolder&) = delete;
    TestPictureFolder& operator=(const TestPictureFolder&) = delete;

    const std::string& Path() const { return folder_; }

    // A picture of one colour, with an optional block of a second colour.
    void WritePicture(const std::string& name, int width, int height, gdi::COLORREF fill,
                      gdi::RECT block = gdi::RECT{}, gdi::COLORREF blockColor = 0) const
    {
        gdi::UniqueDC dc(gdi::CreateCompatibleDC(nullptr));
        gdi::UniqueBitmap bitmap(gdi::CreateBitmap(width, height));
        gdi::ScopedSelect<gdi::HBITMAP> select(dc.get(), bitmap.get());
        gdi::FillRect(dc.get(), gdi::RECT{0, 0, width, height}, fill);
        gdi::FillRect(dc.get(), block, blockColor);
        gdi::SavePng(bitmap.get(), folder_ + name);
    }

    void WriteFile(const std::string& name, const std::string& content) const
    {
        std::ofstream out(folder_ + name, std::ios::binary);
        out << content;
    }

private:
    std::string folder_;
};

// A memory context with a bitmap of its own, filled with one colour.
struct TestCanvas
{
    TestCanvas(int width, int height, gdi::COLORREF fill)
        : dc(gdi::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateBitmap(width, height))
    {
        gdi::SelectObject(dc.get(), bitmap.get());
        gdi::FillRect(dc.get(), gdi::RECT{0, 0, width, height}, fill);
    }
    gdi::COLORREF Pixel(int x, int y) const { return gdi::GetPixel(dc.get(), x, y); }

    gdi::UniqueDC dc;
    gdi::UniqueBitmap bitmap;
};
