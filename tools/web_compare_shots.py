#!/usr/bin/python3
"""Compares two runs of the web check screenshot by screenshot, pixel by pixel.

    web_compare_shots.py BEFORE AFTER [DIFFS]

BEFORE and AFTER are two WEB_CHECK_OUT folders. For every PNG found in both (by its path below the
folder) prints the number of pixels that differ and the box around them; with DIFFS, writes
there for each differing screenshot a picture with the differing pixels in red over a pale copy
of the later one. Screenshots found in one folder only are named. Exits 0 whatever it finds: the
differences are for a person to explain.
"""
import os
import sys

from PIL import Image, ImageChops


def shots(folder):
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".png"):
                path = os.path.join(root, name)
                found[os.path.relpath(path, folder)] = path
    return found


def compare(before, after):
    """The number of differing pixels and their box, or None where the sizes differ."""
    if before.size != after.size:
        return None
    mask = ImageChops.difference(before, after).convert("L").point(lambda v: 255 if v else 0)
    return mask.histogram()[255], mask.getbbox(), mask


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    before, after = shots(sys.argv[1]), shots(sys.argv[2])
    diffs = sys.argv[3] if len(sys.argv) == 4 else None
    if diffs:
        os.makedirs(diffs, exist_ok=True)
    same = 0
    for name in sorted(set(before) & set(after)):
        old = Image.open(before[name]).convert("RGB")
        new = Image.open(after[name]).convert("RGB")
        result = compare(old, new)
        if result is None:
            print(f"{name}: size {old.size} before, {new.size} after")
            continue
        count, box, mask = result
        if not count:
            same += 1
            continue
        print(f"{name}: {count} pixels differ, within {box}")
        if diffs:
            pale = Image.blend(new, Image.new("RGB", new.size, "white"), 0.7)
            pale.paste(Image.new("RGB", new.size, (255, 0, 0)), mask=mask)
            pale.save(os.path.join(diffs, name.replace(os.sep, "_")))
    for name in sorted(set(before) - set(after)):
        print(f"{name}: only before")
    for name in sorted(set(after) - set(before)):
        print(f"{name}: only after")
    print(f"{same} of {len(set(before) & set(after))} screenshots the same, pixel for pixel")


if __name__ == "__main__":
    main()
