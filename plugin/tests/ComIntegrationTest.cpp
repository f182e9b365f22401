// The plug-in as a component: its registration keys, activation through the registry, the
// dual interface's colour property and the effect interface the player calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/InprocServer.h"
#include "platform/player/Player.h"
#include "platform/win/Broadcast.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Registry.h"
#include "plugin/IVelorin2.h"
#include "plugin/PluginController.h"
#include "plugin/Velorin2.h"
#include "plugin/Velorin2Module.h"
#include "plugin/Velorin2Registration.h"
#include "plugin/tests/IntegrationSupport.h"

using win::Registry;
using win::RegistryRoot;
using namespace testing_support;

namespace {

// The same paths as Velorin2Registration, written out so the test checks the literal keys rather
// than the constants.
const char* const kClassKey = "CLSID\\{C8C43901-73CA-4F91-B400-6F1D3B780F11}";
const char* const kEffectKey = "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\Velorin2";

// Every name is lower-cased before sorting, so comparisons ignore case and enumeration order.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    for (std::string& name : names)
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    std::sort(names.begin(), names.end());
    return names;
}

class ComTest : public ::testing::Test
{
protected:
    // The registry is redirected through the environment into this test's scratch folder. The
    // listener records every broadcast message.
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        setenv("NORVANE_REGISTRY_DIR", folder.File("registry").c_str(), 1);
        listener = win::AddBroadcastListener([this](const std::string& message) { broadcasts.push_back(message); });
    }
    // Removing the listener stops later broadcasts from reaching this fixture's vector after it is
    // gone.
    void TearDown() override { win::RemoveBroadcastListener(listener); }

    ScratchFolder folder;
    // Records the message boxes shown. Tests read Calls and can queue answers with AnswerNext.
    win::MessageBoxRecorder boxes;
    std::vector<std::string> broadcasts;
    int listener = 0;
};

// A plug-in object made through the module's class factory, released at the end.
class EffectTest : public ComTest
{
protected:
    // The object comes straight from DllGetClassObject, so no registration is needed. A missing
    // colour interface stops the test in SetUp.
    void SetUp() override
    {
        ComTest::SetUp();
        com::ComPtr<IClassFactory> factory;
        ASSERT_EQ(DllGetClassObject(CLSID_Velorin2, IID_IClassFactory, factory.OutVoid()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IWMPEffects2, effects.OutVoid()), S_OK);
        colour = effects.As<IVelorin2>();
        ASSERT_TRUE(colour);
    }

    com::ComPtr<IWMPEffects2> effects;
    com::ComPtr<IVelorin2> colour;
};

}  // namespace

// Every subkey and value list is compared as a whole set, so any extra key or value written by
// registration fails the test.
TEST_F(ComTest, RegistrationWritesExactlyTheScriptsKeysAndAnnouncesIt)
{
    ASSERT_EQ(DllRegisterServer(), S_OK);

    const std::string module = Registry::GetString(RegistryRoot::ClassesRoot,
                                                   std::string(kClassKey) + "\\InprocServer32", "").value_or("");
    // Without a '/', rfind gives npos, npos + 1 wraps to 0, and the whole string is compared.
    EXPECT_EQ(module.substr(module.rfind('/') + 1), "libvelorin2.so");
    EXPECT_EQ(module.front(), '/');
    // CLSID holds exactly one subkey, so registration adds no other class.
    EXPECT_EQ(Sorted(Registry::GetSubKeyNames(RegistryRoot::ClassesRoot, "CLSID")),
              Sorted({"{C8C43901-73CA-4F91-B400-6F1D3B780F11}"}));
    EXPECT_EQ(Sorted(Registry::GetValueNames(RegistryRoot::ClassesRoot, kClassKey)), Sorted({"", "TypeLib"}));
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, kClassKey, ""), "Velorin2 Class");
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, kClassKey, "TypeLib"),
              "{91BDB49F-8017-442E-93BA-15C4D507EABC}");
    EXPECT_EQ(Sorted(Registry::GetSubKeyNames(RegistryRoot::ClassesRoot, kClassKey)), Sorted({"InprocServer32"}));
    EXPECT_EQ(Sorted(Registry::GetValueNames(RegistryRoot::ClassesRoot, std::string(kClassKey) + "\\InprocServer32")),
              Sorted({"", "ThreadingModel"}));
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, std::string(kClassKey) + "\\InprocServer32",
                                  "ThreadingModel"),
              "Apartment");

    // The effect key carries no values of its own; everything the player reads sits under
    // Properties.
    EXPECT_TRUE(Registry::GetValueNames(RegistryRoot::LocalMachine, kEffectKey).empty());
    EXPECT_EQ(Sorted(Registry::GetSubKeyNames(RegistryRoot::LocalMachine, kEffectKey)), Sorted({"Properties"}));
    const std::string properties = std::string(kEffectKey) + "\\Properties";
    EXPECT_EQ(Sorted(Registry::GetValueNames(RegistryRoot::LocalMachine, properties)),
              Sorted({"classid", "name", "description"}));
    EXPECT_EQ(Registry::GetString(RegistryRoot::LocalMachine, properties, "classid"),
              "{C8C43901-73CA-4F91-B400-6F1D3B780F11}");
    EXPECT_EQ(Registry::GetString(RegistryRoot::LocalMachine, properties, "name"), "res://Velorin2.dll/RT_STRING/#101");
    EXPECT_EQ(Registry::GetString(RegistryRoot::LocalMachine, properties, "description"),
              "res://Velorin2.dll/RT_STRING/#105");

    // Registration announces itself with exactly one broadcast of the add/remove message.
    EXPECT_EQ(broadcasts, std::vector<std::string>({"WMPlayer_PluginAddRemove"}));
}

// The other class and the other effect are made before registration. This shows that
// unregistration deletes only the plug-in's two subtrees and leaves their common parents in place.
TEST_F(ComTest, UnregistrationRemovesExactlyThePlugInsKeys)
{
    // Neighbours that belong to others, and the common keys above ours.
    Registry::SetString(RegistryRoot::ClassesRoot, "CLSID\\{11111111-2222-3333-4444-555555555555}", "", "Other");
    Registry::CreateKey(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\Other");
    ASSERT_EQ(DllRegisterServer(), S_OK);

    EXPECT_EQ(DllUnregisterServer(), S_OK);

    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, kClassKey));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::LocalMachine, kEffectKey));
    EXPECT_TRUE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID\\{11111111-2222-3333-4444-555555555555}"));
    EXPECT_TRUE(Registry::KeyExists(RegistryRoot::LocalMachine,
                                    "SOFTWARE\\Microsoft\\MediaPlayer\\Objects\\Effects\\Other"));
    // One broadcast comes from registration and one from unregistration.
    EXPECT_EQ(broadcasts.size(), 2u);
    // A second unregistration finds nothing left and still succeeds.
    EXPECT_EQ(DllUnregisterServer(), S_OK);
}

// Activation reads the class key written by DllRegisterServer. DllCanUnloadNow answers S_FALSE
// while the object lives and S_OK once the last reference is released.
TEST_F(ComTest, ActivationThroughTheRegistryGivesTheEffect)
{
    ASSERT_EQ(DllRegisterServer(), S_OK);
    com::ComPtr<IWMPEffects2> effects;
    ASSERT_EQ(CoCreateInstance(CLSID_Velorin2, nullptr, CLSCTX_INPROC_SERVER, IID_IWMPEffects2, effects.OutVoid()),
              S_OK);
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects.As<IWMPEvents>());
    EXPECT_TRUE(effects.As<IVelorin2>());
    EXPECT_TRUE(effects.As<IDispatch>());
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    effects.Reset();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

// This test registers nothing, so activation finds no class key.
TEST_F(ComTest, UnregisteredClassIsNotActivated)
{
    com::ComPtr<IWMPEffects2> effects;
    EXPECT_EQ(CoCreateInstance(CLSID_Velorin2, nullptr, CLSCTX_INPROC_SERVER, IID_IWMPEffects2, effects.OutVoid()),
              REGDB_E_CLASSNOTREG);
}

// The colour reads back as upper-case hex. A null out-pointer is rejected with E_POINTER.
TEST_F(EffectTest, ForegroundColourStartsRed)
{
    com::Bstr text;
    ASSERT_EQ(colour->get_foregroundColor(text.Out()), S_OK);
    EXPECT_EQ(text.Utf8(), "#FF0000");
    EXPECT_EQ(colour->get_foregroundColor(nullptr), E_POINTER);
}

namespace {

// One put of the colour property: input text, expected result and the value read afterwards.
struct ColourCase
{
    const char* text;  // null for a null BSTR
    HRESULT result;
    const char* readBack;  // after the put
};

// Only 7-character input is accepted, with six hex digits of either case after the first
// character. Accepted values are stored upper-cased. Any rejection leaves the colour as it was,
// which is red here.
const ColourCase kColourCases[] = {
    {"#00ff80", S_OK, "#00FF80"},
    {"X00ff80", S_OK, "#00FF80"},  // the first character is not examined
    {"#ABCDEF", S_OK, "#ABCDEF"},
    {"#00ff8", E_INVALIDARG, "#FF0000"},
    {"#00ff800", E_INVALIDARG, "#FF0000"},
    {"#00gf80", E_INVALIDARG, "#FF0000"},
    {"#00Gf80", E_INVALIDARG, "#FF0000"},
    {"", E_INVALIDARG, "#FF0000"},
    {nullptr, E_POINTER, "#FF0000"},
};

}  // namespace

// Each case starts from red, so the read-back shows whether a failed put changed anything.
// SCOPED_TRACE names the case in failure output.
TEST_F(EffectTest, ForegroundColourPutCases)
{
    for (const ColourCase& c : kColourCases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        colour->put_foregroundColor(com::Bstr("#FF0000").Get());
        com::Bstr text;
        if (c.text != nullptr)
            text = com::Bstr(std::string(c.text));
        EXPECT_EQ(colour->put_foregroundColor(text.Get()), c.result);
        com::Bstr readBack;
        ASSERT_EQ(colour->get_foregroundColor(readBack.Out()), S_OK);
        EXPECT_EQ(readBack.Utf8(), c.readBack);
    }
}

// The name is looked up in upper case and still resolves to DISPID 1.
TEST_F(EffectTest, ForegroundColourByDispatch)
{
    auto dispatch = effects.As<IDispatch>();
    std::u16string name = u"FOREGROUNDCOLOR";
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(IID_IDispatch, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 1);

    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = com::BstrFromUtf8("#102030");
    DISPID putId = DISPID_PROPERTYPUT;
    // One argument, which is also the one named argument, marked DISPID_PROPERTYPUT as automation
    // requires for a property put.
    DISPPARAMS put{&argument, &putId, 1, 1};
    EXPECT_EQ(dispatch->Invoke(1, IID_IDispatch, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
    // VariantClear frees the BSTR made for the argument.
    VariantClear(&argument);

    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    ASSERT_EQ(dispatch->Invoke(1, IID_IDispatch, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(com::Utf8FromBstr(result.bstrVal), "#102030");
    VariantClear(&result);
}

// Sentinels (77, 5) show that the out-parameters are really written. The plug-in has exactly one
// preset, "Chords", at index 0; indices 1 and -1 are rejected.
TEST_F(EffectTest, EffectsTable)
{
    DWORD capabilities = 77;
    EXPECT_EQ(effects->GetCapabilities(&capabilities), S_OK);
    EXPECT_EQ(capabilities, 0u);
    EXPECT_EQ(effects->GetCapabilities(nullptr), E_POINTER);

    com::Bstr title;
    EXPECT_EQ(effects->GetTitle(title.Out()), S_OK);
    EXPECT_EQ(title.Utf8(), "Velorin");
    EXPECT_EQ(effects->GetTitle(nullptr), E_POINTER);

    com::Bstr preset;
    EXPECT_EQ(effects->GetPresetTitle(0, preset.Out()), S_OK);
    EXPECT_EQ(preset.Utf8(), "Chords");
    EXPECT_EQ(effects->GetPresetTitle(1, preset.Out()), E_INVALIDARG);
    EXPECT_EQ(effects->GetPresetTitle(0, nullptr), E_POINTER);

    LONG count = 0;
    EXPECT_EQ(effects->GetPresetCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(effects->GetPresetCount(nullptr), E_POINTER);
    EXPECT_EQ(effects->SetCurrentPreset(0), S_OK);
    EXPECT_EQ(effects->SetCurrentPreset(1), E_INVALIDARG);
    EXPECT_EQ(effects->SetCurrentPreset(-1), E_INVALIDARG);
    LONG current = 5;
    EXPECT_EQ(effects->GetCurrentPreset(&current), S_OK);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(effects->GetCurrentPreset(nullptr), E_POINTER);

    EXPECT_EQ(effects->DisplayPropertyPage(nullptr), E_NOTIMPL);
    EXPECT_EQ(effects->GoFullscreen(1), E_NOTIMPL);
    EXPECT_EQ(effects->RenderFullScreen(nullptr), E_NOTIMPL);
    EXPECT_EQ(effects->MediaInfo(2, 44100, nullptr), S_OK);

    // Rendering before Create is refused, and Create accepts a null window.
    EXPECT_EQ(effects->RenderWindowed(nullptr, 1), E_UNEXPECTED);  // before Create
    EXPECT_EQ(effects->Create(nullptr), S_OK);
    EXPECT_EQ(effects->Destroy(), S_OK);
}

// S_FALSE means the message was not handled. Even the handled left-button press leaves the result
// sentinel 1234 untouched.
TEST_F(EffectTest, WindowMessagesOnlyTheLeftButtonIsHandled)
{
    LRESULT result = 1234;
    EXPECT_EQ(effects->OnWindowMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10), &result), S_FALSE);
    EXPECT_EQ(effects->OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10), &result), S_FALSE);
    EXPECT_EQ(effects->OnWindowMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10), &result), S_OK);
    EXPECT_EQ(result, 1234);  // never written
}

namespace {

// A medium of the player with a given address and type.
class FakeMedia final : public IWMPMedia
{
public:
    FakeMedia(std::string url, std::string type) : url_(std::move(url)), type_(std::move(type)) {}
    // Hands out itself for IUnknown, IDispatch and IWMPMedia. AddRef and Release return a fixed 1,
    // since the object lives on the stack.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IWMPMedia)
            return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    HRESULT get_isIdentical(IWMPMedia*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_sourceURL(BSTR* url) override { *url = com::BstrFromUtf8(url_); return S_OK; }
    HRESULT get_name(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_name(BSTR) override { return E_NOTIMPL; }
    HRESULT get_duration(double*) override { return E_NOTIMPL; }
    HRESULT get_durationString(BSTR*) override { return E_NOTIMPL; }
    HRESULT get_attributeCount(LONG*) override { return E_NOTIMPL; }
    HRESULT getAttributeName(LONG, BSTR*) override { return E_NOTIMPL; }
    // Only "MediaType" is answered, with the given type; every other attribute comes back as an
    // empty string.
    HRESULT getItemInfo(BSTR name, BSTR* value) override
    {
        *value = com::BstrFromUtf8(com::Utf8FromBstr(name) == "MediaType" ? type_ : "");
        return S_OK;
    }
    HRESULT setItemInfo(BSTR, BSTR) override { return E_NOTIMPL; }
    HRESULT isReadOnlyItem(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

private:
    std::string url_;
    std::string type_;
};

// A core without events or controls: enough for SetCore to find the chord database.
class FakeCore final : public IWMPCore
{
public:
    // Answers only IUnknown, IDispatch and IWMPCore, so joining the player's events fails. The
    // reference count lets the test check what SetCore takes and gives back.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IWMPCore)
            return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    HRESULT close() override { return E_NOTIMPL; }
    HRESULT get_URL(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_URL(BSTR) override { return E_NOTIMPL; }
    HRESULT get_openState(LONG*) override { return E_NOTIMPL; }
    HRESULT get_playState(LONG*) override { return E_NOTIMPL; }
    HRESULT get_controls(IWMPControls**) override { return E_NOTIMPL; }
    HRESULT get_currentMedia(IWMPMedia**) override { return E_NOTIMPL; }
    HRESULT put_currentMedia(IWMPMedia*) override { return E_NOTIMPL; }
    HRESULT get_versionInfo(BSTR*) override { return E_NOTIMPL; }
    HRESULT get_status(BSTR*) override { return E_NOTIMPL; }
    ULONG references = 0;
};

}  // namespace

// SetCore keeps one reference even though joining the events fails.
TEST_F(EffectTest, NewMediaOffersLocalAudioOnly)
{
    FakeCore core;
    EXPECT_EQ(effects->SetCore(&core), E_NOINTERFACE);  // no events to join; still connected
    EXPECT_EQ(core.references, 1u);
    const std::string song = folder.File("song.wav");
    ASSERT_TRUE(WriteSong(song, {demo::MajorChord(60, 1.0)}));
    // The answer is queued before any media arrives, so the single question that comes is answered
    // No.
    boxes.AnswerNext(win::IDNO);

    // An upper-case http address and an ftp address are both passed over.
    for (const char* url : {"HTTP://example.org/song.wav", "ftp://example.org/song.wav"}) {
        FakeMedia stream(url, "audio");
        EXPECT_EQ(effects->NotifyNewMedia(&stream), S_OK);
    }
    FakeMedia video(song, "video");
    EXPECT_EQ(effects->NotifyNewMedia(&video), S_OK);
    // Neither the remote addresses nor the local video leave a pending song or ask anything.
    EXPECT_EQ(PluginController::Instance()->GetPendingSong(), "");
    EXPECT_TRUE(boxes.Calls().empty());

    FakeMedia local(song, "audio");
    EXPECT_EQ(effects->NotifyNewMedia(&local), S_OK);
    // The local audio file becomes the pending song even though the question was answered No.
    EXPECT_EQ(PluginController::Instance()->GetPendingSong(), song);
    EXPECT_EQ(boxes.Calls().size(), 1u);  // the question; answered No

    // Detaching gives back the one reference taken.
    EXPECT_EQ(effects->SetCore(nullptr), S_OK);
    EXPECT_EQ(core.references, 0u);
}

// Without SetCore, NotifyNewMedia still succeeds but asks nothing.
TEST_F(EffectTest, WithoutACoreNothingIsOffered)
{
    const std::string song = folder.File("song.wav");
    ASSERT_TRUE(WriteSong(song, {demo::MajorChord(60, 1.0)}));
    FakeMedia local(song, "audio");
    EXPECT_EQ(effects->NotifyNewMedia(&local), S_OK);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(Velorin2StringTable, HoldsTheNamesThePlayerShows)
{
    EXPECT_STREQ(Velorin2String(100), "Velorin2");
    EXPECT_STREQ(Velorin2String(101), "Norvane Velorin 2");
    // rfind with position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(std::string(Velorin2String(105)).rfind("- Velorin recognizes", 0), 0u);
    EXPECT_STREQ(Velorin2String(105),
                 "- Velorin recognizes and shows how to play the chords of your favorite songs! "
                 "- Velorin reconhece e mostra como tocar os acordes das suas can\u00e7\u00f5es favoritas! "
                 "- Velorin reconna\u00eet et affiche l'harmonie de vos chansons pr\u00e9f\u00e9r\u00e9es!");
    // An id outside the table gives nullptr.
    EXPECT_EQ(Velorin2String(102), nullptr);
}

namespace {

// The player's window: a context with a bitmap of the client size, or none.
class FakeWindow final : public wmp::Window
{
public:
    explicit FakeWindow(bool hasContext) : hasContext_(hasContext) {}
    // The bitmap has exactly the design size, so the fitted area fills it with no margins.
    gdi::HDC GetDC() override
    {
        if (!hasContext_)
            return nullptr;
        dc_.reset(gdi::CreateCompatibleDC(nullptr));
        bitmap_.reset(gdi::CreateBitmap(922, 567));
        gdi::SelectObject(dc_.get(), bitmap_.get());
        return dc_.get();
    }
    // Records whether the context handed out comes back. It also samples pixel (200, 30), which
    // lies inside the upper panel's band of rows 0 to 203.
    void ReleaseDC(gdi::HDC dc) override
    {
        released = dc == dc_.get();
        corner = gdi::GetPixel(dc, 200, 30);
    }
    gdi::RECT GetClientRect() const override { return gdi::RECT{0, 0, 922, 567}; }

    bool released = false;
    gdi::COLORREF corner = 0;

private:
    bool hasContext_;
    gdi::UniqueDC dc_;
    gdi::UniqueBitmap bitmap_;
};

}  // namespace

// A stopped TimedLevel is enough to draw a full frame and release the window's context.
TEST_F(EffectTest, RenderWindowedDrawsIntoTheWindowGivenToCreate)
{
    FakeWindow window(true);
    ASSERT_EQ(effects->Create(&window), S_OK);
    TimedLevel levels{};
    levels.state = stop_state;
    EXPECT_EQ(effects->RenderWindowed(&levels, 1), S_OK);
    EXPECT_TRUE(window.released);
    EXPECT_NE(window.corner, gdi::Rgb(0, 0, 0));  // the upper panel was drawn there

    // A second Create replaces the window. A window without a context makes rendering fail, and
    // after Destroy rendering is refused as before Create.
    FakeWindow noContext(false);
    ASSERT_EQ(effects->Create(&noContext), S_OK);
    EXPECT_EQ(effects->RenderWindowed(&levels, 1), E_FAIL);
    EXPECT_EQ(effects->Destroy(), S_OK);
    EXPECT_EQ(effects->RenderWindowed(&levels, 1), E_UNEXPECTED);
}
