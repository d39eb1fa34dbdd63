"""Turns a source gloss into one clean definition line."""

import re

MAX_LENGTH = 200

_WIKI_LINK = re.compile(r"\[\[(?:[^|\]]*\|)?([^\]]*)\]\]")
_TEMPLATE = re.compile(r"\{\{[^}]*\}\}")
_SENSE_PREFIX = re.compile(r"^\d+[a-z]?\|")
_SENSE_SUFFIX = re.compile(r"\|[^|]*$")
_DATED_PREFIX = re.compile(r"^(Vieilli|Désuet)\s*:\s*", re.IGNORECASE)
_DATED_LABEL = re.compile(r"\((vieilli|désuet)\)", re.IGNORECASE)
_SPACES = re.compile(r"\s+")
# The definition files find records and lines by these sequences.
_MARKERS = re.compile(r"([vw])=")


def _dated_label(match):
    return "(" + match.group(1).capitalize() + ")"


# "Électricité) Accessoire": a field label that lost its opening bracket.
_HALF_LABEL = re.compile(r"^([^\s()]{3,30})\) ")
_SENSE_REFERENCE = re.compile(r"\s*\(sens [0-9][0-9, et-]*\)?")
_BOUNDARIES = (". ", "; ", ", ")
_PAIRS = {"(": ")", "[": "]", "«": "»"}


def cut_at_boundary(text, limit):
    """text cut at its last sentence, clause or list boundary before limit, ended by a full stop; or ""."""
    window = text[:limit]
    for mark in _BOUNDARIES:
        stop = window.rfind(mark)
        if stop > limit // 3:
            return window[:stop].rstrip(" ,;:") + "."
    return ""


def shorten(text, limit=MAX_LENGTH):
    """Text longer than limit, cut where a sentence or clause ends (never mid-word, never with "…").

    A text with no such boundary is kept whole up to twice the limit, and past that cut after a word.
    """
    if len(text) <= limit:
        return text
    cut = cut_at_boundary(text, limit)
    if cut:
        return cut
    if len(text) <= 2 * limit:
        return text
    return text[:text.rfind(" ", 0, 2 * limit)].rstrip(" ,;:") + "."


def repair_brackets(text):
    """Drops the brackets that close nothing, and the ones left open with what follows them when that
    is a trailing remnant, else only the bracket."""
    kept = []
    stack = []
    for c in text:
        if c in _PAIRS:
            stack.append(len(kept))
        elif c in _PAIRS.values():
            if not stack or _PAIRS[kept[stack[-1]]] != c:
                continue
            stack.pop()
        kept.append(c)
    for at in reversed(stack):
        if at > len(kept) // 2:
            del kept[at:]
        else:
            del kept[at]
    return "".join(kept).strip()


def clean(text):
    """One definition line from a gloss, or "" when nothing is left.

    Wiki markup and sense references are removed, dated senses are marked
    "(Vieilli)" / "(Désuet)" the one way the game's ranking knows, the first
    letter is capitalised and the line ends with a full stop.
    """
    text = _WIKI_LINK.sub(r"\1", text)
    text = _TEMPLATE.sub("", text).replace("}}", "").replace("{{", "")
    text = _SENSE_PREFIX.sub("", text)
    text = _SENSE_SUFFIX.sub("", text)
    text = _DATED_PREFIX.sub(lambda m: "(" + m.group(1).capitalize() + ") ", text)
    text = _DATED_LABEL.sub(_dated_label, text)
    text = _MARKERS.sub(r"\1 =", text)
    text = _SENSE_REFERENCE.sub("", text)
    text = _HALF_LABEL.sub(r"(\1) ", text)
    # A leading @ would make the game read the line as shorthand.
    text = _SPACES.sub(" ", text).strip().lstrip("@").strip()
    if not text.strip(" .,;:…"):
        return ""
    if text.endswith(("…", "...")):
        # Cut short by the source: keep what ends where a clause does, or nothing.
        text = cut_at_boundary(text.rstrip(".…"), len(text))
    text = repair_brackets(shorten(text))
    if not text.strip(" .,;:"):
        return ""
    text = text[0].upper() + text[1:]
    if text[-1] not in ".!?…":
        text += "."
    return text


# "Of a sound.", "Of a person.": what a translation table's sense was about, not a gloss.
_ABOUT_FRAGMENT = re.compile(r"^(of|in|about) (a|an|the) \S+(?: \S+){0,2}$", re.IGNORECASE)
_LEADING_LABEL = re.compile(r"^\(([^()]{1,40})\)")
_ONLY_LABEL = re.compile(r"^\([^()]*\)\.?$")


def central_first(lines):
    """Lines in the order to show them: plain senses before labelled or one-word ones.

    The game shows the first line as the short definition; "(Figuré) ..." or a
    bare "Organe." says less about the word than an unlabelled gloss.
    """
    return sorted(lines, key=lambda line: (line.startswith("("), " " not in line))


class LabelFilter:
    """Drops glosses that only name a field or a usage ("Chimie", "(Musique)", "intransitive").

    WikDict keeps such sense labels where the source had no gloss proper; the
    labels are known from the ones the source writes in parentheses before real
    glosses, used at least min_uses times.
    """

    def __init__(self, glosses, min_uses):
        counts = {}
        for texts in glosses.values():
            for text in texts:
                match = _LEADING_LABEL.match(text)
                if match:
                    label = match.group(1).strip().lower()
                    counts[label] = counts.get(label, 0) + 1
        self._labels = {label for label, n in counts.items() if n >= min_uses}

    def keep(self, line, spelling):
        """Whether a cleaned line says more than a label or the word itself."""
        bare = line.rstrip(".").strip().lower()
        if not bare or _ONLY_LABEL.match(line) or bare in self._labels or _ABOUT_FRAGMENT.match(bare):
            return False
        return bare != spelling.lower()
