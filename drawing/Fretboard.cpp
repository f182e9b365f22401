/*
 * Draws a chord fingering on a fretboard picture: it loads the backgrounds, a dot and a text per
 * string, and fret x and string y tables, and SetPosition picks the background and recomputes the
 * coordinates for an orientation. GetChordPosition turns a chord into a copy of its first
 * fretboard position through the chord expert and the database. DrawCurrentChord adds a dot and a
 * label for each played string to buffer_. LoadTables must come before SetPosition, whose
 * SetXCoords reads fretTable_ and the background width; nothing is drawn while shownPosition_
 * holds no fretboard position.
 */
#include "drawing/Fretboard.h"

#include "chords/core/ChordDatabase.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/ComposedChord.h"
#include "chords/core/FretboardChordPosition.h"
#include "drawing/GdiImage.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Image.h"
#include "drawing/InstrumentGeometry.h"
#include "drawing/VisualText.h"

#include <algorithm>

namespace {

// Frets at or above this value count as not played, and so do negative ones.
constexpr int kNotPlayed = harmokit::FretboardChordPosition::kStringNotPlayed;

bool IsPlayedFret(int fret)
{
    return fret >= 0 && fret < kNotPlayed;
}

// C++ % keeps the sign of the dividend, so -5 % 12 is -5; adding 12 and taking % 12 again gives 7.
int PositiveModulo12(int value)
{
    return ((value % 12) + 12) % 12;
}

}  // namespace

Fretboard::Fretboard(harmokit::ChordDatabase* database) : database_(database)
{
    // The tuning is copied once, at construction.
    tuning_ = instrument_.GetTuning();
    LoadLabels();
}

Fretboard::~Fretboard() = default;

void Fretboard::LoadLabels()
{
    noteNames_ = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    intervalNames_ = {"T", "b9", "9", "3m", "3M", "4", "b5", "5", "#5", "6", "7", "7M"};
}

// The caller's array must hold at least backgrounds_.size() paths; the [4] in the parameter is not
// checked.
void Fretboard::LoadPictures(const char* const backgrounds[4], const char* noteDot, int labelFontSize)
{
    // Backgrounds are opaque; every string gets its own dot and label object.
    for (size_t orientation = 0; orientation < backgrounds_.size(); ++orientation)
        backgrounds_[orientation] = std::make_unique<GdiImage>(backgrounds[orientation]);
    // Cleared first so a second call replaces the per-string objects instead of adding more.
    notePictures_.clear();
    noteTexts_.clear();
    for (int string = 0; string < instrument_.GetStringCount(); ++string)
    {
        notePictures_.push_back(std::make_unique<GdiImage>(noteDot, COLOR_RED));
        noteTexts_.push_back(std::make_unique<VisualText>(labelFontSize, COLOR_BLACK, "Arial"));
    }
}

void Fretboard::LoadTables(const int* fretX, int fretCount, const int* stringYTopDown, const int* stringYBottomUp)
{
    // The two string tables must hold at least one entry per string of the instrument, and fretX
    // must hold fretCount entries.
    const int strings = instrument_.GetStringCount();
    fretTable_.assign(fretX, fretX + fretCount);
    fretCount_ = fretCount;
    stringYTopDown_.assign(stringYTopDown, stringYTopDown + strings);
    stringYBottomUp_.assign(stringYBottomUp, stringYBottomUp + strings);
}

void Fretboard::SetLabelType(EFretboardLabel type)
{
    labelType_ = type;
}

void Fretboard::SetChordsDifficulty(harmokit::ECustomChordSet difficulty)
{
    chordsDifficulty_ = difficulty;
}

void Fretboard::SetPosition(EFretboardPosition position)
{
    // An out-of-range orientation is ignored and keeps the current one.
    if (position < 0 || position >= static_cast<int>(backgrounds_.size()))
        return;
    // The same orientation is skipped only once a background is set, so the first call loads one
    // even for the default orientation.
    if (position == orientation_ && background_ != nullptr)
        return;
    orientation_ = position;
    background_ = backgrounds_[position].get();
    // background_ is assigned first because SetXCoords reads its width.
    SetXCoords();
    SetYCoords();
}

EFretboardPosition Fretboard::GetPosition() const
{
    return orientation_;
}

EFretboardLabel Fretboard::GetLabelType() const
{
    return labelType_;
}

harmokit::ECustomChordSet Fretboard::GetChordsDifficulty() const
{
    return chordsDifficulty_;
}

const std::vector<int>& Fretboard::GetFretX() const
{
    return fretX_;
}

const std::vector<int>& Fretboard::GetStringY() const
{
    return stringY_;
}

void Fretboard::SetXCoords()
{
    const bool mirrored = geometry::MirrorsFrets(orientation_);
    const int width = background_ != nullptr ? background_->GetWidth() : 0;
    fretX_.clear();
    for (int x : fretTable_)
        fretX_.push_back(mirrored ? width - x : x);
}

void Fretboard::SetYCoords()
{
    stringY_ = geometry::StringZeroOnTop(orientation_) ? stringYTopDown_ : stringYBottomUp_;
}

bool Fretboard::HasX(int fret) const
{
    // A fret has an x only if it is played, below fretCount_ and inside the computed fretX_.
    return IsPlayedFret(fret) && fret < fretCount_ && fret < static_cast<int>(fretX_.size());
}

harmokit::ChordPosition* Fretboard::GetChordPosition(const harmokit::ChordClass* chord)
{
    if (chord == nullptr)
        return nullptr;
    unsigned id = chord->GetChordId();
    if (id == 0)
        return nullptr;  // no chord
    harmokit::ChordExpert::Instance().SimplifyChord(id, chordsDifficulty_);
    // Also returns null when id is 0 after SimplifyChord, not only when the database is missing.
    if (database_ == nullptr || id == 0)
        return nullptr;
    const auto* entry = dynamic_cast<const harmokit::ComposedChord*>(database_->GetChordById(id));
    if (entry == nullptr)
        return nullptr;
    const auto* first = dynamic_cast<const harmokit::FretboardChordPosition*>(entry->GetChordPosition(0));
    // Only the chord's first position is used, and a clone of it is returned rather than the
    // database's own object.
    return first != nullptr ? first->Clone() : nullptr;
}

int Fretboard::ReferencePitch() const
{
    const auto* position = dynamic_cast<const harmokit::FretboardChordPosition*>(shownPosition_.get());
    if (position == nullptr)
        return -1;
    const std::vector<int>& tuning = tuning_;
    const int strings = static_cast<int>(tuning.size());
    if (position->HasTonicNote())
    {
        const int string = position->GetTonicString();
        const int fret = position->GetTonicFret();
        if (string >= 0 && string < strings && IsPlayedFret(fret))
            return tuning[string] + fret;
    }
    // Otherwise the lowest-sounding played string.
    const std::vector<int>& frets = position->GetFrets();
    // Without a usable tonic, scans from the last string down and uses the first played one; -1
    // when no string is played.
    for (int string = std::min(strings, static_cast<int>(frets.size())) - 1; string >= 0; --string)
    {
        if (IsPlayedFret(frets[string]))
            return tuning[string] + frets[string];
    }
    return -1;
}

std::string Fretboard::LabelFor(int string, int fret, int referencePitch) const
{
    const auto* position = dynamic_cast<const harmokit::FretboardChordPosition*>(shownPosition_.get());
    // string must be a valid index of tuning_, and position must be non-null for the fingers case;
    // GetLabels returns before calling when there is no position.
    const int pitch = tuning_[string] + fret;
    switch (labelType_)
    {
    case FRETBOARD_LABEL_FINGERS:
    {
        const auto& fingers = position->GetFingers();
        const int finger = string < static_cast<int>(fingers.size()) ? fingers[string] : harmokit::FRET_FINGER_NONE;
        // Fingers 0 to 3 show as 1 to 4 (finger 2 gives "3"); any other value, including a missing
        // entry, shows "0".
        return finger >= 0 && finger <= 3 ? std::to_string(finger + 1) : "0";
    }
    case FRETBOARD_LABEL_NOTES:
        return noteNames_[PositiveModulo12(pitch)];
    default:
        // Interval from the reference: tuning 40 with fret 3 gives 43, against reference 40 that
        // is 3, "3m"; with no reference (-1) the label is empty.
        return referencePitch < 0 ? std::string() : intervalNames_[PositiveModulo12(pitch - referencePitch)];
    }
}

std::vector<std::string> Fretboard::GetLabels() const
{
    // One entry per string, left empty for strings not played or outside the fret table.
    std::vector<std::string> labels(instrument_.GetStringCount());
    const auto* position = dynamic_cast<const harmokit::FretboardChordPosition*>(shownPosition_.get());
    if (position == nullptr)
        return labels;
    const std::vector<int>& frets = position->GetFrets();
    const int reference = ReferencePitch();
    for (int string = 0; string < instrument_.GetStringCount() && string < static_cast<int>(frets.size()); ++string)
    {
        if (HasX(frets[string]))
            labels[string] = LabelFor(string, frets[string], reference);
    }
    return labels;
}

void Fretboard::DrawCurrentChord()
{
    const auto* position = dynamic_cast<const harmokit::FretboardChordPosition*>(shownPosition_.get());
    if (position == nullptr)
        return;
    const std::vector<int>& frets = position->GetFrets();
    const std::vector<std::string> labels = GetLabels();
    // The smallest of these sizes bounds the loop, so every index stays in range of all five
    // lists.
    const size_t strings = std::min({frets.size(), labels.size(), notePictures_.size(), noteTexts_.size(),
                                     stringY_.size()});
    for (size_t string = 0; string < strings; ++string)
    {
        const int fret = frets[string];
        if (!HasX(fret))
            continue;
        const int x = fretX_[fret];
        const int y = stringY_[string];

        Image* dot = notePictures_[string].get();
        // Centres the dot on the point, rounding the half width: x 100 and width 15 give 100 - 7.5
        // + 0.5 = 93.
        dot->SetX(static_cast<int>(x - dot->GetWidth() / 2.0 + 0.5));
        dot->SetY(static_cast<int>(y - dot->GetHeight() / 2.0 + 0.5));
        buffer_->AddImage(dot);

        VisualText* label = noteTexts_[string].get();
        label->SetText(labels[string]);
        // Unlike the dot, the label is placed at the point itself, not shifted by its own size.
        label->SetX(x);
        label->SetY(y);
        buffer_->AddText(label);
    }
}
