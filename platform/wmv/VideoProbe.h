#pragma once

// Reads back what a written video holds, for checks of the writer's output: the container, the
// codecs, the picture size, the frame rate, the length and the audio format. It reads the
// whole file, so the frame count and the last time stamps are the real ones.

#include <string>

namespace wmv {

struct VideoFacts {
    std::string container;   // FFmpeg's short name, "asf" for a Windows Media file
    std::string videoCodec;  // "wmv2", empty without a video stream
    std::string audioCodec;  // "wmav2", empty without an audio stream
    int width = 0;
    int height = 0;
    int videoFrames = 0;               // video packets in the file
    // Presentation times of the first and last video frames. The first is not 0 where the muxer
    // shifted both streams to make room for the audio encoder's start-up delay.
    double firstFrameSeconds = 0.0;
    double lastFrameSeconds = 0.0;
    double framesPerSecond = 0.0;      // the video stream's average frame rate as declared
    double durationSeconds = 0.0;      // the container's duration
    double audioEndSeconds = 0.0;      // end of the last audio packet
    int audioChannels = 0;
    int audioSampleRate = 0;
};

// False when the file cannot be opened or read as a media file.
bool ProbeVideoFile(const std::string& path, VideoFacts* facts);

}  // namespace wmv
