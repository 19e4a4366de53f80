#!/usr/bin/env python3
"""Compares the same-named PNG shots of two folders by their decoded pixels (the deflated bytes may
differ where the pixels do not) and lists each shot that differs; exits 1 if any does.

  tools/compare-shots.py DIR_A DIR_B [--blend-tolerance N]

With a tolerance, a pixel that SDL's alpha blitter blended (its alpha below 255 in either shot) may
differ by up to N in each channel; every other pixel must still be the same. Without one, every
pixel must be the same."""
import pathlib
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def unfilter(kind, line, prior, bpp):
    if kind == 0:  # the game writes no row filters
        return line
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = prior[i]
        corner = prior[i - bpp] if i >= bpp else 0
        guess = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
        out[i] = (out[i] + guess) & 0xFF
    return bytes(out)


def read_rgba_rows(path):
    """The rows of an 8-bit, non-interlaced RGBA PNG (what the game writes), as bytes."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise ValueError(f"{path}: not 8-bit non-interlaced RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * 4
    rows, prior = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        prior = unfilter(raw[start], raw[start + 1:start + 1 + stride], prior, 4)
        rows.append(prior)
    return width, rows


def worst_difference(a_rows, b_rows):
    """The largest channel difference at blended pixels, or None when an opaque pixel differs."""
    worst = 0
    for a, b in zip(a_rows, b_rows):
        if a == b:
            continue
        for x in range(0, len(a), 4):
            pa, pb = a[x:x + 4], b[x:x + 4]
            if pa == pb:
                continue
            if pa[3] == 255 and pb[3] == 255:
                return None
            worst = max(worst, *(abs(pa[i] - pb[i]) for i in range(4)))
    return worst


def main(args):
    tolerance = 0
    if "--blend-tolerance" in args:
        at = args.index("--blend-tolerance")
        tolerance = int(args[at + 1])
        del args[at:at + 2]
    a_dir, b_dir = map(pathlib.Path, args)
    differ = False
    for a_path in sorted(a_dir.glob("*.png")):
        b_path = b_dir / a_path.name
        try:
            a_width, a_rows = read_rgba_rows(a_path)
            b_width, b_rows = read_rgba_rows(b_path)
        except (OSError, ValueError, zlib.error) as fault:
            print(f"differs: {a_path.name} ({fault})")
            differ = True
            continue
        if (a_width, len(a_rows)) != (b_width, len(b_rows)):
            print(f"differs: {a_path.name} (size)")
            differ = True
            continue
        worst = worst_difference(a_rows, b_rows)
        if worst is None or worst > tolerance:
            reason = "an opaque pixel" if worst is None else f"by {worst} at blended pixels"
            print(f"differs: {a_path.name} ({reason})")
            differ = True
        elif worst > 0:
            print(f"within tolerance: {a_path.name} (by {worst} at blended pixels)")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
