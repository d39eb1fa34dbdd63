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
        # Lines of the English forms table given, and those whose base means nothing (form_table.FormLine).
        self.forms_table_taken = []
        self.forms_table_unexplained = []
        # Words whose forms come before their meanings: FED is the past of feed first, then a federal agent.
        self.forms_first = set()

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

    def remove(self, word, spelling, kind, line):
        """Takes a line out of every heading of the spelling's kind; a heading left empty goes too."""
        headings = self._words.get(word, {}).get(spelling, {}).get(kind, {})
        for heading in list(headings):
            headings[heading] = [kept for kept in headings[heading] if kept != line]
            if not headings[heading]:
                del headings[heading]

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

    def all_lines(self, word, kind):
        """Every line of a kind the word has, all spellings and headings."""
        return [line for kinds in self._words.get(word, {}).values() for lines in kinds.get(kind, {}).values()
                for line in lines]

    def records(self, word):
        """The word's records: real definitions first, then the lines that name a form (the other way round
        for the words of forms_first)."""
        plain = word.lower()
        forms_first = word in self.forms_first
        spellings = sorted(self._words[word], key=lambda s: (s != plain, s))
        chosen = {}
        # A sense shows once per word, even when two spellings (abîme, abime) carry it.
        seen = set()
        for spelling in spellings:
            kinds = self._words[word][spelling]
            glosses = {h: list(lines) for h, lines in kinds.get("gloss", {}).items()}
            forms = dict(kinds.get("form", {}))
            if self.form_meanings:
                own = any(glosses.values()) and not forms_first
                forms = {h: self.form_meanings(h, lines, own or (h in glosses and not forms_first))
                         for h, lines in forms.items()}
            if self._merge and forms_first:
                # The forms in their order, each before the meanings of its heading.
                forms = {h: lines + glosses.pop(h, []) for h, lines in forms.items()}
            elif self._merge:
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
        items = [(spelling != plain, (kind != "gloss") != forms_first, n, spelling, heading, lines)
                 for kind in ("gloss", "form") for n, (spelling, heading, lines) in enumerate(chosen.get(kind, ()))]
        records = []
        for _, _, _, spelling, heading, lines in sorted(items, key=lambda item: item[:3]):
            if len(named) > 1 or spelling != plain:
                heading = "%s (%s)" % (heading, spelling)
            records.append(Record(heading, lines))
        return records

    def all_records(self):
        return {word: self.records(word) for word in sorted(self._words)}
