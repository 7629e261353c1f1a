#!/usr/bin/env python3
"""Measures the squares of a printed puzzle page.

Turns the first page of a printed PDF into a 300 ppi grey picture without smoothing (pdftoppm,
into a temporary folder), finds the board's grid lines as the columns and rows that are dark over
most of the board, and prints the distance between neighbouring lines in pixels and inches. Exits
1 when no grid is found or the squares are not 0.6 inch (within one percent).
    measure_squares.py printed.pdf
"""
import os
import subprocess
import sys
import tempfile

PPI = 300.0


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise SystemExit(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height]


def line_positions(counts):
    """Centres of the runs of indices whose dark count is near the largest."""
    top = max(counts)
    if top == 0:
        return []
    lines, run = [], []
    for i, count in enumerate(counts):
        if count >= 0.8 * top:
            run.append(i)
        elif run:
            lines.append(sum(run) / len(run))
            run = []
    if run:
        lines.append(sum(run) / len(run))
    return lines


def render_first_page(pdf, folder):
    """The PDF as binary PGM pages in folder; the path of the first."""
    # Smoothing would blur the grid lines into grey; the queue's Type 3 fonts make pdftoppm
    # complain harmlessly on stderr.
    done = subprocess.run(["pdftoppm", "-r", f"{PPI:g}", "-gray", "-aa", "no", "-aaVector", "no",
                           pdf, os.path.join(folder, "page")], stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise SystemExit(f"{pdf}: pdftoppm could not turn it into a picture")
    return os.path.join(folder, "page-1.pgm")


def main():
    pdf = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="rundfang-squares.") as folder:
        width, height, pixels = read_pgm(render_first_page(pdf, folder))
    dark_in_column = [0] * width
    dark_in_row = [0] * height
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        for x, value in enumerate(row):
            if value < 100:
                dark_in_column[x] += 1
                dark_in_row[y] += 1
    ok = True
    for name, counts in (("columns", dark_in_column), ("rows", dark_in_row)):
        lines = line_positions(counts)
        gaps = [b - a for a, b in zip(lines, lines[1:])]
        if len(gaps) < 4:
            print(f"{name}: no grid found")
            ok = False
            continue
        mean = sum(gaps) / len(gaps)
        inches = mean / PPI
        print(f"{name}: {len(gaps)} squares, {min(gaps):.1f} to {max(gaps):.1f} pixels, "
              f"mean {mean:.2f} pixels = {inches:.3f} inch at {PPI:g} ppi")
        if abs(inches - 0.6) > 0.006:
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
