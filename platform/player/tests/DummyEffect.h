#pragma once
// The visualisation module the player tests host (libdummy-effect.so). It writes one line per
// call to the file named by env DUMMY_EFFECT_LOG:
//   SetCore | SetCore null | Create | Destroy | MediaInfo <channels> <rate>
//   NotifyNewMedia <source URL> <MediaType> depth=<nesting> answer=<yes|no|...>
//   Render <state> <position ms> | Click <x> <y> | PlayStateChange <state>
//   PositionChange <from ms> <to ms> | EndOfStream | CurrentItemChange <source URL>
// NotifyNewMedia asks a Yes/No question (caption "Dummy"; not when env DUMMY_EFFECT_QUIET is
// set) and pumps one message. Render fills the rectangle with red = position / 20 (at most
// 255), green = twice the loudest swing of the waveform it is given (0 for silence), blue 128,
// and reports the chord C, G, Am, F by the second of the position (none when stopped).

#include "platform/com/Guid.h"

// {7F1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}
constexpr CLSID CLSID_DummyEffect = {0x7F1B2C3D, 0x4E5F, 0x4061, {0x82, 0x73, 0x94, 0xA5, 0xB6, 0xC7, 0xD8, 0xE9}};
constexpr const char* kDummyEffectKey = "DummyEffect";
