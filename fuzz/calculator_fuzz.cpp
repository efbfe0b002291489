// SPDX-License-Identifier: MIT
// Random steps on the calculator behind a fake window: keys, pastes, a
// quantity key's menu, the journal and the language, as input_format.h lays
// them out. Every step is checked against the rules in press_checks.h; the
// first breach aborts with the steps that led to it, so libFuzzer keeps the
// input as a crash.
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

#include "calculator/calculator.h"
#include "calculator/key_table.h"
#include "fake_view.h"
#include "input_format.h"
#include "press_checks.h"
#include "quantities/pasted_text.h"
#include "quantities/quantity_table.h"

namespace {

using namespace fuzz_input;

// The figure a run reports when it ends: how many steps were checked.
struct Tally {
    unsigned long long inputs = 0;
    unsigned long long presses = 0;
    ~Tally() { std::fprintf(stderr, "calculator_fuzz: %llu presses checked in %llu inputs\n", presses, inputs); }
} tally;

// The fake window, which also keeps the lines put on the journal: once the
// journal is full its length no longer tells that a line came.
struct TapingView : FakeView {
    std::vector<std::string> lines;
    void taped(std::string_view line, bool /*oldestDropped*/) override { lines.emplace_back(line); }
};

struct Bench {
    explicit Bench(char separator) : calc(view, separator) { calc.load(); }
    TapingView view;
    Calculator calc;
};

Observed observe(const Bench& b) {
    const Tape& tape = b.calc.tape();
    return {b.calc.state(),    b.calc.subject(), b.calc.panel(),
            b.calc.language(), tape.size(),      tape.empty() ? std::string() : tape.newest()};
}

struct Step {
    UserStep user;
    std::size_t next;  // where the step after it starts
};

Step stepAt(std::span<const std::uint8_t> bytes, std::size_t i) {
    using Kind = UserStep::Kind;
    const std::uint8_t b = bytes[i];
    UserStep step;
    if (b < FirstSet) {
        step.key = static_cast<Key>(b % KeyCount);
    } else if (b < FirstForget) {
        step.kind = Kind::SetFromReadout;
        step.quantity = static_cast<Quantity>(b - FirstSet);
    } else if (b < FirstClearTape) {
        step.kind = Kind::Forget;
        step.quantity = static_cast<Quantity>(b - FirstForget);
    } else if (b < FirstLanguage) {
        step.kind = Kind::ClearTape;
    } else if (b < FirstPaste) {
        step.kind = Kind::SwitchLanguage;
        step.language = (b & 1) ? Language::English : Language::Russian;
    } else {
        std::size_t length = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        if (b == LongPaste) length *= 8;
        const std::size_t start = std::min(i + 2, bytes.size());
        const std::size_t end = std::min(start + length, bytes.size());
        step.kind = Kind::Paste;
        step.text = {reinterpret_cast<const char*>(bytes.data() + start), end - start};
        return {step, end};
    }
    return {step, i + 1};
}

std::string shown(const UserStep& step) {
    using Kind = UserStep::Kind;
    switch (step.kind) {
    case Kind::Press: return std::string(specOf(step.key).token);
    case Kind::SetFromReadout: return "set:" + std::string(letterOf(step.quantity));
    case Kind::Forget: return "forget:" + std::string(letterOf(step.quantity));
    case Kind::ClearTape: return "clear-journal";
    case Kind::SwitchLanguage: return "language:" + std::string(codeOf(step.language));
    case Kind::Paste: break;
    }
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
        steps += shown(step.user);
        i = step.next;
    }
    std::fprintf(stderr, "\nBREACH at step %zu (%s), separator '%c': %s\n", count,
                 shown(stepAt(bytes, at).user).c_str(), separator, what.c_str());
    std::fprintf(stderr, "readout before: \"%.80s\"%s\nsteps: %s\n", before.panel.readout.c_str(),
                 before.panel.readout.size() > 80 ? "..." : "", steps.c_str());
    std::abort();
}

// Runs the step on the calculator the way the window would.
void take(Bench& bench, const UserStep& step) {
    using Kind = UserStep::Kind;
    switch (step.kind) {
    case Kind::Press: bench.calc.press(step.key); break;
    case Kind::Paste: bench.calc.paste(step.text); break;
    case Kind::SetFromReadout: bench.calc.act(step.quantity, Calculator::KeyAction::SetFromReadout); break;
    case Kind::Forget: bench.calc.act(step.quantity, Calculator::KeyAction::Forget); break;
    case Kind::ClearTape: bench.calc.clearTape(); break;
    case Kind::SwitchLanguage: bench.calc.setLanguage(step.language); break;
    }
}

// The rule of the step's own kind.
std::string breachOfStep(const UserStep& step, const std::optional<WaitingPaste>& pasted, const Observed& before,
                         const Observed& after, std::span<const std::string> warnings, char separator) {
    using Kind = UserStep::Kind;
    switch (step.kind) {
    case Kind::Paste: return pasteBreachOf(step.text, before, after, warnings, separator);
    case Kind::SetFromReadout: return setBreachOf(step.quantity, pasted, before, after, warnings, separator);
    case Kind::Forget: return forgetBreachOf(step.quantity, before, after, warnings, separator);
    case Kind::ClearTape: return tapeClearedBreachOf(before, after, warnings);
    case Kind::SwitchLanguage: return languageBreachOf(step.language, before, after, warnings, separator);
    case Kind::Press: break;
    }
    if (isQuantity(step.key) && pasted && pasted->value)
        return pastedKeyBreachOf(*pasted->value, step.key, before, after, warnings, separator);
    return breachOf(step.key, before, after, warnings, separator);
}

// Whether the paste still waits for its key after the step: a paste that
// went in waits; any key but the range box, and setting a key, take it or
// replace it, except a key that refused it, which leaves it for the key it
// is meant for; forgetting, the journal and the language leave it alone.
void follow(std::optional<WaitingPaste>& pasted, const UserStep& step, const Observed& before,
            std::span<const std::string> warnings, char separator) {
    using Kind = UserStep::Kind;
    const bool takesPaste = (step.kind == Kind::Press && step.key != Key::Range) || step.kind == Kind::SetFromReadout;
    if (step.kind == Kind::Paste) {
        // A refused paste leaves the one pasted before it.
        if (warnings.empty())
            pasted = WaitingPaste{excerpt(step.text),
                                  pastedValue(step.text, separator, before.state.entry == EntryState::Sign)};
    } else if (takesPaste && pasted) {
        const bool forQuantity = step.kind == Kind::SetFromReadout || isQuantity(step.key);
        const Quantity q = step.kind == Kind::SetFromReadout ? step.quantity : quantityOf(step.key);
        const Key key = step.kind == Kind::SetFromReadout ? quantityKey(q) : step.key;
        const bool refused =
            (forQuantity && pasted->value &&
             std::holds_alternative<Refusal>(takenBy(*pasted->value, q, before.panel.rangeChecked, separator))) ||
            (!warnings.empty() && isPasteRefusalBy(key, warnings.back(), before.language));
        if (!refused) pasted.reset();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || data[0] != Layout) return 0;
    const std::uint8_t setup = data[1];
    const char separator = (setup & 1) ? ',' : '.';
    std::span<const std::uint8_t> bytes(data + 2, std::min(size - 2, MaxSteps));

    Bench bench(separator);
    if (setup & 2) {
        CalculatorState s = bench.calc.state();
        s.operandCount = static_cast<std::int16_t>(32767 - ((setup >> 2) & 31));
        s.entry = EntryState::Quantity;
        s.lastOperation = DecibelTaken{};
        s.fractionEntry = true;
        bench.calc.restore(s, bench.calc.panel().readout);
    }

    ++tally.inputs;
    // The panel the calculator starts from tells its state; each step then
    // keeps it so.
    if (const std::string what = panelBreachOf(observe(bench), separator); !what.empty())
        breach("after start-up: " + what, separator, bytes, 0, observe(bench));
    std::optional<WaitingPaste> pasted;
    FakeView& view = bench.view;
    for (std::size_t i = 0; i < bytes.size();) {
        ++tally.presses;
        const Step step = stepAt(bytes, i);
        const Observed before = observe(bench);
        const std::size_t boxes = view.warnings.size();
        const std::size_t announced = view.announced.size();
        bench.view.lines.clear();
        try {
            take(bench, step.user);
        } catch (const std::exception& e) {
            breach(std::string("an exception escaped the step: ") + e.what(), separator, bytes, i, before);
        } catch (...) {
            breach("an exception escaped the step", separator, bytes, i, before);
        }
        const Observed after = observe(bench);
        std::span<const std::string> warnings(view.warnings.data() + boxes, view.warnings.size() - boxes);
        std::string what = breachOfStep(step.user, pasted, before, after, warnings, separator);
        if (what.empty()) {
            const Said said{bench.view.lines,
                            std::span(view.announced.data() + announced, view.announced.size() - announced)};
            what = saidBreachOf(step.user, before, after, warnings, said, separator);
        }
        if (!what.empty()) breach(what, separator, bytes, i, before);
        follow(pasted, step.user, before, warnings, separator);
        // The window shows what the calculator holds, as the step left it.
        if (view.drawn != bench.calc.panel())
            breach("the panel drawn is not the calculator's", separator, bytes, i, before);
        // Only the boxes and words of the last step are looked at; a long
        // run must not pile them up.
        if (view.warnings.size() > 64) view.warnings.clear();
        if (view.announced.size() > 64) {
            view.announced.clear();
            view.announcedKinds.clear();
        }
        i = step.next;
    }
    return 0;
}
