/*
 * Writes and removes the CLSID registry entries of an in-process server, and finds the file path
 * of a loaded module. RegisterInprocServer writes the class key first, then its InprocServer32
 * subkey. It stops at the first write that fails.
 */
#include "platform/com/InprocServer.h"

#include "platform/win/Registry.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>

namespace com {

namespace {

std::string ClassKey(REFCLSID clsid) { return "CLSID\\" + GuidToString(clsid); }

} // namespace

std::string ModuleFileName(const void* addressInModule)
{
    Dl_info info{};
    // dladdr returns 0 when the address lies in no loaded object, and the result is then empty.
    if (!addressInModule || dladdr(addressInModule, &info) == 0 || !info.dli_fname) return std::string();
    char resolved[PATH_MAX];
    // realpath gives an absolute path with links resolved; if it fails, the name the loader
    // reported is returned as it is.
    if (realpath(info.dli_fname, resolved)) return resolved;
    return info.dli_fname;
}

HRESULT RegisterInprocServer(const InprocServerRegistration& r)
{
    using win::Registry;
    using win::RegistryRoot;
    const std::string key = ClassKey(r.clsid);
    const std::string server = key + "\\InprocServer32";
    bool ok = Registry::SetString(RegistryRoot::ClassesRoot, key, "", r.description);
    // TypeLib is written only when a type library is given.
    if (ok && !r.typeLibrary.empty()) ok = Registry::SetString(RegistryRoot::ClassesRoot, key, "TypeLib", r.typeLibrary);
    if (ok) ok = Registry::SetString(RegistryRoot::ClassesRoot, server, "", r.modulePath);
    if (ok) ok = Registry::SetString(RegistryRoot::ClassesRoot, server, "ThreadingModel", r.threadingModel);
    // Values written before a failed write stay in the registry.
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterInprocServer(REFCLSID clsid)
{
    using win::Registry;
    using win::RegistryRoot;
    const std::string key = ClassKey(clsid);
    // A missing key counts as success, so unregistering twice gives S_OK.
    if (!Registry::KeyExists(RegistryRoot::ClassesRoot, key)) return S_OK;
    return Registry::DeleteKey(RegistryRoot::ClassesRoot, key) ? S_OK : SELFREG_E_CLASS;
}

} // namespace com
