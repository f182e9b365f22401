/*
 * Supplies the bit-level helpers of the chord id (root in the top five bits, one bit per interval
 * below it, bass in the bottom five), root transposition through two tone tables, the lazily
 * created single instance, and the language check that picks the naming rules. The last five
 * methods ignore their arguments and answer with a constant.
 */
#include "chords/core/ChordExpert.h"

#include <new>

#include "chords/core/FretboardChordDatabase.h" // the owned database is deleted here
#include "language/Lexicant.h"

namespace harmokit {

namespace {

constexpr unsigned kRootShift = 27;
constexpr unsigned kToneMask = 0x1Fu;
constexpr int kHighestInterval = 22;

// The language name that selects the Brazilian rules and naming (UTF-8).
const char* const kBrazilianLanguageName = "Portugu\xC3\xAAs (Brasil)";

// Indexed by ETone; each table gives the tone one semitone away in one direction, so repeated
// lookups walk through the tones step by step.
const ETone kOneSemitoneUp[TONE_COUNT] = {
    TONE_C_SHARP, TONE_D,       TONE_D,       TONE_D_SHARP, TONE_E,  TONE_E,
    TONE_F,       TONE_F_SHARP, TONE_G,       TONE_G,       TONE_G_SHARP,
    TONE_A,       TONE_A,       TONE_A_SHARP, TONE_B,       TONE_B,  TONE_C};

const ETone kOneSemitoneDown[TONE_COUNT] = {
    TONE_B,      TONE_C,      TONE_C,      TONE_D_FLAT, TONE_D,      TONE_D,
    TONE_E_FLAT, TONE_E,      TONE_F,      TONE_F,      TONE_G_FLAT, TONE_G,
    TONE_G,      TONE_A_FLAT, TONE_A,      TONE_A,      TONE_B_FLAT};

// Pitch class per ETone; two spellings of the same pitch share a value.
const int kPitchClassOfTone[TONE_COUNT] = {0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11};

bool IsTone(ETone tone)
{
    return tone >= TONE_C && tone < TONE_COUNT;
}

bool IsStoredInterval(EInterval interval)
{
    return interval >= 1 && interval <= kHighestInterval;
}

// The bit of an interval 1-22: interval 1 is bit 26, interval 22 is bit 5.
unsigned IntervalBit(EInterval interval)
{
    // Defined only for intervals 1-22, which the callers check first; for example, interval 7
    // gives bit 20.
    return 1u << (kRootShift - static_cast<unsigned>(interval));
}

// The register in which the chord id keeps each tone.
EInterval FoldInterval(EInterval interval)
{
    switch (interval)
    {
    case INTERVAL_MINOR_SECOND: return INTERVAL_MINOR_NINTH;
    case INTERVAL_MAJOR_SECOND: return INTERVAL_NINTH;
    case INTERVAL_MAJOR_TENTH: return INTERVAL_MAJOR_THIRD;
    case INTERVAL_TWELFTH: return INTERVAL_FIFTH;
    case INTERVAL_MINOR_SEVENTH_OCTAVE: return INTERVAL_MINOR_SEVENTH;
    default: return interval;
    }
}

} // namespace

ChordExpert* ChordExpert::m_pInstance = nullptr;

ChordExpert& ChordExpert::Instance()
{
    // The constructor runs CreateRules, so the rules are built once, on the first call.
    if (m_pInstance == nullptr)
        m_pInstance = new (std::nothrow) ChordExpert();
    return *m_pInstance;
}

ChordExpert::ChordExpert()
{
    CreateRules();
}

ChordExpert::~ChordExpert() = default;

bool ChordExpert::IsBrazilianLanguage()
{
    // Read at every call, so loading another language switches the rules and naming without
    // restarting.
    return Lexicant::GetInstance()->GetText("EspecificacaoIdioma", "nomeIdioma") == kBrazilianLanguageName;
}

ETone ChordExpert::GetRoot(unsigned id)
{
    return static_cast<ETone>((id >> kRootShift) & kToneMask);
}

ETone ChordExpert::GetBass(unsigned id)
{
    return static_cast<ETone>(id & kToneMask);
}

void ChordExpert::SetRoot(unsigned& id, ETone tone)
{
    // The old root bits are cleared first so the OR cannot mix two tones; a tone above 31 loses
    // its high bits to the mask.
    id &= ~(kToneMask << kRootShift);
    id |= (static_cast<unsigned>(tone) & kToneMask) << kRootShift;
}

void ChordExpert::SetBass(unsigned& id, ETone tone)
{
    id &= ~kToneMask;
    id |= static_cast<unsigned>(tone) & kToneMask;
}

bool ChordExpert::HasInterval(unsigned id, EInterval interval)
{
    return IsStoredInterval(interval) && (id & IntervalBit(interval)) != 0;
}

void ChordExpert::SetInterval(unsigned& id, EInterval interval, bool present)
{
    if (!IsStoredInterval(interval))
        return;
    // SetInterval(id, 2, true) sets bit 13, the bit of interval 14, so a later HasInterval(id, 2)
    // is false while HasInterval(id, 14) is true.
    const unsigned bit = IntervalBit(FoldInterval(interval));
    if (present)
        id |= bit;
    else
        id &= ~bit;
}

int ChordExpert::GetToneNumber(ETone tone)
{
    // A value outside the tones answers 0, which cannot be told apart from pitch class 0.
    return IsTone(tone) ? kPitchClassOfTone[tone] : 0;
}

void ChordExpert::Transpose1SemitonUp(ETone& tone)
{
    if (IsTone(tone))
        tone = kOneSemitoneUp[tone];
}

void ChordExpert::Transpose1SemitonDown(ETone& tone)
{
    if (IsTone(tone))
        tone = kOneSemitoneDown[tone];
}

void ChordExpert::Transpose(unsigned& id, int semitones)
{
    if (semitones == 0)
        return;
    // Only one loop runs: a positive count steps up and a negative count steps down, so
    // Transpose(id, -2) takes two down steps; intervals and bass stay as they are.
    ETone root = GetRoot(id);
    for (int step = 0; step < semitones; ++step)
        Transpose1SemitonUp(root);
    for (int step = 0; step > semitones; --step)
        Transpose1SemitonDown(root);
    SetRoot(id, root);
}

std::string ChordExpert::GetChordFullName(std::string)
{
    return "";
}

std::string ChordExpert::GetTransposedChordName(std::string, int)
{
    return "";
}

EHarmonicFunction ChordExpert::GetHarmonicFunction(std::string, std::string)
{
    return static_cast<EHarmonicFunction>(0);
}

int ChordExpert::GetMidiPitch(unsigned, EInterval)
{
    return 0;
}

unsigned ChordExpert::GetChordId(std::vector<int>&, int)
{
    return 0;
}

} // namespace harmokit
