// Chord documents (".qv7") as the chord editor opens them beside a song: read into the tree,
// the zoom fitted to the labels, and the timeline laid out and drawn where a window shows its
// start, its middle and its end. Besides the sanitizers: zoom to fit must leave no two labels
// of a band overlapping when it says they fit, and the finest zoom when it says they do not.
// Needs a display, as the editor does (run it under xvfb-run).

#include "document/Qv7.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/sonora/WavHeader.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdlib>

namespace {

constexpr int kWindowWidth = 1920;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, *argv))
        fuzz::Fail("the editor's timeline needs a display (run under xvfb-run)");
    (void)argc;
    // One second of silence at 8000 Hz: the song the documents are opened beside.
    const std::string song = fuzz::WriteScratchFile(
        "song.wav", sonora::WavHeader(8000, 1, 16000) + std::string(16000, '\0'));
    if (!AudioPlayer::GetInstance()->Load(wxString::FromUTF8(song.c_str())))
        fuzz::Fail("cannot load the song");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteScratchFile("song.qv7", data, size);
    Qv7Deleter().Delete();
    if (Qv7Importer(wxString::FromUTF8(path.c_str())).Import()) {
        AudioDocument* picture = AudioDocument::GetInstance();
        AudioPlayer* player = AudioPlayer::GetInstance();
        player->SetSamplesPerPixel(AudioPlayer::kDefaultSamplesPerPixel);
        const bool fits = picture->ZoomToFit();
        const bool overlap = picture->AnyChordOverlap() || picture->AnyVerseOverlap();
        if (fits == overlap) fuzz::Fail(fits ? "labels overlap at the zoom that fits" : "no overlap, yet no fit");
        if (!fits && player->GetSamplesPerPixel() != 10) fuzz::Fail("no fit, yet not the finest zoom");

        const int width = picture->WidthPx();
        wxBitmap window(kWindowWidth, AudioDocument::kHeight);
        wxMemoryDC dc(window);
        for (const int left : {0, width / 2, width - kWindowWidth}) {
            dc.SetDeviceOrigin(-left, 0);
            picture->Draw(dc);
        }
        dc.SelectObject(wxNullBitmap);
    }
    Qv7Deleter().Delete();
    return 0;
}
