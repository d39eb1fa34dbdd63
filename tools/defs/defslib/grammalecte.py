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
