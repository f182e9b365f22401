#pragma once
// Why a song could not be loaded, as the plug-in and the editor both say it: what failed, the
// reason in words, and the audio library's two codes (its result and its detail code), every
// text from the AudioLoad section of the language file. Header only: it serves both modules
// and adds nothing to Lexicant, which knows no section or key of its own.

#include <string>

#include "language/Lexicant.h"
#include "platform/sonora/SonoraTypes.h"

// The reason in words for a detail code of the audio library; the generic text for a detail
// without words of its own, or where the language file lacks them.
inline std::string AudioLoadErrorReason(int detail)
{
    const Lexicant& texts = *Lexicant::GetInstance();
    std::string reason;
    switch (detail) {
    case sonora::AUDIO_FILE_NOT_FOUND: reason = texts.GetText("AudioLoad", "ReasonFileNotFound"); break;
    case sonora::AUDIO_CANNOT_OPEN: reason = texts.GetText("AudioLoad", "ReasonCannotOpen"); break;
    case sonora::AUDIO_NOT_A_FILE: reason = texts.GetText("AudioLoad", "ReasonNotAFile"); break;
    case sonora::AUDIO_UNKNOWN_FORMAT: reason = texts.GetText("AudioLoad", "ReasonUnknownFormat"); break;
    case sonora::AUDIO_WRONG_KIND: reason = texts.GetText("AudioLoad", "ReasonWrongKind"); break;
    case sonora::AUDIO_NO_AUDIO_STREAM: reason = texts.GetText("AudioLoad", "ReasonNoSound"); break;
    case sonora::AUDIO_NO_DECODER: reason = texts.GetText("AudioLoad", "ReasonNoDecoder"); break;
    case sonora::AUDIO_DECODE_FAILED: reason = texts.GetText("AudioLoad", "ReasonDamaged"); break;
    case sonora::AUDIO_TRUNCATED: reason = texts.GetText("AudioLoad", "ReasonTruncated"); break;
    case sonora::AUDIO_EMPTY: reason = texts.GetText("AudioLoad", "ReasonEmpty"); break;
    case sonora::AUDIO_RESAMPLE_FAILED: reason = texts.GetText("AudioLoad", "ReasonConversion"); break;
    case sonora::AUDIO_BAD_ADDRESS: reason = texts.GetText("AudioLoad", "ReasonCdAddress"); break;
    case sonora::AUDIO_NO_DISC: reason = texts.GetText("AudioLoad", "ReasonNoDisc"); break;
    case sonora::AUDIO_NO_SUCH_TRACK: reason = texts.GetText("AudioLoad", "ReasonNoSuchTrack"); break;
    case sonora::AUDIO_NOT_AUDIO_TRACK: reason = texts.GetText("AudioLoad", "ReasonNotAudioTrack"); break;
    case sonora::AUDIO_READ_FAILED: reason = texts.GetText("AudioLoad", "ReasonCdReadFailed"); break;
    case sonora::AUDIO_TOO_LONG: reason = texts.GetText("AudioLoad", "ReasonTooLong"); break;
    case sonora::AUDIO_OUT_OF_MEMORY: reason = texts.GetText("AudioLoad", "ReasonOutOfMemory"); break;
    case sonora::AUDIO_DRM_PROTECTED: reason = texts.GetText("AudioLoad", "ErroLoadDRM"); break;
    case sonora::AUDIO_BAD_SAMPLE_RATE: reason = texts.GetText("AudioLoad", "ReasonSampleRate"); break;
    default: break;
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
