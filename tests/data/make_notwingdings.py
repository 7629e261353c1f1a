#!/usr/bin/python3
# Makes notwingdings.ttf: a font that calls itself "Wingdings" but has no glyph for 0xFC (nor for
# the symbol code 0xF0FC), only a square for "A". A check mark taken from it would fall back to
# another font's u-umlaut. Needs python3-fonttools; the tests use the file alone.
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def square():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((100, 600))
    pen.lineTo((600, 600))
    pen.lineTo((600, 0))
    pen.closePath()
    return pen.glyph()


def empty():
    return TTGlyphPen(None).glyph()


builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder([".notdef", "space", "A"])
builder.setupCharacterMap({0x20: "space", 0x41: "A"})
builder.setupGlyf({".notdef": empty(), "space": empty(), "A": square()})
builder.setupHorizontalMetrics({".notdef": (700, 0), "space": (700, 0), "A": (700, 100)})
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({"familyName": "Wingdings", "styleName": "Regular"})
builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
builder.setupPost()
builder.save(str(Path(__file__).with_name("notwingdings.ttf")))
