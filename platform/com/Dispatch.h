#pragma once
// Late-bound access to an object (the dual interfaces' IDispatch half). Only what the player
// and the plug-in use: members are found by name (GetIDsOfNames) and called by dispatch id
// (Invoke) with arguments in a VARIANT array, last argument first. Type information is not
// offered (GetTypeInfoCount gives 0, GetTypeInfo E_NOTIMPL).

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

class ITypeInfo;  // never implemented here; only passed as null

using VARTYPE = std::uint16_t;

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_UNKNOWN = 13,
};

class IDispatch;

// A tagged value. VariantClear frees what it holds (a BSTR, or a reference).
struct VARIANT {
    VARTYPE vt;
    union {
        LONG lVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
    };
};

void VariantInit(VARIANT* value);
HRESULT VariantClear(VARIANT* value);

struct DISPPARAMS {
    VARIANT* rgvarg;            // arguments, last one first
    DISPID* rgdispidNamedArgs;  // DISPID_PROPERTYPUT for a property put
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    HRESULT scode;
};

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;

enum : WORD {
    DISPATCH_METHOD = 0x1,
    DISPATCH_PROPERTYGET = 0x2,
    DISPATCH_PROPERTYPUT = 0x4,
};

class IDispatch : public IUnknown {
public:
    // {00020400-0000-0000-C000-000000000046}
    static constexpr IID iid = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
    // Names are compared without regard to ASCII case; unknown names give DISP_E_UNKNOWNNAME
    // with DISPID_UNKNOWN in their slot.
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* argumentError) = 0;
};

constexpr IID IID_IDispatch = IDispatch::iid;

namespace com {

// One name of an object's dispatch table.
struct DispatchName {
    const char* name;  // ASCII
    DISPID id;
};

// GetIDsOfNames over a fixed table: fills ids (DISPID_UNKNOWN for unknown names) and gives
// S_OK, DISP_E_UNKNOWNNAME or E_POINTER (null names or ids).
HRESULT LookUpDispatchNames(const DispatchName* table, std::size_t tableSize, LPOLESTR* names,
                            UINT count, DISPID* ids);

// The IDispatch half of a dual interface whose members are reached only early-bound: no type
// information, no names, no late calls. Base is the dual interface (deriving from IDispatch).
template <class Base>
class DispatchNotOffered : public Base {
public:
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
        if (ids)
            for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
        return E_NOTIMPL;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

} // namespace com
