#pragma once

#include "platform/gdi/Gdi.h"

#include <string>

// The current line of the lyrics, drawn in white, centred on a point of the context.
class LyricsLabelPanel
{
public:
    LyricsLabelPanel();

    // The second argument is kept for the callers' sake and has no effect.
    void SetLyrics(std::string line, float unused);
    void Clear();
    bool HasLyrics() const;
    const std::string& GetLyrics() const;

    void DrawLyrics(gdi::HDC dc, int centreX, int centreY, int height) const;

private:
    std::string line_;
};
