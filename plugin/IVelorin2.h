#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"

// The plug-in's own interface: dual (early-bound, and late-bound through IDispatch), with one
// property, the foreground colour as the text "#RRGGBB" (dispatch id 1).
class IVelorin2 : public IDispatch
{
public:
    // {4174A07A-5BD4-4E9E-88B0-78CE0E48C70C}
    static constexpr IID iid = {0x4174A07A, 0x5BD4, 0x4E9E, {0x88, 0xB0, 0x78, 0xCE, 0x0E, 0x48, 0xC7, 0x0C}};

    // A new BSTR of 7 characters for the caller.
    virtual HRESULT get_foregroundColor(BSTR* color) = 0;
    // "#RRGGBB" (the first character is not examined); E_POINTER for null, E_INVALIDARG for
    // any other length or a character other than a hexadecimal digit.
    virtual HRESULT put_foregroundColor(BSTR color) = 0;
};

constexpr IID IID_IVelorin2 = IVelorin2::iid;
constexpr DISPID DISPID_FOREGROUNDCOLOR = 1;

// {C8C43901-73CA-4F91-B400-6F1D3B780F11}
constexpr CLSID CLSID_Velorin2 = {0xC8C43901, 0x73CA, 0x4F91, {0xB4, 0x00, 0x6F, 0x1D, 0x3B, 0x78, 0x0F, 0x11}};
// {91BDB49F-8017-442E-93BA-15C4D507EABC}, "Velorin2 1.0 Type Library"
constexpr GUID LIBID_VELORIN2Lib = {0x91BDB49F, 0x8017, 0x442E, {0x93, 0xBA, 0x15, 0xC4, 0xD5, 0x07, 0xEA, 0xBC}};
