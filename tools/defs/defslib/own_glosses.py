"""Reads the game's own glosses: meanings written for the player, for words no dictionary defines.

One file per language (glosses/en.tsv, glosses/fr.tsv beside build_definitions.py), UTF-8, one sense a
line: `spelling<TAB>pos<TAB>gloss`; `#` starts a comment line, blank lines are skipped; a gloss may start
with labels in brackets ("(Scots) No; not."). A gloss is written for a base word (a noun's singular, a
verb's infinitive): its forms reach it through their form lines.

The file is ours, so the build holds it to the rules and fails on the first broken line, naming the file
and line: a line that is not three fields, a part of speech outside POS, a gloss that does not start with
a capital (after its labels) and end with a full stop, a form line where the base's meaning belongs, or a
spelling that is no word the game shows (a gloss that would never be seen). A base the word list leaves
out still counts when its forms are in it (the list has AUNE and AUNA, not auner).
"""

import hashlib
import os
import re

from .folding import fold_word

GLOSSES_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "glosses")

# Part of speech -> heading, in English and in French (the headings the other sources use).
POS = {
    "n": ("Noun", "Nom commun"),
    "v": ("Verb", "Verbe"),
    "adj": ("Adjective", "Adjectif"),
    "adv": ("Adverb", "Adverbe"),
    "interj": ("Interjection", "Interjection"),
    "prep": ("Preposition", "Préposition"),
    "pron": ("Pronoun", "Pronom"),
    "conj": ("Conjunction", "Conjonction"),
    "det": ("Determiner", "Déterminant"),
    "num": ("Numeral", "Adjectif numéral"),
}
# Inflections are derived from the base (OES reads "Plural of oe: …"); a gloss saying so would show the
# wording without the meaning.
_INFLECTION = re.compile(
    r"^(?:Plural|Third-person singular present|Past tense|Past participle|Present participle|Comparative|"
    r"Superlative) of |^(?:Participe (?:passé|présent) |(?:Première|Deuxième|Troisième) personne |"
    r"Pluriel de |Féminin (?:singulier |pluriel )?de |Masculin pluriel de )")

# Labels before a gloss, as the dictionaries write them: "(Scots) No; not.", "(Golf) Petit support …".
_LABELS = re.compile(r"^(?:\([^()]*\) )+")


class GlossFileError(Exception):
    """A line of an own-glosses file breaks its rules."""


def path_of(language):
    return os.path.join(GLOSSES_DIR, language + ".tsv")


def _line_error(spelling, pos, gloss, is_shown):
    if not spelling or spelling != spelling.strip() or " " in spelling:
        return "the spelling %r is not one word" % spelling
    if spelling[0].isupper():
        return "the spelling %r is capitalised (the word lists hold no proper nouns)" % spelling
    if pos not in POS:
        return "unknown part of speech %r (one of %s)" % (pos, " ".join(POS))
    if gloss != gloss.strip() or len(gloss) < 3:
        return "the gloss %r is empty or has spaces around it" % gloss
    text = _LABELS.sub("", gloss)
    if not text[:1].isupper() or not gloss.endswith("."):
        return "the gloss %r does not start with a capital (after its labels) and end with a full stop" % gloss
    if _INFLECTION.match(gloss):
        return "the gloss %r names a form: gloss the base word, its forms are derived" % gloss
    if not is_shown(spelling):
        return "%r folds to no word of the game's list, nor is it the base of one" % spelling
    return None


def read(path, is_shown):
    """{(spelling, pos): [gloss, ...]} in the file's order; raises GlossFileError on the first broken line.

    is_shown(spelling) tells whether the game can show a gloss of the spelling: a word of its list, or the
    base of one.
    """
    glosses = {}
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    for number, line in enumerate(text.split("\n"), 1):
        line = line[:-1] if line.endswith("\r") else line
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise GlossFileError("%s:%d: %d tab-separated fields, not 3 (spelling, pos, gloss): %r" % (
                path, number, len(fields), line))
        spelling, pos, gloss = fields
        error = _line_error(spelling, pos, gloss, is_shown)
        if error:
            raise GlossFileError("%s:%d: %s" % (path, number, error))
        senses = glosses.setdefault((spelling, pos), [])
        if gloss in senses:
            raise GlossFileError("%s:%d: the same gloss twice for %s (%s)" % (path, number, spelling, pos))
        senses.append(gloss)
    return glosses


def count(path):
    """(glosses, spellings) a file holds, without checking its lines."""
    spellings, glosses = set(), 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                glosses += 1
                spellings.add(line.split("\t")[0])
    return glosses, len(spellings)


def digest(paths):
    """A short digest of the files' bytes, standing for their version in the record of sources."""
    sha = hashlib.sha256()
    for path in paths:
        sha.update(os.path.basename(path).encode("utf-8") + b"\0")
        with open(path, "rb") as f:
            sha.update(f.read())
    return "sha256:" + sha.hexdigest()[:16]


def heading(pos, language):
    return POS[pos][0 if language == "en" else 1]


def add(entries, own, language, wanted):
    """Adds the own glosses that wanted(word, spelling, heading) accepts; returns {(spelling, pos): lines}
    taken. Which are wanted is decided before any is added, so that adding one decides nothing for another.
    """
    taken = {(spelling, pos): lines for (spelling, pos), lines in own.items()
             if wanted(fold_word(spelling), spelling, heading(pos, language))}
    for (spelling, pos), lines in taken.items():
        entries.add(fold_word(spelling), spelling, "gloss", heading(pos, language), lines)
    return taken
