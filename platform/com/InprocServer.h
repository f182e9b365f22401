#pragma once
// An in-process server: a shared module (loaded with dlopen) that serves classes. Each module
// defines these four extern "C" functions itself, with exactly these names and types; the
// activation code and norvane-regsvr find them with dlsym.
//
// Order of calls a module sees:
//   1. dlopen (static constructors run; no registry work there);
//   2. DllRegisterServer / DllUnregisterServer, when a setup program (norvane-regsvr) asks;
//   3. DllGetClassObject(clsid, IID_IClassFactory, ...), then CreateInstance on the factory,
//      when a program activates one of its classes (CoCreateInstance);
//   4. DllCanUnloadNow; S_OK lets the host unload it (the hosts of this system keep modules
//      loaded for the life of the process, so unloading never happens while anything runs).
//
// The helpers below write and remove the class key under HKEY_CLASSES_ROOT that activation
// reads:  CLSID\{clsid}            default = description, ["TypeLib" = {typelib}]
//         CLSID\{clsid}\InprocServer32   default = full module path, "ThreadingModel" = model

#include "platform/com/Guid.h"

#include <string>

extern "C" {
HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object);
HRESULT DllCanUnloadNow();
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();
}

using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();

namespace com {

// The full path of the module (shared library or program) that contains the given address;
// pass the address of any function of the module. Empty when it cannot be told.
std::string ModuleFileName(const void* addressInModule);

struct InprocServerRegistration {
    CLSID clsid;
    std::string description;     // default value of the class key
    std::string modulePath;      // full path, default value of InprocServer32
    std::string threadingModel;  // "Apartment" for objects called on one thread
    std::string typeLibrary;     // "{...}" written as "TypeLib", or empty for none
};

// Writes the class key and its InprocServer32 subkey. S_OK, or SELFREG_E_CLASS when the
// registry cannot be written.
HRESULT RegisterInprocServer(const InprocServerRegistration& registration);
// Removes CLSID\{clsid} with everything below it; the CLSID key itself stays. S_OK also when
// the key was not there; SELFREG_E_CLASS when it cannot be removed.
HRESULT UnregisterInprocServer(REFCLSID clsid);

} // namespace com
