"""The kinds of damage a built definition line must not show, found the way a player would see them.

Checked over the records before they are written; the build fails on any and
prints the lines, so a change in a source or a cleaning step cannot slip
damaged text into the game unseen.
"""

import re

from .entries import sense_key

_FORM_WORDING = re.compile(
    r"^(?:Plural|Third-person singular present|Past tense(?: and past participle)?|Past participle|"
    r"Present participle|Comparative|Superlative|Alternative (?:form|spelling)|Obsolete (?:form|spelling)|"
    r"Archaic (?:form|spelling|second-person singular)|Misspelling) of (.+?)\.?$")
_FRENCH_FORM_WORDING = re.compile(
    r"^(?:Participe (?:passé|présent) |(?:Première|Deuxième|Troisième) personne .* du verbe |Pluriel de |"
    r"Féminin (?:singulier |pluriel )?de |Masculin pluriel de )")
# Wiki links and templates, sense references, HTML; a chemical name's "[[4-(...)]amino]" is no link.
_MARKUP = re.compile(r"\[\[\D|[^\W\d]\]\]|\{\{|\}\}|\(sens \d+|''|<[a-z/][^>]*>|&[a-z]+;|\|")
_PAIRS = {"(": ")", "[": "]", "«": "»"}


def balanced(text):
    stack = []
    for c in text:
        if c in _PAIRS:
            stack.append(_PAIRS[c])
        elif c in _PAIRS.values():
            if not stack or stack.pop() != c:
                return False
    return not stack


_KIND_OF_WORD = re.compile(r"^the (?:adverbs?|adjectives?|nouns?|verbs?) ")


def form_bases(line):
    """The words an English form line names as its base, or None when it is no form line.

    "Comparative of much; to a greater degree." -> ["much"]; "Comparative of the adjectives good or
    well." -> ["good", "well"]; "Plural of grocery (store)." -> ["grocery (store)"], which is no word.
    """
    match = _FORM_WORDING.match(line)
    if not match:
        return None
    base = re.split(r"[;,]", match.group(1))[0].strip().rstrip(".")
    base = _KIND_OF_WORD.sub("", base)
    return [b.strip() for b in base.split(" or ") if b.strip()]


def line_damage(line, heading, is_word):
    """Why a stored line (shorthand expanded or not) is damaged, or None.

    is_word(spelling) tells whether a base word named by an English form line exists.
    """
    if not balanced(line):
        return "unbalanced brackets"
    if _MARKUP.search(line):
        return "left-over markup"
    if line.rstrip().endswith("…"):
        return "cut with an ellipsis"
    bases = form_bases(line)
    if bases is not None and ":" not in line:
        wrong = [b for b in bases if not is_word(b)]
        if wrong or not bases:
            return "form of a base that is not a word (%s)" % ", ".join(wrong)
    if _FRENCH_FORM_WORDING.match(line) and not heading.startswith("Forme"):
        return "a form line under the heading %r" % heading
    return None


def record_damage(word, records, is_word, expand=lambda line: line):
    """[(word, heading, line, reason)] for one word's records."""
    found = []
    seen = {}
    for record in records:
        for line in record.lines:
            text = expand(line)
            reason = line_damage(text, record.heading, is_word)
            key = sense_key(text)
            if reason is None and key in seen and seen[key] != record.heading:
                reason = "the same sense twice (also under %r)" % seen[key]
            elif reason is None and key in seen:
                reason = "the same sense twice"
            seen.setdefault(key, record.heading)
            if reason:
                found.append((word, record.heading, text, reason))
    return found
