"""Reads the French lexicon of Debian's python3-grammalecte: (form, lemma, tags)."""

import functools
import re

from .french_forms import Reading
from .sources import SourceMissing

LEXICON = "fr-allvars.json"

_TAG_TAIL = re.compile(r"[;#/].*$")


@functools.lru_cache(maxsize=None)
def split_tags(tags):
    """The tag tokens of a morphology string, without its flags.

    ":V1_it_q__a:Ip:Sp:1s:3s/M" gives ("V1_it_q__a", "Ip", "Sp", "1s", "3s");
    the ";x" / "#x" flags and the "/x" spelling variant are dropped, and so is
    the "!" some persons carry.
    """
    return tuple(t.replace("!", "") for t in _TAG_TAIL.sub("", tags).split(":")[1:] if t)


def read_lexicon():
    """Every Reading (form, lemma, tag tokens, flags) of the lexicon, in the lexicon's own order."""
    try:
        from grammalecte.graphspell.ibdawg import IBDAWG
    except ImportError as error:
        raise SourceMissing("the French lexicon needs Debian's python3-grammalecte "
                            "(apt-get install python3-grammalecte): %s" % error)
    try:
        lexicon = IBDAWG(LEXICON)
    except OSError as error:
        raise SourceMissing("the Grammalecte lexicon %s cannot be read: %s" % (LEXICON, error))
    readings = []
    for form, lemma, tags in lexicon.select():
        flags = tags.split("/")[0]
        readings.append(Reading(form, lemma, split_tags(tags), flags))
    return readings


def tag_labels():
    """{tag token: label} of the lexicon's own tag names ("Dp": "Déterminant possessif"), or {} when
    this version of the package keeps them elsewhere."""
    try:
        from grammalecte.graphspell.lexgraph_fr import _dTAGS
    except ImportError:
        return {}
    return {tag.lstrip(":"): names[1] for tag, names in _dTAGS.items()}


_GENDERS = {"m": "masculin", "f": "féminin"}
_NUMBERS = {"s": "singulier", "p": "pluriel"}


def describe_grammatical_word(tokens, labels):
    """What a grammatical word is, from its tags: "Déterminant possessif, féminin singulier.", or ""."""
    if len(tokens) < 2 or tokens[0] != "G" or tokens[1] not in labels:
        return ""
    parts = [labels[tokens[1]]]
    person = next((labels[t].split(": ")[-1] for t in tokens[2:] if t in ("O1", "O2", "O3") and t in labels), "")
    if person:
        parts.append(person)
    gender = next((_GENDERS[t] for t in tokens[2:] if t in _GENDERS), "")
    number = next((_NUMBERS[t] for t in tokens[2:] if t in _NUMBERS), "")
    if gender or number:
        parts.append(" ".join(p for p in (gender, number) if p))
    return ", ".join(parts) + "."
