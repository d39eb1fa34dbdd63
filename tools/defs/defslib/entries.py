"""Collects each word's records, spelling by spelling, and orders them for the files.

Several spellings fold to one word (pâte, pâté and pate are all PATE), so each
heading names its spelling when the word has more than one, or when the one it
has differs from the plain lower-case word.
"""

import re

from .store import Record

_NOT_WORD = re.compile(r"[\W_]+")


def sense_key(line):
    """What two wordings of one sense share: the words, without case or punctuation."""
    return _NOT_WORD.sub(" ", line.lower()).strip()


class WordEntries:
    """Headings with definition lines per folded word and spelling."""

    def __init__(self, merge_same_heading=False):
        # word -> spelling -> kind ("gloss" or "form") -> heading -> lines
        self._words = {}
        # English writes "Plural of cat." under the same "Noun" heading as the
        # glosses; French names its forms under headings of their own.
        self._merge = merge_same_heading
        # Rewrites form lines (heading, lines, has_own_gloss) -> lines; see form_meanings.
        self.form_meanings = None
        # (spelling, pos) -> lines of the game's own glosses taken, for the record of sources.
        self.own_glosses_taken = {}

    def add(self, word, spelling, kind, heading, lines, first=False):
        """Adds lines under a heading, after those it has, or with first before them."""
        headings = self._words.setdefault(word, {}).setdefault(spelling, {}).setdefault(kind, {})
        kept = headings.setdefault(heading, [])
        fresh = []
        for line in lines:
            if line and line not in kept and line not in fresh:
                fresh.append(line)
        if first:
            kept[:0] = fresh
        else:
            kept.extend(fresh)

    def lines(self, word, spelling, kind, heading):
        return self._words.get(word, {}).get(spelling, {}).get(kind, {}).get(heading, [])

    def put_first(self, word, spelling, heading):
        """Shows the heading's glosses before the spelling's other headings."""
        headings = self._words.get(word, {}).get(spelling, {}).get("gloss", {})
        if heading in headings:
            lines = headings.pop(heading)
            rest = dict(headings)
            headings.clear()
            headings[heading] = lines
            headings.update(rest)

    def gloss_headings(self, word, spelling):
        return self._words.get(word, {}).get(spelling, {}).get("gloss", {})

    def form_headings(self, word, spelling):
        return self._words.get(word, {}).get(spelling, {}).get("form", {})

    def words(self):
        return self._words.keys()

    def has_kind(self, word, kind):
        return any(lines for kinds in self._words.get(word, {}).values()
                   for lines in kinds.get(kind, {}).values())

    def records(self, word):
        """The word's records: real definitions first, then the lines that name a form."""
        plain = word.lower()
        spellings = sorted(self._words[word], key=lambda s: (s != plain, s))
        chosen = {}
        # A sense shows once per word, even when two spellings (abîme, abime) carry it.
        seen = set()
        for spelling in spellings:
            kinds = self._words[word][spelling]
            glosses = {h: list(lines) for h, lines in kinds.get("gloss", {}).items()}
            forms = dict(kinds.get("form", {}))
            if self.form_meanings:
                own = any(glosses.values())
                forms = {h: self.form_meanings(h, lines, own or h in glosses) for h, lines in forms.items()}
            if self._merge:
                for heading in list(forms):
                    if heading in glosses:
                        glosses[heading] += forms.pop(heading)
            for kind, headings in (("gloss", glosses), ("form", forms)):
                for heading, lines in headings.items():
                    fresh = []
                    for line in lines:
                        key = sense_key(line)
                        if key not in seen:
                            seen.add(key)
                            fresh.append(line)
                    if fresh:
                        chosen.setdefault(kind, []).append((spelling, heading, fresh))
        named = {spelling for items in chosen.values() for spelling, _, _ in items}
        # The exact spelling first (FUT is a form of être before it is fût's "Contenant."), its meanings
        # before its forms; then the other spellings' meanings and forms.
        items = [(spelling != plain, kind != "gloss", n, spelling, heading, lines)
                 for kind in ("gloss", "form") for n, (spelling, heading, lines) in enumerate(chosen.get(kind, ()))]
        records = []
        for _, _, _, spelling, heading, lines in sorted(items, key=lambda item: item[:3]):
            if len(named) > 1 or spelling != plain:
                heading = "%s (%s)" % (heading, spelling)
            records.append(Record(heading, lines))
        return records

    def all_records(self):
        return {word: self.records(word) for word in sorted(self._words)}
