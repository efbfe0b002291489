#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpus from readable key scripts.

A seed is the setup byte (bit 0: comma separator; bit 1: count near 32767,
bits 2..6 how far below) followed by one byte per key, the key's position in
the Key enum. Run it after changing the list; the files are committed.
"""
import pathlib

KEYS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "/", "+", "X",
        "-", "=", "C", "CE", "dB", "Lx", "Cx", "Fx", "Zx", "Rx", "Ux", "Ix", "Px", "K"]

SEEDS = {
    "chain": (0, "12.5 + 3 = X 4 - 1 / 3 ="),
    "signs": (0, "- 5 X - 2 = 5 + - - 3 = - - . 5 ="),
    "divide-by-zero": (0, "7 / 0 + 2 = 5 / - . ="),
    "minus-accumulator": (0, "5 + - + 2 dB dB + 3 ="),
    "empty-accumulator": (0, "5 dB dB + 3 ="),
    "resonant": (0, "10 Lx 100 Cx Fx Zx Lx C 1000 Zx 100 Cx Lx Fx"),
    "resonant-range": (0, "K 100 Fx 1 Cx Lx K Lx 2.2 Lx"),
    "resistive": (0, "12 Ux 3 Ix Rx Px dB C K 10 Ux 3 Ix Rx"),
    "decibel": (0, "0 dB 2 dB dB Px 0.5 dB - . dB"),
    "lone-minus-quantity": (0, "5 + - Lx Px dB"),
    "huge-typed": (0, "9" * 50 + " Lx C " + "1" + "0" * 320 + " + dB"),
    "double-overflow": (0, "1" + "0" * 200 + " X = X = X ="),
    "store-overflow": (0, "K " + "9" * 38 + " Lx C " + "9" * 40 + " Rx"),
    "typed-after-result": (0, "12 Ux 3 Ix Rx 7 7 . 5 + 1 ="),
    "comma-chain": (1, "12.5 + 3 = 0.125 X 8 ="),
    "comma-quantities": (1, "2.2 Lx 1 Cx Fx 0.5 dB"),
    "count-top": (2 | (3 << 2), "dB dB dB dB dB 5 + 3 = Lx Lx Lx Lx Lx"),
    "count-top-operand": (2 | (1 << 2), "Lx 5 + 2 = 3 +"),
}


def keys_of(script):
    out = []
    for token in script.split():
        if token in KEYS:
            out.append(KEYS.index(token))
        else:
            out.extend(KEYS.index(c) for c in token)
    return out


def main():
    folder = pathlib.Path(__file__).with_name("corpus")
    folder.mkdir(exist_ok=True)
    for name, (setup, script) in SEEDS.items():
        (folder / name).write_bytes(bytes([setup] + keys_of(script)))


if __name__ == "__main__":
    main()
