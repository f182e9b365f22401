/*
 * Changes the player's samples per pixel by halving or doubling it and marks the timeline
 * picture's zoom and waveform as out of date. ZoomOut first sets the doubled value, measures the
 * label boxes at it, and keeps it only when no chord names or verse marks collide.
 */
#include "editor/app/Zoom.h"

#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"

#include <limits>

namespace editor {

namespace {

void ApplyZoom(int samplesPerPixel)
{
    AudioPlayer* player = AudioPlayer::GetInstance();
    player->SetSamplesPerPixel(samplesPerPixel);
    AudioDocument::GetInstance()->SetZoomChanged(true);
    AudioDocument::GetInstance()->SetWaveformDirty(true);
    // The play cursor's pixel is worked out again from the new samples per pixel.
    player->UpdatePositionPx();
}

} // namespace

bool ZoomIn()
{
    // Example: from 300 the steps go to 150, then 75; the next half, 37, is refused.
    const int half = AudioPlayer::GetInstance()->GetSamplesPerPixel() / 2;
    if (half <= 50) return false;
    ApplyZoom(half);
    return true;
}

ZoomOutResult ZoomOut()
{
    AudioPlayer* player = AudioPlayer::GetInstance();
    AudioDocument* picture = AudioDocument::GetInstance();
    const int old = player->GetSamplesPerPixel();
    // Any value above half of the int maximum would overflow when doubled.
    if (old > std::numeric_limits<int>::max() / 2) return ZoomOutResult::AtLimit;
    player->SetSamplesPerPixel(old * 2);
    const bool chordsOverlap = picture->AnyChordOverlap();
    const bool versesOverlap = picture->AnyVerseOverlap();
    if (chordsOverlap || versesOverlap) {
        player->SetSamplesPerPixel(old);
        // The overlap test stored boxes at the refused zoom; clicks must hit the boxes shown.
        picture->ComputeAllBoundingBoxes();
        return ZoomOutResult::Collision;
    }
    ApplyZoom(old * 2);
    return ZoomOutResult::Zoomed;
}

} // namespace editor
