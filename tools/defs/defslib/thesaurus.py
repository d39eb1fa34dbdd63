"""Synonyms from the LibreOffice thesauri (MyThes .dat files): a last resort for words with no gloss.

A .dat file starts with its encoding, then for each headword a line
"word|number of meanings" and that many lines "(part of speech)|synonym|...".
The French thesaurus lists one long group per part of speech, mixing senses,
so the synonyms whose own lists share most with the headword's come first: those
are the close ones ("feindre" lists much of what "simuler" lists, "admirer" little).
"""

import re

MAX_SYNONYMS = 6
_TERM_NOTE = re.compile(r"\s*\((?:generic|similar|related|antonym)[^)]*\)\s*$")


def read_thesaurus(path):
    """{headword: [(part of speech, [synonyms])]} in file order."""
    entries = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        f.readline()  # the encoding
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        head, _, count = lines[i].partition("|")
        i += 1
        if not count.strip().isdigit():
            continue
        meanings = []
        for line in lines[i:i + int(count)]:
            fields = line.split("|")
            pos = fields[0].strip().strip("()")
            synonyms = []
            for field in fields[1:]:
                if "(antonym)" in field:
                    continue
                synonym = _TERM_NOTE.sub("", field).strip()
                if synonym and synonym != head and synonym not in synonyms:
                    synonyms.append(synonym)
            if synonyms:
                meanings.append((pos, synonyms))
        i += int(count)
        if meanings:
            entries.setdefault(head, []).extend(meanings)
    return entries


def _closeness(thesaurus, synonym, named):
    theirs = {s for _, listed in thesaurus.get(synonym, ()) for s in listed}
    if not theirs:
        return 0.0
    return len(theirs & named) / (len(theirs) ** 0.5)


def close_synonyms(thesaurus, word, closest_first):
    """[(part of speech, [synonyms])] for one headword, a few each; with closest_first, ranked by closeness."""
    result = []
    for pos, synonyms in thesaurus.get(word, ()):
        single = [s for s in synonyms if " " not in s] or synonyms
        if closest_first:
            named = set(synonyms) | {word}
            single = sorted(single, key=lambda s: -_closeness(thesaurus, s, named))
        result.append((pos, single[:MAX_SYNONYMS]))
    return result


def synonyms_line(label, synonyms):
    """'Synonymes : feindre, imiter, contrefaire.'"""
    return "%s%s." % (label, ", ".join(synonyms))
