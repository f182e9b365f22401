/*
 * Implements the profile side: a manager that accepts only version 9 and hands out the settings of
 * the single 320 x 240 system profile, input properties that hold one media type and keep its
 * major type, and zero-filled sample buffers.
 */
#include "platform/wmv/WmWriter.h"

#include <cstring>

namespace wmv {

HRESULT CreateProfileManager(std::unique_ptr<ProfileManager>* manager)
{
    if (manager == nullptr)
        return E_POINTER;
    *manager = std::make_unique<ProfileManager>();
    return S_OK;
}

HRESULT ProfileManager::SetSystemProfileVersion(DWORD version)
{
    if (version != WMT_VER_9_0)
        return E_INVALIDARG;
    version_ = version;
    return S_OK;
}

HRESULT ProfileManager::LoadProfileByID(REFGUID profileId, std::unique_ptr<Profile>* profile) const
{
    if (profile == nullptr)
        return E_POINTER;
    // Any other identifier gets NS_E_INVALID_PROFILE and leaves *profile as it was.
    if (profileId != SystemProfileVideo320x240)
        return NS_E_INVALID_PROFILE;
    ProfileSettings settings;
    settings.width = 320;
    settings.height = 240;
    settings.framesPerSecond = 15;
    settings.videoBitRate = 600000;
    settings.audioBitRate = 128000;
    // The audio codec takes at most 48 kHz.
    settings.maxAudioSampleRate = 48000;
    *profile = std::make_unique<Profile>(settings);
    return S_OK;
}

HRESULT InputMediaProps::GetType(MediaType* type) const
{
    if (type == nullptr)
        return E_POINTER;
    *type = type_;
    return S_OK;
}

HRESULT InputMediaProps::SetMediaType(const MediaType& type)
{
    // An input keeps its kind: a video input cannot be handed audio.
    if (type.majorType != type_.majorType)
        return NS_E_INVALID_INPUT_FORMAT;
    type_ = type;
    return S_OK;
}

// The () zero-fills the buffer. A zero length still gets a one-byte buffer, while Length keeps
// reporting 0.
Sample::Sample(DWORD length) : bytes_(new BYTE[length == 0 ? 1 : length]()), length_(length) {}

HRESULT Sample::GetBufferAndLength(BYTE** buffer, DWORD* length)
{
    if (buffer == nullptr || length == nullptr)
        return E_POINTER;
    *buffer = bytes_.get();
    *length = length_;
    return S_OK;
}

}  // namespace wmv
