#pragma once

#include "drawing/EColor.h"
#include "drawing/Image.h"
#include "platform/gdi/Gdi.h"

#include <memory>
#include <string>

// A picture loaded from one of the shipped image files ("data006.dat" ...), which lie in the
// folder of this library. The file's format is detected from its content; transparent parts
// come out over black. A transparent GdiImage is drawn with its EColor as colour key.
//
// When a file cannot be loaded the picture is empty (size 0 x 0, draws nothing) and the user
// is told once per picture with the language text ("ErrorDialogs", "DatNotFound"); when not even
// the language file can be loaded, a fixed message is shown and the process ends with code 1.
//
// Clones share the loaded bitmap; it is freed once, with the last picture that holds it.
class GdiImage : public Image
{
public:
    GdiImage();
    explicit GdiImage(const char* file);
    GdiImage(const char* file, int x, int y);
    GdiImage(const char* file, EColor key);
    GdiImage(const char* file, int x, int y, EColor key);
    ~GdiImage() override;

    GdiImage* Clone() const override;

    gdi::HBITMAP GetBitmapHandle() const;
    EColor GetTransparencyColor() const;
    void SetTransparencyColor(EColor key);

    // The folder pictures (and, when needed, the language file) are read from; empty means
    // the folder of this library. For tools and tests that work on another set of pictures.
    static void SetImageFolder(const std::string& folder);
    static std::string GetImageFolder();

private:
    GdiImage(const GdiImage& other) = default;
    void Load(const char* file);
    static gdi::HBITMAP LoadBitmapHandle(const char* file);

    std::shared_ptr<gdi::Bitmap> bitmap_;
    EColor transparencyColor_ = COLOR_BLACK;
};
