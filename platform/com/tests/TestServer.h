#pragma once
// The class served by the test module: a counter object, its interface and its class id,
// plus the event interface its connection point fires.

#include "platform/com/Com.h"

class ITestCounter : public IUnknown {
public:
    // {6B1E0F3C-2A4D-4E51-9C7B-3D2F1A0B9E81}
    static constexpr IID iid = {0x6B1E0F3C, 0x2A4D, 0x4E51, {0x9C, 0x7B, 0x3D, 0x2F, 0x1A, 0x0B, 0x9E, 0x81}};
    virtual LONG Increment() = 0;
    // How many objects of the module are alive.
    virtual LONG LiveObjects() = 0;
};

// {0E3C9A55-71F2-4B8D-A6E0-5C4B3A291D07}
constexpr CLSID CLSID_TestCounter = {0x0E3C9A55, 0x71F2, 0x4B8D, {0xA6, 0xE0, 0x5C, 0x4B, 0x3A, 0x29, 0x1D, 0x07}};
