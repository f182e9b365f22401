// Chord ids as chord documents hold them, unchecked: each record of five bytes is an id
// (4 bytes, little-endian) and a byte of settings (language, difficulty, labels, orientation).
// The id is named in both conventions, simplified, and drawn on the fretboard and the keyboard
// as the plug-in and the video export draw it.

#include "chords/core/ChordClass.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "drawing/Fretboard.h"
#include "drawing/GdiImage.h"
#include "drawing/Keyboard.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/LanguageSwitch.h"
#include "platform/gdi/Gdi.h"

#include <memory>

namespace {

constexpr int kWidth = 461;
constexpr int kHeight = 84;

struct Stage
{
    Stage() : dc(gdi::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateBitmap(kWidth, kHeight))
    {
        GdiImage::SetImageFolder(fuzz::DataFolder());
        database.LoadFromFile(fuzz::DataFolder() + "Velorin Database - International.dat");
        gdi::SelectObject(dc.get(), bitmap.get());
        fretboard = std::make_unique<ScreenFretboard>(&database);
        keyboard = std::make_unique<VideoKeyboard>();
        for (VisualInstrument* instrument : {static_cast<VisualInstrument*>(fretboard.get()),
                                             static_cast<VisualInstrument*>(keyboard.get())})
            instrument->SetDrawingParameters(gdi::RECT{0, 0, kWidth, kHeight}, dc.get());
    }

    harmokit::FretboardChordDatabase database;
    gdi::UniqueDC dc;
    gdi::UniqueBitmap bitmap;
    std::unique_ptr<ScreenFretboard> fretboard;
    std::unique_ptr<VideoKeyboard> keyboard;
};

void Draw(Stage& stage, unsigned id, unsigned settings)
{
    fuzz::SwitchLanguage(settings & 1);
    harmokit::ChordExpert& expert = harmokit::ChordExpert::Instance();
    expert.GetChordNameChediak(id);
    expert.GetChordNameBerkelee(id);
    expert.IsValidChordId(id);
    const auto difficulty = static_cast<harmokit::ECustomChordSet>((settings >> 1) % 3);
    unsigned simplified = id;
    expert.SimplifyChord(simplified, difficulty);

    const harmokit::ChordClass chord(id);
    chord.GetName();
    stage.fretboard->SetChordsDifficulty(difficulty);
    stage.fretboard->SetLabelType(static_cast<EFretboardLabel>((settings >> 3) % 3));
    stage.fretboard->ShowChord(&chord);
    stage.fretboard->DrawInstrument(stage.dc.get());
    stage.keyboard->SetLabelType(static_cast<EKeyboardLabel>((settings >> 5) % 3));
    stage.keyboard->ShowChord(&chord);
    stage.keyboard->DrawInstrument(stage.dc.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Stage stage;
    for (std::size_t at = 0; at + 5 <= size && at < 5 * 4; at += 5) {
        const unsigned id = data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<unsigned>(data[at + 3]) << 24;
        Draw(stage, id, data[at + 4]);
    }
    return 0;
}
