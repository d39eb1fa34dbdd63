"""Folds a dictionary spelling to the form the word lists use: A to Z only."""

import functools
import re
import unicodedata

_LIGATURES = {"œ": "oe", "Œ": "OE", "æ": "ae", "Æ": "AE"}
_WORD = re.compile(r"[A-Z]+")


@functools.lru_cache(maxsize=None)
def fold_word(spelling):
    """Upper-case A-Z form of a spelling, or None when it has other characters.

    Accents are dropped and the ligatures spelled out, so "cœur" gives COEUR
    and "pâté" gives PATE; a hyphen, apostrophe, space or digit rejects it.
    """
    if spelling.isascii():
        return spelling.upper() if spelling.isalpha() else None
    text = "".join(_LIGATURES.get(c, c) for c in spelling)
    text = unicodedata.normalize("NFD", text)
    text = "".join(c for c in text if not unicodedata.combining(c)).upper()
    return text if _WORD.fullmatch(text) else None


def read_word_list(path):
    """The words of a word-list file (one a line) as a set."""
    with open(path, encoding="utf-8") as f:
        return {line for line in f.read().split("\n") if line}
