#pragma once
// Why a song could not be loaded, as the plug-in and the editor both say it: what failed, the
// reason in words, and the audio library's two codes (its result and its detail code), every
// text from the AudioLoad section of the language file. Header only: it serves both modules
// and adds nothing to Lexicant, which knows no section or key of its own.

#include <string>
#include <utility>

#include "language/Lexicant.h"
#include "platform/sonora/SonoraTypes.h"

// The reason in words for a detail code of the audio library; the generic text for a detail
// without words of its own, or where the language file lacks them.
inline std::string AudioLoadErrorReason(int detail)
{
    static const std::pair<int, const char*> kReasons[] = {
        {sonora::AUDIO_FILE_NOT_FOUND, "ReasonFileNotFound"},
        {sonora::AUDIO_CANNOT_OPEN, "ReasonCannotOpen"},
        {sonora::AUDIO_NOT_A_FILE, "ReasonNotAFile"},
        {sonora::AUDIO_UNKNOWN_FORMAT, "ReasonUnknownFormat"},
        {sonora::AUDIO_WRONG_KIND, "ReasonWrongKind"},
        {sonora::AUDIO_NO_AUDIO_STREAM, "ReasonNoSound"},
        {sonora::AUDIO_NO_DECODER, "ReasonNoDecoder"},
        {sonora::AUDIO_DECODE_FAILED, "ReasonDamaged"},
        {sonora::AUDIO_TRUNCATED, "ReasonTruncated"},
        {sonora::AUDIO_EMPTY, "ReasonEmpty"},
        {sonora::AUDIO_RESAMPLE_FAILED, "ReasonConversion"},
        {sonora::AUDIO_BAD_ADDRESS, "ReasonCdAddress"},
        {sonora::AUDIO_NO_DISC, "ReasonNoDisc"},
        {sonora::AUDIO_NO_SUCH_TRACK, "ReasonNoSuchTrack"},
        {sonora::AUDIO_NOT_AUDIO_TRACK, "ReasonNotAudioTrack"},
        {sonora::AUDIO_READ_FAILED, "ReasonCdReadFailed"},
        {sonora::AUDIO_TOO_LONG, "ReasonTooLong"},
        {sonora::AUDIO_OUT_OF_MEMORY, "ReasonOutOfMemory"},
        {sonora::AUDIO_DRM_PROTECTED, "ErroLoadDRM"},
        {sonora::AUDIO_BAD_SAMPLE_RATE, "ReasonSampleRate"},
    };
    const Lexicant& texts = *Lexicant::GetInstance();
    std::string reason;
    for (const auto& [code, key] : kReasons) {
        if (code == detail) reason = texts.GetText("AudioLoad", key);
    }
    return reason.empty() ? texts.GetText("AudioLoad", "GenericError") : reason;
}

// The whole message: the text of LoadingError, the path in quotation marks, a full stop and two
// line feeds, then LoadingErrorReason, the reason, ErrorCode and "result/detail".
inline std::string AudioLoadErrorMessage(const std::string& path, int result, int detail)
{
    const Lexicant& texts = *Lexicant::GetInstance();
    return texts.GetText("AudioLoad", "LoadingError") + "\"" + path + "\".\n\n" +
           texts.GetText("AudioLoad", "LoadingErrorReason") + " " + AudioLoadErrorReason(detail) + " " +
           texts.GetText("AudioLoad", "ErrorCode") + " " + std::to_string(result) + "/" + std::to_string(detail);
}
