// SPDX-License-Identifier: MIT
// The seed corpus, written from readable key scripts with the key table's
// own tokens, so the seeds follow the table instead of a copy of it.
//   fuzz_seeds DIR           writes the seeds into DIR
//   fuzz_seeds --check DIR   exits 1 when DIR does not hold exactly them
// A seed is laid out as input_format.h says: the layout's byte, the setup
// byte, and a byte per step.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "input_format.h"
#include "key_script.h"
#include "texts/language.h"

namespace {

using namespace fuzz_input;

struct Paste {
    std::string text;
};
// A quantity key's menu.
struct Set {
    Quantity quantity;
};
struct Forget {
    Quantity quantity;
};
struct ClearTape {};
struct Speak {
    Language language;
};
// A key script, or any other step.
using Step = std::variant<std::string, Paste, Set, Forget, ClearTape, Speak>;

constexpr Quantity L = Quantity::L, C = Quantity::C, F = Quantity::F, Z = Quantity::Z, R = Quantity::R, U = Quantity::U,
                   I = Quantity::I, P = Quantity::P;
constexpr Speak English{Language::English}, Russian{Language::Russian};

struct Seed {
    const char* name;
    std::uint8_t setup;
    std::vector<Step> steps;
};

std::vector<Seed> seeds() {
    return {
        {"chain", 0, {"12.5 + 3 = X 4 - 1 / 3 ="}},
        {"signs", 0, {"- 5 X - 2 = 5 + - - 3 = - - . 5 ="}},
        {"divide-by-zero", 0, {"7 / 0 + 2 = 5 / - . ="}},
        {"minus-accumulator", 0, {"5 + - + 2 dB dB + 3 ="}},
        {"empty-accumulator", 0, {"5 dB dB + 3 ="}},
        {"resonant", 0, {"10 Lx 100 Cx Fx Zx Lx C 1000 Zx 100 Cx Lx Fx"}},
        {"resonant-range", 0, {"K 100 Fx 1 Cx Lx K Lx 2.2 Lx"}},
        {"resistive", 0, {"12 Ux 3 Ix Rx Px dB C K 10 Ux 3 Ix Rx"}},
        {"decibel", 0, {"0 dB 2 dB dB Px 0.5 dB - . dB"}},
        {"lone-minus-quantity", 0, {"5 + - Lx Px dB"}},
        {"huge-typed", 0, {std::string(50, '9') + " Lx C 1" + std::string(320, '0') + " + dB"}},
        {"double-overflow", 0, {"1" + std::string(200, '0') + " X = X = X ="}},
        {"store-overflow", 0, {"K " + std::string(38, '9') + " Lx C " + std::string(40, '9') + " Rx"}},
        {"typed-after-result", 0, {"12 Ux 3 Ix Rx 7 7 . 5 + 1 ="}},
        {"comma-chain", 1, {"12.5 + 3 = 0.125 X 8 ="}},
        {"comma-quantities", 1, {"2.2 Lx 1 Cx Fx 0.5 dB"}},
        {"count-top", 2 | (3 << 2), {"dB dB dB dB dB 5 + 3 = Lx Lx Lx Lx Lx"}},
        {"count-top-operand", 2 | (1 << 2), {"Lx 5 + 2 = 3 +"}},
        {"overflow-goes-on",
         0,
         {"5 + " + std::string(309, '9') + " = CE 1 = =",
          "1" + std::string(200, '0') + " X 1" + std::string(200, '0') + " = CE 2 + 3 ="}},
        {"paste",
         1,
         {Paste{" 12.5 "}, "+", Paste{"1 000,25"}, "=", Paste{"2E+200"}, "5 X", Paste{"-1,5e-06"}, "= Lx",
          Paste{"12 V"}, Paste{""}, Paste{"1.2.3"}, Paste{std::string(500, '1')}}},
        {"paste-units",
         0,
         {Paste{"47 nF"}, "Cx", Paste{"4.7 µH"}, "Lx Fx K", Paste{"0,047 мкФ"}, "Cx", Paste{"455 кГц"}, "Fx C",
          Paste{"4k7"}, "Rx", Paste{"2R2"}, "Ix Ux", Paste{"1M5"}, Paste{"4n7"}, Paste{"5 dB"}, "2 + -", Paste{"20 mA"},
          "="}},
        {"paste-meets-key",
         0,
         {Paste{"47 nF"},  "Lx K Cx", Paste{"100 Ом"},  "Ux Zx C",       Paste{"4u7"},   "Lx", Paste{"47n"},  "Cx K",
          Paste{"4R7"},    "Rx",      Paste{"2к2"},     "Ux Ix",         Paste{"2,2 k"}, "Px", Paste{"4.7m"}, "- 5",
          Paste{"1e30 F"}, "Lx Cx",   Paste{"4.7 mkH"}, "Lx 12 Ux 3 Ix", Paste{"20 V"},  "Ux"}},
        {"ce-in-a-calculation", 1, {"12 + 5 CE = 5 X CE - 3 = 7 / 2 CE = 12 + 5 CE + 1 = CE CE - 5 ="}},
        {"paste-marks",
         1,
         {Paste{"1,234.5"}, "+", Paste{"1.234,5"}, "=", Paste{"1.000"}, Paste{"1,000,000"}, "-",
          Paste{"\xE2\x88\x92"
                "3"},
          "X", Paste{"1e5"}, "=", Paste{"+2,5\xD0\x95-3"}, Paste{"0.125"}}},
        // The key menus: a value set into a solved group, then computed from.
        {"key-menu",
         0,
         {"10 Lx 100 Cx Fx 5", Set{F}, "Lx", Forget{C}, "7 Cx", Set{L}, Forget{F}, "Fx 12 Ux 3", Set{I}, "Rx",
          Forget{R}, Set{P}, "Rx Ix"}},
        {"key-menu-range", 1, {"K 2.2", Set{L}, "100", Set{C}, "Fx K", Set{F}, Forget{L}, "Lx K 0.5", Set{U}, "Ix"}},
        // A paste waits for its key: another key's menu refuses it and leaves
        // it; forgetting leaves it too.
        {"key-menu-paste",
         0,
         {Paste{"47 nF"}, Set{L}, Forget{C}, Set{C}, Paste{"4u7"}, Set{F}, Set{L}, Paste{"12.5"}, Set{R}, "Ix",
          Paste{"2k2"}, "K", Set{Z}, "Fx"}},
        // Faults: a lone minus, a store beyond single range in the checked
        // range, a value too large for single precision.
        {"key-menu-faults",
         0,
         {"5 + -", Set{L}, "K 1" + std::string(36, '0'), Set{L}, "C 1" + std::string(39, '0'), Set{U}, "C 0", Set{R},
          Forget{R}}},
        {"key-menu-count-top", 2 | (2 << 2), {"dB", Set{L}, Set{C}, Forget{L}, "Lx"}},
        // Results whose cut to decimals would be 0.
        {"small-results", 0, {"0.001 Ux 0.001 Ix Px C 1.0001 dB C K 0.001 Ux 0.001 Ix Px - 1 X"}},
        // A language asked for while already in use leaves the box's words
        // beside the readout (found by fuzz_short).
        {"language-after-a-box", 0, {"5 + -", Set{L}, "K 0 0 0 0 0 0 0 0 0 dB", Russian}},
        // dB refuses a waiting paste with a unit, and records no level
        // (found by fuzz_short).
        {"level-refuses-a-unit", 1, {Paste{"12 V"}, Paste{""}, "dB", Paste{"47 nF"}, "5 dB"}},
        // A result below the smallest normal single, written in full: the
        // single nearest it may lie a little further from zero (found by
        // the long run).
        {"subnormal-result",
         0,
         {"0 0 0 0 0 0 0 0 0 0 0 0 0 C 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9 0 0 0 0 0 0 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 K 1 0 0 Fx 1 Cx Lx"}},
        // The journal and the language: lines stay as they were written,
        // every word after the switch is in the new language.
        {"journal-and-language",
         1,
         {"12.5 + 3 =",   English, "10 Lx 100 Cx Fx", ClearTape{}, "2 dB",  Russian,     "K",         English,
          Paste{"47 nF"}, "Lx",    Forget{C},         "7 / 0 =",   Russian, ClearTape{}, ClearTape{}, English,
          English,        "0 dB",  Paste{"5 dB"},     "5 + -",     "Lx"}},
    };
}

std::vector<std::uint8_t> bytesOf(const Seed& seed) {
    std::vector<std::uint8_t> out{Layout, seed.setup};
    for (const Step& step : seed.steps) {
        if (const auto* script = std::get_if<std::string>(&step)) {
            for (const auto& token : keyScript(*script))
                for (Key k : token)
                    out.push_back(static_cast<std::uint8_t>(k));
            continue;
        }
        if (const auto* set = std::get_if<Set>(&step)) {
            out.push_back(static_cast<std::uint8_t>(FirstSet + indexOf(set->quantity)));
            continue;
        }
        if (const auto* forget = std::get_if<Forget>(&step)) {
            out.push_back(static_cast<std::uint8_t>(FirstForget + indexOf(forget->quantity)));
            continue;
        }
        if (std::holds_alternative<ClearTape>(step)) {
            out.push_back(FirstClearTape);
            continue;
        }
        if (const auto* speak = std::get_if<Speak>(&step)) {
            out.push_back(static_cast<std::uint8_t>(FirstLanguage + (speak->language == Language::English ? 1 : 0)));
            continue;
        }
        const std::string& text = std::get<Paste>(step).text;
        const bool long8 = text.size() > 255;
        const std::size_t length = long8 ? (text.size() + 7) / 8 : text.size();
        out.push_back(long8 ? LongPaste : FirstPaste);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
        // A long text is read in eights: the rest is padded with blanks.
        if (long8) out.insert(out.end(), length * 8 - text.size(), ' ');
    }
    return out;
}

std::vector<std::uint8_t> read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: fuzz_seeds [--check] DIR\n");
        return 2;
    }
    const fs::path dir = argv[argc - 1];
    int stale = 0;
    std::size_t count = 0;
    for (const Seed& seed : seeds()) {
        ++count;
        const auto bytes = bytesOf(seed);
        if (!check) {
            fs::create_directories(dir);
            std::ofstream(dir / seed.name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        } else if (!fs::exists(dir / seed.name) || read(dir / seed.name) != bytes) {
            std::fprintf(stderr, "seed %s is not what its script writes: run fuzz_seeds %s\n", seed.name, argv[2]);
            ++stale;
        }
    }
    if (check) {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) --count;
        if (count != 0) {
            std::fprintf(stderr, "the corpus does not hold exactly the seeds\n");
            ++stale;
        }
    }
    return stale ? 1 : 0;
}
