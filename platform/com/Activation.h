#pragma once
// Activation of a registered class by its class id: the module path is read from the
// registry (HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32, default value), the module is
// loaded with dlopen (and kept loaded for the rest of the process), and its DllGetClassObject
// gives the class factory.

#include "platform/com/Unknown.h"

#include <string>

enum : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
};

// The class factory (or another interface of the class object) of a registered class.
// REGDB_E_CLASSNOTREG: no class key or no module path; CO_E_DLLNOTFOUND: the module does not
// load; CO_E_ERRORINDLL: it has no DllGetClassObject; otherwise what the module answers.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** object);

// A new object of a registered class, queried for riid. outer must be null.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);

namespace com {

// The module path registered for a class, or empty.
std::string RegisteredModulePath(REFCLSID clsid);
// The loader's message for the last module that failed to load (for diagnostics).
std::string LastActivationError();

} // namespace com
