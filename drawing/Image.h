#pragma once

// A picture placed in design pixels (the pixels of the background picture it is composed
// on). The buffer that draws it scales every position and size to its drawing rectangle.
class Image
{
public:
    Image();
    explicit Image(bool transparent);
    Image(int x, int y);
    Image(int x, int y, bool transparent);
    virtual ~Image();

    virtual int GetX() const;
    virtual int GetY() const;
    virtual void SetX(int x);
    virtual void SetY(int y);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    // A new picture that belongs to the caller.
    virtual Image* Clone() const = 0;

    bool IsTransparent() const;

protected:
    Image(const Image& other) = default;
    Image& operator=(const Image& other) = default;

    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = false;
};
