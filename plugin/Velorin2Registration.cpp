/*
 * Writes and removes the registry entries through which the player finds the plug-in. Under the
 * classes root go the class and its in-process server; under the local machine root go the effect
 * key, its class id, and resource-string name and description.
 */
#include "plugin/Velorin2Registration.h"

#include "platform/win/Registry.h"

using win::Registry;
using win::RegistryRoot;

bool Velorin2Registration::Register(const std::string& modulePath)
{
    const std::string serverKey = std::string(kClassKey) + "\\InprocServer32";
    const std::string propertiesKey = std::string(kEffectKey) + "\\Properties";
    bool ok = true;
    // Each call comes before "&& ok", so every entry is still written after a failure, and ok ends
    // false if any one failed.
    ok = Registry::SetString(RegistryRoot::ClassesRoot, kClassKey, "", "Velorin2 Class") && ok;
    ok = Registry::SetString(RegistryRoot::ClassesRoot, kClassKey, "TypeLib", kTypeLibraryId) && ok;
    ok = Registry::SetString(RegistryRoot::ClassesRoot, serverKey, "", modulePath) && ok;
    ok = Registry::SetString(RegistryRoot::ClassesRoot, serverKey, "ThreadingModel", "Apartment") && ok;
    ok = Registry::CreateKey(RegistryRoot::LocalMachine, kEffectKey) && ok;
    ok = Registry::SetString(RegistryRoot::LocalMachine, propertiesKey, "classid", kClassId) && ok;
    ok = Registry::SetString(RegistryRoot::LocalMachine, propertiesKey, "name",
                             "res://Velorin2.dll/RT_STRING/#101") && ok;
    ok = Registry::SetString(RegistryRoot::LocalMachine, propertiesKey, "description",
                             "res://Velorin2.dll/RT_STRING/#105") && ok;
    return ok;
}

bool Velorin2Registration::Unregister()
{
    // A key that is already gone counts as removed.
    Registry::DeleteKey(RegistryRoot::ClassesRoot, kClassKey);
    Registry::DeleteKey(RegistryRoot::LocalMachine, kEffectKey);
    // Success is judged by both keys being gone afterwards, not by the results of the deletes.
    return !Registry::KeyExists(RegistryRoot::ClassesRoot, kClassKey) &&
           !Registry::KeyExists(RegistryRoot::LocalMachine, kEffectKey);
}
