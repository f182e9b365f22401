/*
 * Draws a chord's keyboard voicing into the image buffer shared with VisualInstrument.
 * GetChordPosition turns a chord id into a copy of the first keyboard voicing the generator
 * yields, and DrawCurrentChord, called by the base class on each recomposition, adds pressed-key
 * pictures, dots and labels for every key of that position. Dots and labels are stored one per
 * pitch class; TakeDot and TakeLabel hand out the stored object the first time a pitch class
 * appears in a drawing and a clone afterwards, so two keys an octave apart each keep their own
 * coordinates. DrawCurrentChord resets the used flags and the clone lists before any Take call,
 * and the variant fills keyX_ and the four y fields.
 */
#include "drawing/Keyboard.h"

#include "chords/core/ComposedChord.h"
#include "chords/core/KeyboardChordGenerator.h"
#include "chords/core/KeyboardChordPosition.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/Image.h"
#include "drawing/InstrumentGeometry.h"
#include "drawing/VisualText.h"

Keyboard::Keyboard() = default;

Keyboard::~Keyboard() = default;

void Keyboard::SetLabelType(EKeyboardLabel type)
{
    labelType_ = type;
}

EKeyboardLabel Keyboard::GetLabelType() const
{
    return labelType_;
}

const std::vector<int>& Keyboard::GetKeyX() const
{
    return keyX_;
}

// Every drawing loop calls this before indexing keyX_, so negative keys and keys past the
// variant's table are skipped rather than drawn.
bool Keyboard::HasX(int key) const
{
    return key >= 0 && key < static_cast<int>(keyX_.size());
}

harmokit::ChordPosition* Keyboard::GetChordPosition(const harmokit::ChordClass* chord)
{
    if (chord == nullptr)
        return nullptr;
    const unsigned id = chord->GetChordId();
    if (id == 0)
        return nullptr;  // no chord
    // The generator returns a new composed chord, owned here and destroyed on return; only its
    // first voicing is kept, cloned so the result outlives it.
    std::unique_ptr<harmokit::ComposedChord> voicings(harmokit::KeyboardChordGenerator::Instance().GenerateComposedChord(id));
    if (!voicings || voicings->GetChordPositionCount() == 0)
        return nullptr;
    // A first voicing of another type yields null, which ShowChord treats as no chord.
    const auto* first = dynamic_cast<const harmokit::KeyboardChordPosition*>(voicings->GetChordPosition(0));
    return first != nullptr ? first->Clone() : nullptr;
}

Image* Keyboard::TakeDot(int pitchClass)
{
    // The caller must have checked pitchClass against dotPictures_.size(), and DrawCurrentChord
    // must have sized dotUsed_ for this drawing.
    Image* dot = dotPictures_[pitchClass].get();
    if (dot == nullptr || !dotUsed_[pitchClass])
    {
        dotUsed_[pitchClass] = true;
        return dot;
    }
    // Second and later uses of a pitch class in one drawing get a clone owned by extraPictures_,
    // which keeps it alive until the next drawing clears the list.
    extraPictures_.emplace_back(dot->Clone());
    return extraPictures_.back().get();
}

VisualText* Keyboard::TakeLabel(int pitchClass)
{
    VisualText* label = labels_[pitchClass].get();
    if (label == nullptr || !labelUsed_[pitchClass])
    {
        labelUsed_[pitchClass] = true;
        return label;
    }
    // Same scheme as TakeDot: the copy-constructed label lives in extraLabels_ until the next
    // drawing.
    extraLabels_.push_back(std::make_unique<VisualText>(*label));
    return extraLabels_.back().get();
}

void Keyboard::DrawCurrentChord()
{
    // With nothing shown or a position of another type, the buffer keeps only the background that
    // UpdateInternalBuffer set before calling here.
    const auto* position = dynamic_cast<const harmokit::KeyboardChordPosition*>(shownPosition_.get());
    if (position == nullptr)
        return;
    // Two keys of one pitch class each get their own dot and label (copies made per drawing).
    dotUsed_.assign(dotPictures_.size(), false);
    // Clearing the clone lists destroys the copies of the previous drawing; UpdateInternalBuffer
    // has already cleared the buffer before this runs.
    labelUsed_.assign(labels_.size(), false);
    extraPictures_.clear();
    extraLabels_.clear();

    const std::vector<int>& keys = position->GetKeys();
    if (showPressedKeys_)
    {
        // Black keys lie over their white neighbours, so they come second.
        DrawKeys(keys, false);
        DrawKeys(keys, true);
    }
    DrawFingers(keys);
    // Any label type other than fingers or notes falls to the default branch and shows intervals.
    switch (labelType_)
    {
    case KEYBOARD_LABEL_FINGERS:
        DrawFingerLabels(keys, position->GetFingers());
        break;
    case KEYBOARD_LABEL_NOTES:
        DrawFingerLabels(keys, position->GetNotes());
        break;
    default:
        DrawFingerLabels(keys, position->GetIntervals());
        break;
    }
}

// Each key type has one picture; a second key of the same type in this pass gets a clone. The x
// centres the picture on the key, rounded: keyX 100 and width 21 give 100 - 10.5 + 0.5 = 90.
void Keyboard::DrawKeys(const std::vector<int>& keys, bool black)
{
    std::vector<bool> used(pressedKeyPictures_.size(), false);
    for (int key : keys)
    {
        if (!HasX(key) || geometry::IsBlackKey(key) != black)
            continue;
        // Key type is the pitch class: key 13 gives type 1, as does key 25.
        const size_t type = static_cast<size_t>(key % 12);
        if (type >= pressedKeyPictures_.size() || pressedKeyPictures_[type] == nullptr)
            continue;
        Image* picture = pressedKeyPictures_[type].get();
        if (used[type])
        {
            extraPictures_.emplace_back(picture->Clone());
            picture = extraPictures_.back().get();
        }
        used[type] = true;
        picture->SetX(static_cast<int>(keyX_[key] - picture->GetWidth() / 2.0 + 0.5));
        picture->SetY(black ? blackPressedY_ : whitePressedY_);
        buffer_->AddImage(picture);
    }
}

void Keyboard::DrawFingers(const std::vector<int>& keys)
{
    for (int key : keys)
    {
        if (!HasX(key) || static_cast<size_t>(key % 12) >= dotPictures_.size())
            continue;
        Image* dot = TakeDot(key % 12);
        if (dot == nullptr)
            continue;
        const int dotY = geometry::IsBlackKey(key) ? blackDotY_ : whiteDotY_;
        // Integer division here, rounded arithmetic for y: dotY 100 and height 21 give 100 - 10.5
        // + 0.5 = 90.
        dot->SetX(keyX_[key] - dot->GetWidth() / 2);
        dot->SetY(static_cast<int>(dotY - dot->GetHeight() / 2.0 + 0.5));
        buffer_->AddImage(dot);
    }
}

void Keyboard::DrawFingerLabels(const std::vector<int>& keys, const std::vector<std::string>& texts)
{
    // Keys and texts are paired by index and the loop stops at the shorter list, so a key without
    // a text gets no label.
    for (size_t slot = 0; slot < keys.size() && slot < texts.size(); ++slot)
    {
        const int key = keys[slot];
        if (!HasX(key) || static_cast<size_t>(key % 12) >= labels_.size())
            continue;
        VisualText* label = TakeLabel(key % 12);
        if (label == nullptr)
            continue;
        label->SetX(keyX_[key]);
        // The label takes the dot's y, and VisualText centres on its point, so the text sits on
        // the dot's centre.
        label->SetY(geometry::IsBlackKey(key) ? blackDotY_ : whiteDotY_);
        label->SetText(texts[slot]);
        buffer_->AddText(label);
    }
}
