#!/usr/bin/env python3
"""Rewrites the arrow glyphs in C++ string literals as the display's single control bytes.

Screen texts are typed with the Unicode arrows for readability; the programs send the original
character set's bytes (0x12 up-down, 0x1D left-right, 0x18 up, 0x19 down, 0x1A right, 0x1B left).
A literal is split where a hex digit would otherwise extend the escape.
"""
import sys

ARROWS = {"↕": 0x12, "↔": 0x1D, "↑": 0x18, "↓": 0x19, "→": 0x1A, "←": 0x1B}

def convert(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in ARROWS:
            out.append("\\x%02x" % ARROWS[c])
            nxt = text[i + 1] if i + 1 < len(text) else ""
            if nxt and nxt in "0123456789abcdefABCDEF":
                out.append('" "')
        else:
            out.append(c)
        i += 1
    return "".join(out)

for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        src = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(convert(src))
