// SPDX-License-Identifier: MIT
// Random key sequences on the calculator behind a fake window. Every press is
// checked against the rules in press_checks.h; the first breach aborts with
// the sequence that led to it, so libFuzzer keeps the input as a crash.
//
// Input layout: the first byte sets up the run, every further byte is one
// press of key (byte mod KeyCount), at most MaxPresses of them.
//   bit 0 of the first byte: the decimal separator, '.' or ','.
//   bit 1: start with OperandCount a few steps below 32767 (bits 2..6 say how
//          many), as that many presses of dB on "0." after start-up leave it.
//          The count overflow would otherwise need more presses than an input
//          holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "press_checks.h"
#include "rig.h"

namespace {

constexpr std::size_t MaxPresses = 4096;

// The figure a run reports when it ends: how many presses were checked.
struct Tally {
    unsigned long long inputs = 0;
    unsigned long long presses = 0;
    ~Tally() { std::fprintf(stderr, "calculator_fuzz: %llu presses checked in %llu inputs\n", presses, inputs); }
} tally;

Observed observe(const Rig& rig) { return {rig.calc.state(), rig.calc.panel()}; }

[[noreturn]] void breach(const std::string& what, char separator, std::span<const std::uint8_t> presses,
                         std::size_t index, const Observed& before) {
    std::string keys;
    for (std::size_t i = 0; i <= index; ++i) {
        if (!keys.empty()) keys += ' ';
        keys += specOf(static_cast<Key>(presses[i] % KeyCount)).token;
    }
    std::fprintf(stderr, "\nBREACH at press %zu (%s), separator '%c': %s\n", index + 1,
                 std::string(specOf(static_cast<Key>(presses[index] % KeyCount)).token).c_str(), separator,
                 what.c_str());
    std::fprintf(stderr, "readout before: \"%.80s\"%s\nkeys: %s\n", before.panel.readout.c_str(),
                 before.panel.readout.size() > 80 ? "..." : "", keys.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t setup = data[0];
    const char separator = (setup & 1) ? ',' : '.';
    std::span<const std::uint8_t> presses(data + 1, std::min(size - 1, MaxPresses));

    Rig rig(separator);
    if (setup & 2) {
        CalculatorState& s = rig.state();
        s.OperandCount = static_cast<std::int16_t>(32767 - ((setup >> 2) & 31));
        s.EntryState = TaggedValue::text("Ops");
        s.LastOperation = TaggedValue::text("Decibel");
        s.FractionEntry = true;
    }

    ++tally.inputs;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        ++tally.presses;
        const Key key = static_cast<Key>(presses[i] % KeyCount);
        const Observed before = observe(rig);
        const std::size_t shown = rig.view.warnings.size();
        try {
            rig.press(key);
        } catch (const std::exception& e) {
            breach(std::string("an exception escaped the press: ") + e.what(), separator, presses, i, before);
        } catch (...) {
            breach("an exception escaped the press", separator, presses, i, before);
        }
        std::span<const std::string> warnings(rig.view.warnings.data() + shown, rig.view.warnings.size() - shown);
        if (std::string what = breachOf(key, before, observe(rig), warnings, separator); !what.empty())
            breach(what, separator, presses, i, before);
        // The window shows what the calculator holds, as the press left it.
        if (rig.view.drawn != rig.calc.panel())
            breach("the panel drawn is not the calculator's", separator, presses, i, before);
        // Only the boxes of the last press are looked at; a long run must not
        // pile them up.
        if (rig.view.warnings.size() > 64) rig.view.warnings.clear();
    }
    return 0;
}
