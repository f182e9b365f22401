// norvane-regsvr: registers or unregisters an in-process server module, as a setup program
// does. Usage: norvane-regsvr [/u] [/s] <module>
//   /u  unregister (DllUnregisterServer) instead of registering (DllRegisterServer)
//   /s  silent: no message on success
// Exit code 0 on success, 1 when the module cannot be loaded, lacks the entry point or
// reports a failure, 2 on a wrong command line.

#include "platform/com/InprocServer.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

namespace {

bool IsOption(const char* argument, const char* name)
{
    return (argument[0] == '/' || argument[0] == '-') && strcasecmp(argument + 1, name) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    bool silent = false;
    std::string module;
    for (int i = 1; i < argc; ++i) {
        if (IsOption(argv[i], "u")) unregister = true;
        else if (IsOption(argv[i], "s")) silent = true;
        else if (module.empty()) module = argv[i];
        else module.clear(), i = argc;  // a second module: wrong command line
    }
    if (module.empty()) {
        std::fprintf(stderr, "usage: norvane-regsvr [/u] [/s] <module>\n");
        return 2;
    }
    // A name without a slash would make dlopen search the library path: load the file given.
    if (module.find('/') == std::string::npos) module = "./" + module;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        std::fprintf(stderr, "norvane-regsvr: cannot load %s: %s\n", module.c_str(), error ? error : "");
        return 1;
    }
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto function = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, entry));
    if (!function) {
        std::fprintf(stderr, "norvane-regsvr: %s has no %s\n", module.c_str(), entry);
        return 1;
    }
    const HRESULT result = function();
    if (FAILED(result)) {
        std::fprintf(stderr, "norvane-regsvr: %s in %s failed (0x%08X)\n", entry, module.c_str(),
                     static_cast<unsigned>(result));
        return 1;
    }
    if (!silent) std::printf("%s in %s succeeded.\n", entry, module.c_str());
    // The module stays loaded until the process ends: its static objects may hold
    // registrations with libraries it shares with us.
    return 0;
}
