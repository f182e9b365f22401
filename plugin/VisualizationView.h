#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/Gdi.h"

class VisualInstrument;
class ControlPanel;
class ChordLabelPanel;
class LyricsLabelPanel;

// A rectangle in window pixels, right and bottom exclusive.
struct ViewRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ViewRect& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const ViewRect& other) const { return !(*this == other); }
    // Strictly inside: a point on an edge is outside.
    bool StrictlyContains(int x, int y) const
    {
        return left < x && x < right && top < y && y < bottom;
    }
};

// Draws the plug-in into the rectangle the media player hands over for each frame: the upper
// and lower control panels, the instrument (fretboard or keyboard) between them, the current and
// coming chord names on the lower panel and, while the song has lyrics, a strip with the current
// lyric line at the bottom. The picture keeps the proportions of a design space of 922 x 567,
// centred in the player's rectangle with black borders, and is composed off screen so that the
// window never shows half a frame. Routes mouse clicks to the panels and rebuilds instrument and
// panels when the user switches between fretboard and keyboard.
//
// All calls come on the media player's thread. One process-wide instance, created on first use,
// never destroyed.
class VisualizationView
{
public:
    static VisualizationView* Instance();

    VisualizationView(const VisualizationView&) = delete;
    VisualizationView& operator=(const VisualizationView&) = delete;

    // Fits the design space into the player's rectangle (window pixels).
    void SetArea(int left, int top, int right, int bottom);
    // Draws one frame at play time now (ms) into the target, within the last area set.
    void Draw(gdi::HDC target, unsigned now);
    void TriggerEvents(unsigned now);
    // Playback stopped: the instrument and both labels are emptied.
    void Stop();
    // Mouse button pressed at window pixel (x, y). The action may rebuild instrument and panels.
    void OnClick(int x, int y);
    // Replaces instrument and panels by those of the selected instrument, then ApplySettings.
    void RebuildInstrument();
    // Hands fretboard position, chord level and label kind of the settings to the instrument.
    void ApplySettings();

    // The view's objects, still the view's; the instrument and panels are null while no valid
    // instrument is selected, and change with every RebuildInstrument.
    VisualInstrument* GetInstrument() const;
    ControlPanel* GetUpperPanel() const;
    ControlPanel* GetLowerPanel() const;
    ChordLabelPanel* GetChordLabelPanel() const;
    LyricsLabelPanel* GetLyricsLabelPanel() const;

    // The fitted drawing area and the parts laid out in it, in window pixels.
    ViewRect GetArea() const;
    ViewRect UpperPanelArea() const;
    ViewRect LowerPanelArea() const;
    ViewRect InstrumentArea() const;
    ViewRect LyricsArea() const;
    bool IsLyricsStripShown() const;

private:
    VisualizationView();
    ~VisualizationView();

    static ViewRect FitArea(int left, int top, int right, int bottom);
    void LayOut(gdi::HDC target);
    void DrawLabels(gdi::HDC memory, unsigned now);
    void Present(gdi::HDC target, gdi::HDC memory) const;
    int LyricsStripHeight() const;

    ViewRect area_;
    ViewRect windowRect_;
    ViewRect previousArea_;
    bool rebuildPending_ = true;
    std::unique_ptr<VisualInstrument> instrument_;
    std::unique_ptr<ControlPanel> upperPanel_;
    std::unique_ptr<ControlPanel> lowerPanel_;
    std::unique_ptr<ChordLabelPanel> chordLabels_;
    std::unique_ptr<LyricsLabelPanel> lyricsLabel_;
    bool lyricsStripShown_ = false;
    bool layoutChanged_ = false;

    // A click's action can replace the instrument and the panels, among them the panel that
    // is still dispatching the click: what is replaced then lives on until the click is done.
    int clickDepth_ = 0;
    std::vector<std::unique_ptr<VisualInstrument>> retiredInstruments_;
    std::vector<std::unique_ptr<ControlPanel>> retiredPanels_;
};
