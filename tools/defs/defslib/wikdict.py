"""Pulls the source-language sense glosses out of WikDict's dictd editions.

An entry is rendered as a headword line ("maison /mɛ.zɔ̃/ <n, fem>"), then for
each sense a line of translations (numbered "1. ", "2. " when there are
several) followed by the sense's gloss in the source language; lines holding
only a number belong to the layout. Every edition of a source language carries
the same glosses but only for the senses that have translations into its target
language, so the editions are merged.
"""

import re

from . import dictd

_POS_TAG = re.compile(r"\s*<([^>]*)>\s*$")
_NUMBER_ONLY = re.compile(r"^\s*\d+\.\s*$")
_NUMBERED_TRANSLATION = re.compile(r"^\d+\. ")


def parse_entry(text):
    """(spelling, part-of-speech tag or None, glosses) of one entry's text."""
    lines = text.rstrip("\n").split("\n")
    head = lines[0]
    match = _POS_TAG.search(head)
    pos = match.group(1).strip() if match else None
    if match:
        head = head[:match.start()]
    slash = head.find(" /")
    spelling = (head[:slash] if slash >= 0 else head).strip()
    glosses = []
    for i, line in enumerate(lines[1:]):
        if not line.strip() or _NUMBER_ONLY.match(line):
            continue
        if i == 0 or _NUMBERED_TRANSLATION.match(line):
            continue
        glosses.append(line.strip())
    return spelling, pos, glosses


def ordered_union(lists):
    """Merges lists of the same items kept in one underlying order.

    Each new item goes right after the nearest earlier item of its own list
    that is already merged, so senses keep their source order as far as the
    partial lists tell it.
    """
    merged = []
    for items in lists:
        anchor = -1
        for item in items:
            if item in merged:
                anchor = merged.index(item)
                continue
            anchor += 1
            merged.insert(anchor, item)
    return merged


def read_glosses(editions):
    """{(spelling, pos tag): [gloss, ...]} over the given (index, dict) path pairs.

    Editions are read in the order given; the result's keys are in first-seen
    order, so the output is the same for the same editions.
    """
    per_edition = {}
    for index_path, dict_path in editions:
        for text in dictd.read_entries(index_path, dict_path):
            spelling, pos, glosses = parse_entry(text)
            if not glosses:
                continue
            lists = per_edition.setdefault((spelling, pos), [])
            if len(lists) == 0 or lists[-1][0] != index_path:
                lists.append((index_path, []))
            for gloss in glosses:
                if gloss not in lists[-1][1]:
                    lists[-1][1].append(gloss)
    # The fullest edition sets the order; the others fill in around it. The editions list a sense only
    # when it has translations into their language, and an entry's main sense has them in most: the
    # senses found in more editions come first (the editions list senses in no useful order of their own).
    result = {}
    for key, lists in per_edition.items():
        editions = [glosses for _, glosses in lists]
        merged = ordered_union(sorted(editions, key=len, reverse=True))
        counts = {g: sum(g in glosses for glosses in editions) for g in merged}
        result[key] = sorted(merged, key=lambda g: -counts[g])
    return result
