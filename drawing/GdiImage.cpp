/*
 * Loads shipped pictures as GDI bitmaps from one image folder: the folder set by SetImageFolder,
 * or the library's module path when none is set. Every loading constructor goes through Load. Load
 * asks LoadBitmapHandle for a bitmap; on success it takes ownership in a shared pointer and
 * records the size. On failure the picture stays 0 x 0 and a dialog reports it.
 */
#include "drawing/GdiImage.h"

#include "language/Lexicant.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

#include <cstdlib>

namespace {

// A function-local static is created on first use, whatever the order of static initialisation;
// empty means no override.
std::string& ImageFolderOverride()
{
    static std::string folder;
    return folder;
}

void ReportMissingPicture()
{
    Lexicant* language = Lexicant::GetInstance();
    // The message text comes from the language file, so it is loaded on demand here from the same
    // image folder.
    if (!language->WasLoaded() && !language->LoadLanguageFile(GdiImage::GetImageFolder() + "Language.idm"))
    {
        // Without a language file nothing of the program can be shown in the user's language.
        win::ShowMessageBox("Language file could not be loaded. Please reinstall the Velorin plugin!", "Velorin",
                            win::MB_OK);
        std::exit(1);
    }
    win::ShowMessageBox(Lexicant::GetInstance()->GetText("ErrorDialogs", "DatNotFound"),
                        Lexicant::GetInstance()->GetText("Velorin", "Title"), win::MB_OK);
}

}  // namespace

GdiImage::GdiImage() = default;

GdiImage::GdiImage(const char* file)
{
    Load(file);
}

GdiImage::GdiImage(const char* file, int x, int y) : Image(x, y)
{
    Load(file);
}

GdiImage::GdiImage(const char* file, EColor key) : Image(true), transparencyColor_(key)
{
    Load(file);
}

GdiImage::GdiImage(const char* file, int x, int y, EColor key) : Image(x, y, true), transparencyColor_(key)
{
    Load(file);
}

GdiImage::~GdiImage() = default;

GdiImage* GdiImage::Clone() const
{
    return new GdiImage(*this);
}

gdi::HBITMAP GdiImage::GetBitmapHandle() const
{
    return bitmap_.get();
}

EColor GdiImage::GetTransparencyColor() const
{
    return transparencyColor_;
}

void GdiImage::SetTransparencyColor(EColor key)
{
    transparencyColor_ = key;
}

void GdiImage::SetImageFolder(const std::string& folder)
{
    std::string& stored = ImageFolderOverride();
    stored = folder;
    // The slash lets file names be appended directly: "pics" becomes "pics/". An empty folder
    // stays empty and restores the default.
    if (!stored.empty() && stored.back() != '/')
        stored += '/';
}

std::string GdiImage::GetImageFolder()
{
    const std::string& folder = ImageFolderOverride();
    return folder.empty() ? Util::GetModulePath("Velorin Gui.dll") : folder;
}

void GdiImage::Load(const char* file)
{
    gdi::HBITMAP bitmap = LoadBitmapHandle(file);
    if (bitmap == nullptr)
        return;
    // The deleter runs once, when the last clone sharing bitmap_ is destroyed.
    bitmap_.reset(bitmap, [](gdi::Bitmap* b) { gdi::DeleteObject(b); });
    const gdi::SIZE size = gdi::GetBitmapSize(bitmap);
    width_ = size.cx;
    height_ = size.cy;
}

gdi::HBITMAP GdiImage::LoadBitmapHandle(const char* file)
{
    gdi::HBITMAP bitmap = nullptr;
    // A null or empty name is never passed to the loader, but it still counts as missing and is
    // reported.
    if (file != nullptr && *file != '\0')
        bitmap = gdi::LoadImageFile(GetImageFolder() + file, gdi::Rgb(0, 0, 0));
    if (bitmap == nullptr)
        ReportMissingPicture();
    return bitmap;
}
