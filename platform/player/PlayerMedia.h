#pragma once
// The player's medium object (IWMPMedia) for one local song file: its path as the source URL,
// its name, its duration and a few attributes. Made with a count of 0; whoever keeps it holds
// a reference (com::ComPtr).

#include "platform/com/ClassFactory.h"
#include "platform/player/Core.h"

#include <string>

namespace wmp {

class PlayerMedia final : public com::DispatchNotOffered<IWMPMedia> {
public:
    // path: the song's full local path; title: from the file's tags, or empty for the file name.
    PlayerMedia(std::string path, double durationSeconds, std::string title);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT get_isIdentical(IWMPMedia* other, VARIANT_BOOL* identical) override;
    HRESULT get_sourceURL(BSTR* url) override;
    HRESULT get_name(BSTR* name) override;
    HRESULT put_name(BSTR name) override;
    HRESULT get_duration(double* seconds) override;
    HRESULT get_durationString(BSTR* text) override;
    HRESULT get_attributeCount(LONG* count) override;
    HRESULT getAttributeName(LONG index, BSTR* name) override;
    HRESULT getItemInfo(BSTR name, BSTR* value) override;
    HRESULT setItemInfo(BSTR name, BSTR value) override;
    HRESULT isReadOnlyItem(BSTR name, VARIANT_BOOL* readOnly) override;

    const std::string& Path() const { return m_path; }
    const std::string& Name() const { return m_name; }
    double Duration() const { return m_duration; }

private:
    ~PlayerMedia() override = default;
    std::string Attribute(const std::string& name) const;

    com::RefCount m_refs;
    std::string m_path;
    std::string m_name;
    double m_duration;
};

// "M:SS" (or "H:MM:SS" from an hour on) of a time in seconds, cut to whole seconds.
std::string FormatPlayTime(double seconds);

} // namespace wmp
