/*
 * Activates a class in process. CoGetClassObject reads the module path from the registry and loads
 * the module once per path into a process-wide map. It then looks up the module's exported
 * DllGetClassObject and forwards the request to it. CoCreateInstance asks that for an
 * IClassFactory and has the factory make the object. Failures leave a message in one shared
 * string, which LastActivationError returns.
 */
#include "platform/com/Activation.h"

#include "platform/com/InprocServer.h"
#include "platform/win/Registry.h"

#include <dlfcn.h>

#include <map>

namespace {

// Modules stay loaded for the life of the process: objects they made may outlive any
// particular caller, and their singletons are never destroyed.
std::map<std::string, void*>& LoadedModules()
{
    static std::map<std::string, void*> modules;
    return modules;
}

std::string& LastError()
{
    static std::string error;
    return error;
}

void* LoadModule(const std::string& path)
{
    auto& modules = LoadedModules();
    const auto found = modules.find(path);
    // The map is keyed on the path text, so a second activation from the same module reuses its
    // handle.
    if (found != modules.end()) return found->second;
    // RTLD_NOW resolves every symbol now, so a module with a missing symbol fails to load here
    // rather than at a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        LastError() = error ? error : ("cannot load " + path);
        return nullptr;
    }
    modules.emplace(path, handle);
    return handle;
}

} // namespace

namespace com {

std::string RegisteredModulePath(REFCLSID clsid)
{
    const std::string key = "CLSID\\" + GuidToString(clsid) + "\\InprocServer32";
    // A missing value becomes empty, which CoGetClassObject treats as not registered.
    return win::Registry::GetString(win::RegistryRoot::ClassesRoot, key, "").value_or(std::string());
}

std::string LastActivationError() { return LastError(); }

} // namespace com

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    // Only in-process servers exist here; other contexts answer as if the class were unregistered.
    if ((context & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
    const std::string path = com::RegisteredModulePath(clsid);
    if (path.empty()) {
        LastError() = "class " + com::GuidToString(clsid) + " is not registered";
        return REGDB_E_CLASSNOTREG;
    }
    void* module = LoadModule(path);
    if (!module) return CO_E_DLLNOTFOUND;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(module, "DllGetClassObject"));
    if (!getClassObject) {
        LastError() = path + " has no DllGetClassObject";
        return CO_E_ERRORINDLL;
    }
    return getClassObject(clsid, riid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    com::ComPtr<IClassFactory> factory;
    const HRESULT found = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.OutVoid());
    if (FAILED(found)) return found;
    // Guards against a module that reports success but gives no factory.
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(nullptr, riid, object);
}
