// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/keys.h"

// How a fuzz input is laid out, for the target that reads it and the seed
// writer alike.
//
// The first byte names the layout. This is the second: the first had no such
// byte and began with the setup byte, whose bit 7 was never set, so no input
// of the first layout reads as one of this. An input that starts with any
// other byte runs nothing.
//
// The next byte sets up the run:
//   bit 0: the decimal separator, '.' or ','.
//   bit 1: start with operandCount a few steps below 32767 (bits 2..6 say how
//          many), as that many presses of dB on "0." after start-up leave it.
//          The count overflow would otherwise need more presses than an input
//          holds.
// Every further byte is one step, at most MaxSteps of them.
namespace fuzz_input {

inline constexpr std::uint8_t Layout = 0x82;

// The first bytes press a key each: byte mod KeyCount, each key as often.
inline constexpr std::uint8_t FirstSet = 8 * KeyCount;
static_assert(FirstSet == 224);
// "Задать из индикатора" and "Забыть значение" on quantity byte - First...
inline constexpr std::uint8_t FirstForget = FirstSet + QuantityCount;
// The journal cleared.
inline constexpr std::uint8_t FirstClearTape = FirstForget + QuantityCount;
// The language switched: Russian on an even byte, English on an odd one.
inline constexpr std::uint8_t FirstLanguage = FirstClearTape + 4;
// A paste of the clipboard: the next byte is the text's length (times 8 for
// the last byte value, so that texts beyond the parser's 400 bytes come up),
// and that many bytes, any bytes, are the text.
inline constexpr std::uint8_t FirstPaste = 252;
inline constexpr std::uint8_t LongPaste = 255;
static_assert(FirstLanguage + 8 == FirstPaste);

inline constexpr std::size_t MaxSteps = 4096;

}  // namespace fuzz_input
