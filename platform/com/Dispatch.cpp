/*
 * Sets up and clears VARIANT values, and looks up dispatch ids by name in a fixed table for
 * GetIDsOfNames. VariantClear frees what the tag says the union holds, then resets the value
 * through VariantInit. LookUpDispatchNames matches each wide name against the table's ASCII names
 * without regard to case.
 */
#include "platform/com/Dispatch.h"

#include <cctype>

void VariantInit(VARIANT* value)
{
    if (!value) return;
    value->vt = VT_EMPTY;
    // The double is at least as wide as every other union member, so zeroing it also zeroes any
    // pointer or integer read later.
    value->dblVal = 0.0;
}

HRESULT VariantClear(VARIANT* value)
{
    if (!value) return E_POINTER;
    switch (value->vt) {
    case VT_BSTR:
        SysFreeString(value->bstrVal);
        break;
    case VT_UNKNOWN:
        if (value->punkVal) value->punkVal->Release();
        break;
    case VT_DISPATCH:
        if (value->pdispVal) value->pdispVal->Release();
        break;
    default:
        break;
    }
    // After clearing, the value is VT_EMPTY, so clearing it a second time frees nothing twice.
    VariantInit(value);
    return S_OK;
}

namespace com {

namespace {

bool SameNameIgnoringCase(const OLECHAR* wide, const char* ascii)
{
    std::size_t i = 0;
    for (; wide[i] != 0 && ascii[i] != 0; ++i) {
        // A non-ASCII wide character never matches, because the table names are ASCII.
        if (wide[i] > 0x7F) return false;
        if (std::tolower(static_cast<unsigned char>(wide[i])) != std::tolower(static_cast<unsigned char>(ascii[i])))
            return false;
    }
    // Both strings must end together: "Play" against "PlayAll" stops at index 4 with 0 against
    // 'A', and gives false.
    return wide[i] == 0 && ascii[i] == 0;
}

} // namespace

HRESULT LookUpDispatchNames(const DispatchName* table, std::size_t tableSize, LPOLESTR* names,
                            UINT count, DISPID* ids)
{
    if (!names || !ids) return E_POINTER;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        // A null name keeps DISPID_UNKNOWN in its slot, and the loop goes on with the other names.
        ids[i] = DISPID_UNKNOWN;
        for (std::size_t k = 0; names[i] && k < tableSize; ++k) {
            if (SameNameIgnoringCase(names[i], table[k].name)) {
                ids[i] = table[k].id;
                break;
            }
        }
        // One unknown name makes the whole result DISP_E_UNKNOWNNAME, but the ids that were found
        // stay in their slots.
        if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

} // namespace com
