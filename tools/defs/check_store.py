#!/usr/bin/python3
"""Re-reads built definition files the way the game does and checks their layout.

Usage: check_store.py FOLDER [--words FILE] [--show WORD ...]

FOLDER is dic-fr-full or dic-en-full. The lookup below follows the game's
reader step by step: the key scan, the plain-text search for "w=WORD\\n"
(never at position 0), a record read only up to the next header, the
definitions ranked by their stored text. Every word of --words (default: all
words with a record) must give a non-empty short and full definition, and every
shorthand line must expand without a warning.
"""

import argparse
import os
import re
import sys

# Checking must not write caches into the source tree.
sys.dont_write_bytecode = True

MAX_DEFINITIONS = 50
_KEY = re.compile(r"[A-Z]+")

from defslib.french_forms import PARTICIPLE_TEXTS as PARTICIPLE_QUALIFIERS  # noqa: E402
from defslib.french_forms import PERSON_TEXTS as PERSONS  # noqa: E402
from defslib.french_forms import SIMPLE_CODES  # noqa: E402
from defslib.french_forms import TENSE_TEXTS as TENSES  # noqa: E402


def decompress(text, warnings):
    if not text.startswith("@"):
        return text
    code = text[1:2]
    if code in SIMPLE_CODES:
        return SIMPLE_CODES[code] + text[2:].strip()
    if code == "b":
        qualifier = PARTICIPLE_QUALIFIERS.get(text[2:3])
        if qualifier is None:
            warnings.append(text)
            return ""
        return "Participe passé " + qualifier + text[3:].strip()
    if code in TENSES:
        person = PERSONS.get(text[2:3])
        if person is None:
            warnings.append(text)
            person = ""
        return person + TENSES[code] + " du verbe " + text[3:].strip()
    warnings.append(text)
    return ""


def heuristic(text):
    score = 900 if text.startswith("@") else 1000
    if "(Vieilli)" in text:
        score -= 380
    if "(Désuet)" in text:
        score -= 400
    return score


def find_definition(data, word, full, warnings):
    result = ""
    header = "w=" + word + "\n"
    h = data.find(header)
    while h > 0:
        end = data.find("\nw=", h + 2)
        start = h + 1
        while True:
            v = data.find("v=", start)
            if v < 0 or v >= end:
                break
            start = v + 1
            eol = data.find("\n", v + 1)
            if eol < 0:
                return result
            result += "<color=black>" + data[v + 2:eol].strip() + "</color>\n\n"
            definitions, scores = [], []
            d = data.find("\n#", v + 1)
            while 0 <= d < end:
                e = data.find("\n", d + 1)
                if e < 0 or len(definitions) >= MAX_DEFINITIONS:
                    break
                text = data[d + 2:e].strip()
                if text:
                    definitions.append(decompress(text, warnings))
                    scores.append(heuristic(text))
                d = data.find("\n#", e)
            if full:
                for p in range(len(definitions) - 1):
                    for q in range(p + 1, len(definitions)):
                        if scores[p] < scores[q]:
                            definitions[p], definitions[q] = definitions[q], definitions[p]
                            scores[p], scores[q] = scores[q], scores[p]
                result += "".join("• " + d + "\n\n" for d in definitions)
            elif definitions:
                best = 0
                best_score = 0
                for i, score in enumerate(scores):
                    if score > best_score:
                        best, best_score = i, score
                return definitions[best]
        h = data.find(header, h + 1)
    return result


def file_key(keys, word):
    i = 0
    while i < len(keys) - 1 and keys[i + 1] < word:
        i += 1
    return keys[i]


class Store:
    def __init__(self, folder):
        self.folder = folder
        with open(os.path.join(folder, "keys"), encoding="ascii") as f:
            self.keys = [k for k in f.read().split("\n") if k]
        self._files = {}

    def text(self, key):
        if key not in self._files:
            with open(os.path.join(self.folder, "dic_" + key), encoding="utf-8", newline="") as f:
                self._files[key] = f.read()
        return self._files[key]

    def lookup(self, word, full, warnings):
        return find_definition(self.text(file_key(self.keys, word)), word, full, warnings)


def layout_problems(store):
    """Everything in the folder that breaks the rules the reader depends on."""
    problems = []
    keys = store.keys
    if not keys or keys[0] != "A":
        problems.append("the first key is not A")
    for a, b in zip(keys, keys[1:]):
        if not a < b:
            problems.append("keys not strictly increasing: %s, %s" % (a, b))
    problems += ["bad key %r" % k for k in keys if not _KEY.fullmatch(k)]
    names = sorted(n for n in os.listdir(store.folder) if n.startswith("dic_"))
    if names != sorted("dic_" + k for k in keys):
        problems.append("definition files and keys differ")
    words = []
    for i, key in enumerate(keys):
        data = store.text(key)
        upper = keys[i + 1] if i + 1 < len(keys) else None
        if data.startswith("w="):
            problems.append("%s: a header at the first character" % key)
        last_header = data.rfind("\nw=")
        if last_header < 0 or "\n" in data[last_header + 1:].rstrip("\n"):
            problems.append("%s: does not end with a header" % key)
        lines = data.split("\n")
        for n, line in enumerate(lines[1:-1], start=2):
            if line.startswith("w="):
                word = line[2:]
                if word == "" and n == len(lines) - 1:
                    continue
                if not _KEY.fullmatch(word):
                    problems.append("%s:%d: bad header %r" % (key, n, line))
                    continue
                if (i > 0 and not word > key) or (upper is not None and not word <= upper):
                    problems.append("%s:%d: %s is outside the file's range" % (key, n, word))
                words.append(word)
            elif line.startswith("v=") or line.startswith("#"):
                text = line[2:] if line.startswith("v=") else line[1:]
                if "v=" in text or "w=" in text:
                    problems.append("%s:%d: marker inside a text: %r" % (key, n, line))
                if not text.strip():
                    problems.append("%s:%d: empty line text" % (key, n))
            else:
                problems.append("%s:%d: stray line %r" % (key, n, line))
    return problems, sorted(set(words))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--words", help="words that must have a definition, one a line")
    parser.add_argument("--show", nargs="*", default=[], help="print these words' definitions")
    args = parser.parse_args(argv)
    store = Store(args.folder)
    problems, words = layout_problems(store)
    if args.words:
        with open(args.words, encoding="ascii") as f:
            words = [w for w in f.read().split("\n") if w]
    warnings = []
    for word in words:
        if not store.lookup(word, False, warnings) or not store.lookup(word, True, warnings):
            problems.append("%s: no definition found" % word)
    problems += ["shorthand does not expand: %r" % w for w in sorted(set(warnings))]
    for word in args.show:
        print("%s\n  short: %s\n  full: %s" % (word, store.lookup(word, False, []),
                                              store.lookup(word, True, []).replace("\n", "\n        ")))
    for problem in problems[:50]:
        print("problem: " + problem)
    print("%s: %d keys, %d words looked up, %d problems" % (args.folder, len(store.keys), len(words),
                                                          len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
