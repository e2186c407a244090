"""The library of reusable SVG elements: the sheets in symbols/, plus paints defined while drawing.

A picture carries only the definitions it reaches, so editing one symbol rebakes only the pictures that use it.
"""

import functools
import hashlib
import re
from pathlib import Path
from xml.etree import ElementTree

_SHEETS = Path(__file__).resolve().parent.parent / "symbols"
_REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')


@functools.cache
def _library():
    ElementTree.register_namespace("", "http://www.w3.org/2000/svg")
    library = {}
    for sheet in sorted(_SHEETS.rglob("*.svg")):
        for symbol in ElementTree.parse(sheet).getroot():
            name = symbol.attrib["id"]
            if name in library:
                raise ValueError(f"{sheet.name} defines the symbol '{name}' a second time")
            library[name] = ElementTree.tostring(symbol, encoding="unicode").strip()
    return library


def define(markup):
    """Adds a gradient, clip path or filter under an id made from its content, and returns its url()."""
    name = "d" + hashlib.sha256(markup.encode()).hexdigest()[:12]
    _library()[name] = re.sub(r"^<\w+", rf'\g<0> id="{name}"', markup)
    return f"url(#{name})"


def needed_by(markup):
    """The definitions that the markup refers to, directly or not."""
    found = {}
    waiting = _REFERENCE.findall(markup)
    while waiting:
        name = waiting.pop()
        if name in found:
            continue
        if name not in _library():
            raise ValueError(f"no sheet in symbols/ defines '{name}'")
        found[name] = _library()[name]
        waiting += _REFERENCE.findall(found[name])
    return "".join(found.values())
