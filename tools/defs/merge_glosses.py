#!/usr/bin/python3
"""Merges files of glosses into one of the game's own-glosses files (glosses/en.tsv, glosses/fr.tsv).

Usage: merge_glosses.py TARGET PART...

TARGET keeps its opening comment lines; its glosses and those of the parts are sorted by spelling (as the
word lists fold it, then as written). A spelling and part of speech take the senses of the first file that
glosses them, the target first, then the parts in the order given: the parts are written apart, and a
second file's senses of the same word mostly say the first's again in other words. The senses keep their
order, since the first is the one the game shows in short. The lines are not checked here: the
definitions build does that.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from defslib.folding import fold_word  # noqa: E402


def _lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def merge(target, parts):
    """The merged text of target and parts."""
    head, glosses, seen, owner, dropped = [], [], set(), {}, 0
    for number, path in enumerate([target] + parts):
        if not os.path.exists(path) and number == 0:
            continue
        for line in _lines(path):
            if line.startswith("#") or not line.strip():
                if number == 0 and not glosses:
                    head.append(line)
                continue
            key = tuple(line.split("\t")[:2])
            if owner.setdefault(key, number) != number or line in seen:
                dropped += 1
                continue
            seen.add(line)
            glosses.append(line)
    while head and not head[-1].strip():
        head.pop()
    spelling = lambda line: line.split("\t")[0]  # noqa: E731
    glosses.sort(key=lambda line: (fold_word(spelling(line)) or spelling(line), spelling(line)))
    return "".join(line + "\n" for line in head + glosses), dropped


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    text, dropped = merge(argv[0], argv[1:])
    with open(argv[0], "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("merge_glosses: %s: %d glosses (%d lines left out: repeated, or a word and part of speech an "
          "earlier file glosses)" % (argv[0], sum(1 for line in text.split("\n") if line and not line.startswith("#")),
                                     dropped))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
