// Image files through gdk-pixbuf, which detects the format from the content.

#include "platform/gdi/GdiObjects.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace gdi {

// Decodes the file with gdk-pixbuf, flattens any alpha over the background colour and passes
// tightly packed RGB rows to CreateBitmapFromRgb. It returns null for an empty path, for an
// unreadable file, or for a format without 8-bit samples and at least three channels.
HBITMAP LoadImageFile(const std::string& path, COLORREF background)
{
    if (path.empty())
        return nullptr;
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (pixbuf == nullptr)
    {
        if (error != nullptr)
            g_error_free(error);
        return nullptr;
    }
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < 3)
    {
        g_object_unref(pixbuf);
        return nullptr;
    }

    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    const int backdrop[3] = {RedOf(background), GreenOf(background), BlueOf(background)};
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y)
    {
        // gdk-pixbuf rows may be padded, so each row starts at y times the row stride, and within
        // a row the pointer steps by the channel count.
        const guchar* in = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, in += channels)
        {
            // The rounded blend is (sample·a + backdrop·(255−a) + 127) / 255. For example, a = 128
            // with a sample of 255 over a black backdrop gives (32640 + 127) / 255 = 128.
            const int a = alpha ? in[3] : 255;
            for (int c = 0; c < 3; ++c)
                *out++ = static_cast<unsigned char>((in[c] * a + backdrop[c] * (255 - a) + 127) / 255);
        }
    }
    g_object_unref(pixbuf);
    return CreateBitmapFromRgb(width, height, rgb.data());
}

}  // namespace gdi
