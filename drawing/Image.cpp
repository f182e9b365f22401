/*
 * Stores the placement, size and transparency flag of a picture. Width and height stay 0 here;
 * only subclasses that load something set them.
 */
#include "drawing/Image.h"

Image::Image() = default;

Image::Image(bool transparent) : transparent_(transparent) {}

Image::Image(int x, int y) : x_(x), y_(y) {}

Image::Image(int x, int y, bool transparent) : x_(x), y_(y), transparent_(transparent) {}

Image::~Image() = default;

int Image::GetX() const
{
    return x_;
}

int Image::GetY() const
{
    return y_;
}

void Image::SetX(int x)
{
    x_ = x;
}

void Image::SetY(int y)
{
    y_ = y;
}

int Image::GetWidth() const
{
    return width_;
}

int Image::GetHeight() const
{
    return height_;
}

bool Image::IsTransparent() const
{
    return transparent_;
}
