#pragma once

#include "chords/core/ChordTypes.h"
#include "drawing/Instrument.h"
#include "drawing/VisualInstrument.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class VisualText;

namespace harmokit {
class ChordDatabase;
}

// Which way round the neck is drawn: 0 nut on the right, first string at the bottom;
// 1 nut on the left, first string on top; 2 nut on the right, first string on top;
// 3 nut on the left, first string at the bottom. Other values are ignored.
enum EFretboardPosition : int
{
    FRETBOARD_POSITION_0 = 0,
    FRETBOARD_POSITION_1 = 1,
    FRETBOARD_POSITION_2 = 2,
    FRETBOARD_POSITION_3 = 3,
};

// What the dot of each played string says.
enum EFretboardLabel : int
{
    FRETBOARD_LABEL_FINGERS = 0,    // "1" to "4", "0" for no finger
    FRETBOARD_LABEL_NOTES = 1,      // the sounding note, with sharps
    FRETBOARD_LABEL_INTERVALS = 2,  // the interval above the tonic (or the lowest played string);
                                    // any other value too
};

// A six-string guitar neck showing where the fingers of a chord go: the first position of the
// chord in the chord database, after simplifying the chord to the chosen difficulty. Each
// played string gets a dot at (fret x, string y) and a label on the dot. A string whose fret
// has no x in the table (beyond the drawn frets), or that is not played (fret 30), gets
// nothing. The database is not owned and must outlive the fretboard; without one the
// fretboard never shows a chord.
class Fretboard : public VisualInstrument
{
public:
    explicit Fretboard(harmokit::ChordDatabase* database);
    ~Fretboard() override;

    void SetLabelType(EFretboardLabel type);
    void SetChordsDifficulty(harmokit::ECustomChordSet difficulty);
    // Chooses the orientation and its background; call once after construction, then redraw.
    void SetPosition(EFretboardPosition position);

    EFretboardPosition GetPosition() const;
    EFretboardLabel GetLabelType() const;
    harmokit::ECustomChordSet GetChordsDifficulty() const;
    // The coordinates of the current orientation.
    const std::vector<int>& GetFretX() const;
    const std::vector<int>& GetStringY() const;
    // The labels the shown position gets under the current label type, string 0 first
    // (empty for a string that gets none).
    std::vector<std::string> GetLabels() const;

protected:
    virtual void SetXCoords();
    virtual void SetYCoords();
    void DrawCurrentChord() override;
    harmokit::ChordPosition* GetChordPosition(const harmokit::ChordClass* chord) override;

    // For the variants' LoadGraphicObjects and LoadCoordinates.
    void LoadPictures(const char* const backgrounds[4], const char* noteDot, int labelFontSize);
    void LoadTables(const int* fretX, int fretCount, const int* stringYTopDown, const int* stringYBottomUp);

    // Filled by the variants' LoadCoordinates and LoadGraphicObjects.
    std::vector<int> fretTable_;
    std::vector<int> stringYTopDown_;
    std::vector<int> stringYBottomUp_;
    int fretCount_ = 0;
    std::vector<std::unique_ptr<Image>> notePictures_;
    std::vector<std::unique_ptr<VisualText>> noteTexts_;
    std::array<std::unique_ptr<Image>, 4> backgrounds_;

private:
    void LoadLabels();
    std::string LabelFor(int string, int fret, int referencePitch) const;
    int ReferencePitch() const;
    bool HasX(int fret) const;

    std::vector<int> fretX_;
    std::vector<int> stringY_;
    Instrument instrument_;
    std::vector<int> tuning_;
    EFretboardPosition orientation_ = FRETBOARD_POSITION_0;
    EFretboardLabel labelType_ = FRETBOARD_LABEL_FINGERS;
    harmokit::ECustomChordSet chordsDifficulty_ = harmokit::CHORD_SET_AS_WRITTEN;
    std::vector<std::string> noteNames_;
    std::vector<std::string> intervalNames_;
    harmokit::ChordDatabase* database_;
};

// The fretboard of the media-player window: 922 x 167 design pixels, 18 frets.
class ScreenFretboard : public Fretboard
{
public:
    ScreenFretboard();
    explicit ScreenFretboard(harmokit::ChordDatabase* database);

protected:
    void LoadGraphicObjects() override;
    void LoadCoordinates() override;
};

// The fretboard of exported video frames: 320 x 240 design pixels, 12 frets.
class VideoFretboard : public Fretboard
{
public:
    VideoFretboard();
    explicit VideoFretboard(harmokit::ChordDatabase* database);

protected:
    void LoadGraphicObjects() override;
    void LoadCoordinates() override;
};
