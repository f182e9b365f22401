#pragma once

// The enumerations of the chord engine. Every value is the index into a name table
// (NoteNames.h) or a field of a packed id, so the numbers are fixed and stored in files.
// The underlying type is fixed so that any number read from an id or a file is a valid
// value of the type, also one that has no name.

namespace harmokit {

// A note spelling: index into the 17 note names. There is no Cb, Fb, E# or B#.
enum ETone : int
{
    TONE_C = 0,
    TONE_C_SHARP = 1,
    TONE_D_FLAT = 2,
    TONE_D = 3,
    TONE_D_SHARP = 4,
    TONE_E_FLAT = 5,
    TONE_E = 6,
    TONE_F = 7,
    TONE_F_SHARP = 8,
    TONE_G_FLAT = 9,
    TONE_G = 10,
    TONE_G_SHARP = 11,
    TONE_A_FLAT = 12,
    TONE_A = 13,
    TONE_A_SHARP = 14,
    TONE_B_FLAT = 15,
    TONE_B = 16,
    TONE_COUNT = 17,
    // No tone: a chord without a separate bass, or a text that names no note.
    TONE_NONE = 31
};

// An interval in semitones above the root. 13-22 are the compound intervals, an octave
// above 1-10; the chord id keeps 1, 2, 16, 19 and 22 folded onto 13, 14, 4, 7 and 10.
enum EInterval : int
{
    INTERVAL_ROOT = 0,
    INTERVAL_MINOR_SECOND = 1,
    INTERVAL_MAJOR_SECOND = 2,
    INTERVAL_MINOR_THIRD = 3,
    INTERVAL_MAJOR_THIRD = 4,
    INTERVAL_FOURTH = 5,
    INTERVAL_DIMINISHED_FIFTH = 6,
    INTERVAL_FIFTH = 7,
    INTERVAL_AUGMENTED_FIFTH = 8,
    INTERVAL_SIXTH = 9, // also the diminished seventh of a diminished chord
    INTERVAL_MINOR_SEVENTH = 10,
    INTERVAL_MAJOR_SEVENTH = 11,
    INTERVAL_OCTAVE = 12,
    INTERVAL_MINOR_NINTH = 13,
    INTERVAL_NINTH = 14,
    INTERVAL_AUGMENTED_NINTH = 15,
    INTERVAL_MAJOR_TENTH = 16,
    INTERVAL_ELEVENTH = 17,
    INTERVAL_AUGMENTED_ELEVENTH = 18,
    INTERVAL_TWELFTH = 19,
    INTERVAL_MINOR_THIRTEENTH = 20,
    INTERVAL_THIRTEENTH = 21,
    INTERVAL_MINOR_SEVENTH_OCTAVE = 22,
    INTERVAL_COUNT = 23,
    INTERVAL_NONE = 31
};

// A pitch class 0-11, named with sharps. The recogniser names the roots it finds with it.
enum EChromaticInterval : int
{
    PITCH_C = 0,
    PITCH_C_SHARP = 1,
    PITCH_D = 2,
    PITCH_D_SHARP = 3,
    PITCH_E = 4,
    PITCH_F = 5,
    PITCH_F_SHARP = 6,
    PITCH_G = 7,
    PITCH_G_SHARP = 8,
    PITCH_A = 9,
    PITCH_A_SHARP = 10,
    PITCH_B = 11,
    PITCH_COUNT = 12,
    PITCH_NONE = 31
};

// How far SimplifyChord reduces a chord.
enum ECustomChordSet : int
{
    CHORD_SET_EASY = 0,
    CHORD_SET_INTERMEDIATE = 1,
    CHORD_SET_AS_WRITTEN = 2
};

// The fretting finger of one string of a fretboard position (drawn as "1" to "4").
enum EFretLeftFinger : int
{
    FRET_FINGER_1 = 0,
    FRET_FINGER_2 = 1,
    FRET_FINGER_3 = 2,
    FRET_FINGER_4 = 3,
    FRET_FINGER_NONE = 6,   // open or not played string
    FRET_FINGER_FILLER = 7  // a string the instrument does not have, inside a position id
};

// A finger of the left hand on a keyboard: 0 the thumb (labelled "1") to 4 the little
// finger (labelled "5").
enum EKeyboardLeftFinger : int
{
    KEY_FINGER_1 = 0,
    KEY_FINGER_2 = 1,
    KEY_FINGER_3 = 2,
    KEY_FINGER_4 = 3,
    KEY_FINGER_5 = 4,
    KEY_FINGER_NONE = 6
};

// The harmonic function of a chord in a key. Not analysed yet: GetHarmonicFunction answers 0.
enum EHarmonicFunction : int
{
};

} // namespace harmokit
