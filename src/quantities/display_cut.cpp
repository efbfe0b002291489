// SPDX-License-Identifier: MIT
#include "quantities/display_cut.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace {

// 53 bits of mantissa, ten of the power of ten and 23 of the margin.
__extension__ typedef unsigned __int128 Wide;

// 2^-22 of the value, in the integer form below: m (1 + 2^-22) = m (2^22 + 1) / 2^22.
constexpr int MarginBits = 22;

Wide shiftedDown(Wide value, int bits) { return bits >= 128 ? 0 : value >> bits; }

}  // namespace

double displayCut(double value, int decimals) {
    assert(decimals >= 0 && decimals <= 6);
    if (!std::isfinite(value) || value == 0) return value == 0 ? 0.0 : value;

    // |value| = mantissa * 2^exponent, read from the bits: a whole mantissa
    // of up to 53 bits, subnormals included.
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(value));
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased ? fraction | (std::uint64_t{1} << 52) : fraction;
    const int exponent = (biased ? biased : 1) - 1075;
    // A whole number is a cut point at any number of decimals.
    if (exponent >= 0) return value;

    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;

    // m = |value| * 10^d = scaled / 2^shift, exactly.
    const int shift = -exponent;
    const Wide scaled = static_cast<Wide>(mantissa) * scale;
    const Wide floorOfM = shiftedDown(scaled, shift);
    const bool mIsWhole = shift < 128 && (floorOfM << shift) == scaled;
    const Wide ceilOfM = floorOfM + (mIsWhole ? 0 : 1);
    const Wide withMargin = shiftedDown(scaled * ((Wide{1} << MarginBits) + 1), shift + MarginBits);
    const Wide cut = std::min(withMargin, ceilOfM);

    if (cut == 0) return 0.0;
    const double magnitude = static_cast<double>(cut) / static_cast<double>(scale);
    return std::signbit(value) ? -magnitude : magnitude;
}

double shownCut(double value, int decimals) {
    const double cut = displayCut(value, decimals);
    if (cut != 0 || value == 0) return cut;
    // + 0.0: a value too small even for a subnormal single shows as 0, not -0.
    return static_cast<double>(static_cast<float>(value)) + 0.0;
}
