"""Folds a dictionary spelling to the form the word lists use: A to Z only."""

import functools
import pathlib
import re
import unicodedata

# The game's own folding table, read from the header the game and the data
# builder compile, so that there is one table and no copy to drift.
TABLE_PATH = pathlib.Path(__file__).resolve().parents[3] / "src" / "words" / "LetterFolding.h"
_ENTRY = re.compile(r"""\{U'(.)', "([A-Z]+)"\}""")


def read_table(path=TABLE_PATH):
    """The folding table of the header: character to letters."""
    text = pathlib.Path(path).read_text(encoding="utf-8")
    table = {char: letters for char, letters in _ENTRY.findall(text)}
    if len(table) < 52:
        raise RuntimeError(f"{path}: no folding table found")
    return table


_TABLE = read_table()


@functools.lru_cache(maxsize=None)
def fold_word(spelling):
    """Upper-case A-Z form of a spelling, or None when it has other characters.

    Accents are dropped and the ligatures spelled out, so "cœur" gives COEUR
    and "pâté" gives PATE; a hyphen, apostrophe, space or digit rejects it.
    """
    # Composed forms, so that an accent typed as a combining mark folds too.
    letters = [_TABLE.get(c) for c in unicodedata.normalize("NFC", spelling)]
    if not letters or None in letters:
        return None
    return "".join(letters)


def read_word_list(path):
    """The words of a word-list file (one a line) as a set."""
    with open(path, encoding="utf-8") as f:
        return {line for line in f.read().split("\n") if line}
