"""A form shows the meaning of the word it is a form of.

"Plural of hem." alone teaches nothing; "Plural of hem: the edge of a piece of
cloth ..." does. The first line naming a base word is joined with the base's
first meaning, so the game's short definition (the first of the best-ranked
lines) reads both; in the full definition the base's next meanings follow it,
then the form's other lines. Everything stays within the definition format:
plain lines rank above the shorthand, so the joined lines are written first.
"""

import re

from .gloss import cut_at_boundary, repair_brackets

DATED = ("(Vieilli)", "(Désuet)")
SYNONYM_LABELS = ("Synonymes : ", "Synonyms: ")
MORE_MEANINGS = 2
MAX_MEANING = 120
# A joined line names the base's first synonyms only: a verb's fifty forms each repeat them.
JOINED_SYNONYMS = 3


_LABELS = re.compile(r"^(?:\([^()]*\) )*")


def _lower_first(text):
    """The meaning as the rest of a sentence: its first word in lower case, after its labels ("(cricket) The
    leg side" -> "(cricket) the leg side")."""
    labels = _LABELS.match(text).group(0)
    rest = text[len(labels):]
    if len(rest) > 1 and rest[1].isupper():
        return text  # an abbreviation
    return labels + rest[:1].lower() + rest[1:]


def _short(text):
    if len(text) <= MAX_MEANING:
        return text
    cut = cut_at_boundary(text, MAX_MEANING)
    if not cut:
        # No clause ends early enough: a meaning of ordinary length stays whole rather than end mid-phrase.
        if len(text) <= 2 * MAX_MEANING:
            return text
        cut = text[:text.rfind(" ", 0, MAX_MEANING)].rstrip(" ,;:") + "."
    return repair_brackets(cut)


def join(form_text, meaning, separator):
    """'Plural of hem' + 'The edge of a piece of cloth.' -> 'Plural of hem: the edge of a piece of cloth.'"""
    form_text = form_text.rstrip(". ")
    if meaning.startswith(SYNONYM_LABELS):
        label = next(lb for lb in SYNONYM_LABELS if meaning.startswith(lb))
        synonyms = meaning[len(label):].rstrip(".").split(", ")
        return "%s. %s%s." % (form_text, label, ", ".join(synonyms[:JOINED_SYNONYMS]))
    return form_text + separator + _lower_first(_short(meaning))


class FormMeanings:
    """Rewrites a record's form lines, given where the meanings of base words are."""

    def __init__(self, entries, fold, base_of, expand, base_heading, separator, more_meanings=None):
        # heading -> how many more of the base's meanings follow the joined line
        self._more = more_meanings or (lambda heading: MORE_MEANINGS)
        self._entries = entries
        self._fold = fold
        self._base_of = base_of
        self._expand = expand
        self._base_heading = base_heading
        self._separator = separator

    def meanings(self, base, heading):
        """The base word's gloss lines, those under the form's part of speech first, undated ones first."""
        word = self._fold(base)
        lines = list(self._entries.lines(word, base, "gloss", self._base_heading(heading)))
        if not lines:
            lines = next((ls for ls in self._entries.gloss_headings(word, base).values() if ls), [])
        return sorted(lines, key=lambda line: any(d in line for d in DATED))

    def __call__(self, heading, lines, has_own_gloss):
        joined, rest, explained = [], [], set()
        for line in lines:
            base = self._base_of(line)
            meanings = self.meanings(base, heading) if base and base not in explained else []
            if not meanings:
                rest.append(line)
                continue
            explained.add(base)
            joined.append(join(self._expand(line), meanings[0], self._separator))
            if not has_own_gloss:
                joined.extend(_short(m) for m in meanings[1:1 + self._more(heading)] if _short(m) not in joined)
        return joined + rest
