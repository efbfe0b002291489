// SPDX-License-Identifier: MIT
// Random key sequences on the calculator behind a fake window. Every press is
// checked against the rules in press_checks.h; the first breach aborts with
// the sequence that led to it, so libFuzzer keeps the input as a crash.
//
// Input layout: the first byte sets up the run, every further byte is one
// press of key (byte mod KeyCount), at most MaxPresses of them; except the
// bytes from PasteByte up, each a paste of the clipboard: the next byte is the
// text's length (times 8 for the last byte value, so that texts beyond the
// parser's 400 bytes come up), and that many bytes, any bytes, are the text.
//   bit 0 of the first byte: the decimal separator, '.' or ','.
//   bit 1: start with operandCount a few steps below 32767 (bits 2..6 say how
//          many), as that many presses of dB on "0." after start-up leave it.
//          The count overflow would otherwise need more presses than an input
//          holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "press_checks.h"
#include "rig.h"

namespace {

constexpr std::size_t MaxPresses = 4096;
constexpr std::uint8_t PasteByte = 252;

// The figure a run reports when it ends: how many presses were checked.
struct Tally {
    unsigned long long inputs = 0;
    unsigned long long presses = 0;
    ~Tally() { std::fprintf(stderr, "calculator_fuzz: %llu presses checked in %llu inputs\n", presses, inputs); }
} tally;

Observed observe(const Rig& rig) { return {rig.calc.state(), rig.calc.subject(), rig.calc.panel()}; }

// One step of an input: a key press, or a paste of the text that follows.
struct Step {
    std::optional<Key> key;
    std::string_view text;  // the pasted text when there is no key
    std::size_t next;       // where the step after it starts
};

Step stepAt(std::span<const std::uint8_t> bytes, std::size_t i) {
    if (bytes[i] < PasteByte) return {static_cast<Key>(bytes[i] % KeyCount), {}, i + 1};
    std::size_t length = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    if (bytes[i] == 0xff) length *= 8;
    const std::size_t start = std::min(i + 2, bytes.size());
    const std::size_t end = std::min(start + length, bytes.size());
    return {std::nullopt, {reinterpret_cast<const char*>(bytes.data() + start), end - start}, end};
}

std::string shown(const Step& step) {
    if (step.key) return std::string(specOf(*step.key).token);
    std::string out = "paste\"";
    for (char c : step.text.substr(0, 40)) {
        if (c >= 0x20 && c < 0x7f && c != '"')
            out += c;
        else
            out += "\\x" + std::string(1, "0123456789abcdef"[(c >> 4) & 15]) + "0123456789abcdef"[c & 15];
    }
    return out + (step.text.size() > 40 ? "...\"" : "\"") + "(" + std::to_string(step.text.size()) + ")";
}

[[noreturn]] void breach(const std::string& what, char separator, std::span<const std::uint8_t> bytes, std::size_t at,
                         const Observed& before) {
    std::string steps;
    std::size_t count = 0;
    for (std::size_t i = 0; i <= at && i < bytes.size(); ++count) {
        const Step step = stepAt(bytes, i);
        if (!steps.empty()) steps += ' ';
        steps += shown(step);
        i = step.next;
    }
    std::fprintf(stderr, "\nBREACH at step %zu (%s), separator '%c': %s\n", count, shown(stepAt(bytes, at)).c_str(),
                 separator, what.c_str());
    std::fprintf(stderr, "readout before: \"%.80s\"%s\nsteps: %s\n", before.panel.readout.c_str(),
                 before.panel.readout.size() > 80 ? "..." : "", steps.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t setup = data[0];
    const char separator = (setup & 1) ? ',' : '.';
    std::span<const std::uint8_t> bytes(data + 1, std::min(size - 1, MaxPresses));

    Rig rig(separator);
    if (setup & 2) {
        rig.changeState([setup](CalculatorState& s) {
            s.operandCount = static_cast<std::int16_t>(32767 - ((setup >> 2) & 31));
            s.entry = EntryState::Quantity;
            s.lastOperation = DecibelTaken{};
            s.fractionEntry = true;
        });
    }

    ++tally.inputs;
    // The panel the calculator starts from tells its state; each press then
    // keeps it so.
    if (const std::string what = panelBreachOf(observe(rig), separator); !what.empty())
        breach("after start-up: " + what, separator, bytes, 0, observe(rig));
    // A paste that said what it is, for the quantity key pressed next.
    std::optional<PastedValue> pasted;
    for (std::size_t i = 0; i < bytes.size();) {
        ++tally.presses;
        const Step step = stepAt(bytes, i);
        const Observed before = observe(rig);
        const std::size_t boxes = rig.view.warnings.size();
        try {
            if (step.key)
                rig.press(*step.key);
            else
                rig.calc.paste(step.text);
        } catch (const std::exception& e) {
            breach(std::string("an exception escaped the press: ") + e.what(), separator, bytes, i, before);
        } catch (...) {
            breach("an exception escaped the press", separator, bytes, i, before);
        }
        std::span<const std::string> warnings(rig.view.warnings.data() + boxes, rig.view.warnings.size() - boxes);
        std::string what;
        if (!step.key)
            what = pasteBreachOf(step.text, before, observe(rig), warnings, separator);
        else if (isQuantity(*step.key) && pasted)
            what = pastedKeyBreachOf(*pasted, *step.key, before, observe(rig), warnings, separator);
        else
            what = breachOf(*step.key, before, observe(rig), warnings, separator);
        if (!what.empty()) breach(what, separator, bytes, i, before);
        if (!step.key) {
            // A refused paste leaves the value pasted before it.
            if (warnings.empty()) pasted = pastedValue(step.text, separator, before.state.entry == EntryState::Sign);
        } else if (*step.key != Key::Range) {
            // Only a refusal leaves the value for its own key.
            const bool refused = (isQuantity(*step.key) && pasted &&
                                  std::holds_alternative<Refusal>(
                                      takenBy(*pasted, quantityOf(*step.key), before.panel.rangeChecked, separator))) ||
                                 (!warnings.empty() && isPasteRefusalBy(*step.key, warnings.back()));
            if (!refused) pasted.reset();
        }
        // The window shows what the calculator holds, as the press left it.
        if (rig.view.drawn != rig.calc.panel())
            breach("the panel drawn is not the calculator's", separator, bytes, i, before);
        // Only the boxes of the last press are looked at; a long run must not
        // pile them up.
        if (rig.view.warnings.size() > 64) rig.view.warnings.clear();
        i = step.next;
    }
    return 0;
}
