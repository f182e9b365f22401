#pragma once

// Result codes, detail codes and option values of the audio library.

namespace sonora {

// Outcome of a load. The chord-database reader of harmokit reports the same values.
enum EErrorCode {
    EC_SUCCESS = 1,
    EC_EXCEPTION = 0,          // reading failed part-way: damaged, truncated or undecodable data
    EC_WRONG_SEPARATOR = -1,
    EC_WRONG_HEADER = -2,      // not a file of the expected kind, or no audio in it
    EC_FILE_NOT_FOUND = -3,
    EC_CANNOT_OPEN = -4
};

// Why the last load failed; printed after the result in load-error messages.
enum EAudioErrorCode {
    AUDIO_NO_ERROR = 0,
    AUDIO_FILE_NOT_FOUND = 1,
    AUDIO_CANNOT_OPEN = 2,
    AUDIO_UNKNOWN_FORMAT = 3,   // the bytes are no audio format the library knows
    AUDIO_WRONG_KIND = 4,       // audio, but not of the kind this object reads (an MP3 named .wav)
    AUDIO_NO_AUDIO_STREAM = 5,
    AUDIO_NO_DECODER = 6,
    AUDIO_DECODE_FAILED = 7,    // damaged data
    AUDIO_TRUNCATED = 8,        // the file ends before the length its header announces
    AUDIO_EMPTY = 9,            // no samples at all
    AUDIO_RESAMPLE_FAILED = 10,
    AUDIO_BAD_ADDRESS = 11,     // a CD address that does not follow wmpcd://<source>/<track>
    AUDIO_NO_DISC = 12,
    AUDIO_NO_SUCH_TRACK = 13,
    AUDIO_NOT_AUDIO_TRACK = 14,
    AUDIO_READ_FAILED = 15,
    AUDIO_TOO_LONG = 16,        // more samples than a load builds (AudioFile::MaximumDecodedBytes)
    AUDIO_OUT_OF_MEMORY = 17,
    AUDIO_BAD_ARGUMENT = 18,
    AUDIO_DRM_PROTECTED = 19,  // a rights-protected file, which cannot be decoded
    AUDIO_BAD_SAMPLE_RATE = 20, // a sample rate no real recording uses (see AudioFile.h)
    AUDIO_NOT_A_FILE = 21       // a folder, a pipe or a device: no song, and a pipe's reads would wait
};

// Window shapes for AudioTool::ApplyWindowing; the chord analysis uses WINDOW_HANN (2).
enum EWindowingFunction {
    WINDOW_RECTANGULAR = 0,
    WINDOW_HAMMING = 1,
    WINDOW_HANN = 2,
    WINDOW_BLACKMAN = 3
};

// Number of bins per octave of a pitch-class profile.
enum EPitchClassDivision {
    PITCH_CLASS_DIVISION_12 = 12,
    PITCH_CLASS_DIVISION_24 = 24,
    PITCH_CLASS_DIVISION_36 = 36
};

}  // namespace sonora
