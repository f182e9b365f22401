// Chord names typed by users or read from documents and databases, in both conventions: the
// first byte chooses the language, the rest is the name.

#include "chords/core/ChordExpert.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/LanguageSwitch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 2);
    fuzz::SwitchLanguage(input.form == 1);
    harmokit::ChordExpert& expert = harmokit::ChordExpert::Instance();
    const std::string name(reinterpret_cast<const char*>(input.data), input.size);
    const unsigned id = expert.GetChordId(name);
    expert.IsValidChordName(name);
    expert.FixChordName(name);
    if (id == 0)
        return 0;
    expert.GetChordName(id);
    expert.GetChordNameChediak(id);
    expert.GetChordNameBerkelee(id);
    for (int level = 0; level < 3; ++level) {
        unsigned simplified = id;
        expert.SimplifyChord(simplified, static_cast<harmokit::ECustomChordSet>(level));
        expert.GetChordName(simplified);
    }
    return 0;
}
