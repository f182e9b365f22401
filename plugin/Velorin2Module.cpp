// The entry points of libvelorin2.so as an in-process server: the class object of CVelorin2,
// the unload test, and registration with the media player.
#include "plugin/Velorin2Module.h"

#include <new>

#include "platform/com/InprocServer.h"
#include "platform/win/Broadcast.h"
#include "plugin/IVelorin2.h"
#include "plugin/Velorin2.h"
#include "plugin/Velorin2Registration.h"

namespace {

// The generic factory converts the new object to IUnknown, which CVelorin2 holds once per
// interface: this one names the branch.
class Velorin2ClassFactory final : public com::ClassFactoryBase
{
public:
    using ClassFactoryBase::ClassFactoryBase;

protected:
    IUnknown* CreateObject() override
    {
        CVelorin2* object = new (std::nothrow) CVelorin2();
        return object != nullptr ? static_cast<IVelorin2*>(object) : nullptr;
    }
};

void AnnounceAddRemove()
{
    // The player reloads its list of visualisations when it hears this.
    win::BroadcastWindowMessage(Velorin2Registration::kAddRemoveMessage);
}

}  // namespace

com::ModuleLock& Velorin2ModuleLock()
{
    static com::ModuleLock lock;
    return lock;
}

const char* Velorin2String(unsigned id)
{
    switch (id) {
    case 100:
        return "Velorin2";
    case 101:
        return "Norvane Velorin 2";
    case 105:
        return "- Velorin recognizes and shows how to play the chords of your favorite songs! "
               "- Velorin reconhece e mostra como tocar os acordes das suas canções favoritas! "
               "- Velorin reconnaît et affiche l'harmonie de vos chansons préférées!";
    default:
        return nullptr;
    }
}

extern "C" {

HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_Velorin2)
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) Velorin2ClassFactory(Velorin2ModuleLock());
    if (factory == nullptr)
        return E_OUTOFMEMORY;
    factory->AddRef();
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

HRESULT DllCanUnloadNow()
{
    return Velorin2ModuleLock().CanUnloadNow();
}

HRESULT DllRegisterServer()
{
    const std::string module = com::ModuleFileName(reinterpret_cast<const void*>(&DllRegisterServer));
    const bool ok = !module.empty() && Velorin2Registration::Register(module);
    AnnounceAddRemove();
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT DllUnregisterServer()
{
    const bool ok = Velorin2Registration::Unregister();
    AnnounceAddRemove();
    return ok ? S_OK : SELFREG_E_CLASS;
}

// The string table, for hosts that show the "res://Velorin2.dll/RT_STRING/#101" texts the
// registration names: UTF-8, null for an id the table does not hold.
const char* NorvaneModuleString(unsigned id)
{
    return Velorin2String(id);
}

}  // extern "C"
