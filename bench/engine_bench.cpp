// SPDX-License-Identifier: MIT
// Presses per second through the calculator alone: the cost of a press
// without Qt, for a mix of what users type. The view it draws on keeps
// nothing, so that what is measured is the calculator's own work.
//
//   engine_bench [--smoke] [Google Benchmark flags]
//
// --smoke runs each benchmark for a few iterations only, to show it still
// runs and still produces what it should.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "key_script.h"
#include "quantities/standard_pairs.h"

namespace {

// Google Benchmark reports a benchmark that skipped with an error but still
// exits 0; the smoke test must fail on it.
bool sequenceBroken = false;

// Chain arithmetic, a resonant circuit solved in both ranges, a resistive
// one, dB of a power, corrections with CE; ends with C, so that every pass
// starts from the same state. It raises no warning.
const char* const MixedScript =
    "12.5 + 3 = X 4 / 8 = - 2.25 = CE 7 "
    "10 Lx 100 Cx Fx Zx K 1 Lx 2 Cx Fx K "
    "220 Ux 100 Rx Ix Px dB 0.5 Ix Rx Ux "
    "9 9 X 3 - 1 / 4 = dB C";

std::vector<Key> flatten(const std::string& script) {
    std::vector<Key> keys;
    for (const auto& token : keyScript(script))
        keys.insert(keys.end(), token.begin(), token.end());
    return keys;
}

// A window that shows nothing and counts the warnings it was asked for.
class CountingView : public CalculatorView {
public:
    int warnings = 0;
    void draw(const Panel&) override {}
    void showWarning(std::string_view) override { ++warnings; }
};

// The calculator's own work, with the panel and every text it tells made
// after each press.
void Mixed(benchmark::State& state) {
    const std::vector<Key> keys = flatten(MixedScript);
    CountingView view;
    Calculator calc(view, '.');
    calc.load();
    for (auto _ : state) {
        for (Key k : keys)
            calc.press(k);
        benchmark::DoNotOptimize(calc.panel().readout);
    }
    // A pass that warns or does not end on the cleared readout took another
    // path than the one meant to be measured.
    const char* broken = view.warnings != 0             ? "the mixed sequence raised a warning"
                         : calc.panel().readout != "0." ? "the mixed sequence did not end on \"0.\""
                                                        : nullptr;
    if (broken) {
        state.SkipWithError(broken);
        sequenceBroken = true;
    }
    state.counters["presses"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()), benchmark::Counter::kIsRate);
}

// The pair search, which a tooltip runs for L, C and R whenever their
// register changes: E24 for every part, E96 for resistors too. Values are
// spread over a decade so that no one place in the table is measured.
void Pairs(benchmark::State& state, const StandardSeries* series) {
    std::vector<double> values;
    for (int i = 0; i < 64; ++i)
        values.push_back(1000.0 * std::pow(10.0, (i + 0.37) / 64));
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        const auto pair = bestStandardPair(values[next], *series);
        found += pair.has_value();
        benchmark::DoNotOptimize(pair);
        next = (next + 1) % values.size();
    }
    // Off the standard values a pair always beats the single value.
    if (found == 0) {
        state.SkipWithError("the pair search found no pair");
        sequenceBroken = true;
    }
}

// A press that writes every key's note: after a range switch each of the
// eight tooltips and spoken descriptions is written again, L, C and R with
// their pairs and F with the neighbours of a tuned circuit.
void RangeSwitchWithAllNotes(benchmark::State& state) {
    CountingView view;
    Calculator calc(view, '.');
    calc.load();
    for (const auto& token : keyScript("4.7 Lx 7.1 Fx Cx Zx 9000 Rx 5 Ux Ix Px"))
        for (Key k : token)
            calc.press(k);
    for (auto _ : state) {
        calc.press(Key::Range);
        benchmark::DoNotOptimize(calc.panel().keyNotes);
    }
    if (view.warnings != 0 || calc.panel().keyNote(Quantity::C).find("\nF с") == std::string::npos) {
        state.SkipWithError("the notes were not written as meant");
        sequenceBroken = true;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());

    auto* mixed = benchmark::RegisterBenchmark("presses/mixed", Mixed);
    auto* pairsE24 = benchmark::RegisterBenchmark("notes/pair_search_E24", Pairs, &E24);
    auto* pairsE96 = benchmark::RegisterBenchmark("notes/pair_search_E96", Pairs, &E96);
    auto* allNotes = benchmark::RegisterBenchmark("notes/range_switch_writing_all_notes", RangeSwitchWithAllNotes);
    if (smoke) {
        for (auto* b : {mixed, pairsE24, pairsE96, allNotes})
            b->Iterations(20);
    }

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return sequenceBroken ? 1 : 0;
}
