"""Chooses the shorthand line that names which form of another word a French form is.

The game expands "@N chat" to "Pluriel de chat", "@c3aimer" to the third
person singular of the present of aimer, and so on; this module picks the code
and the base word from the lexicon's tags.
"""

from collections import namedtuple

Reading = namedtuple("Reading", "form lemma tokens flags")

HEADING_VERB = "Forme de verbe"
HEADING_NOUN = "Forme de nom commun"
HEADING_ADJECTIVE = "Forme d'adjectif"

# Lexicon tense tag -> the game's tense code, in the order the lines are written.
TENSES = (("Ip", "c"), ("Iq", "e"), ("Is", "g"), ("If", "t"), ("K", "o"),
          ("Sp", "k"), ("Sq", "m"), ("E", "r"))
PERSONS = (("1s", "1"), ("2s", "2"), ("3s", "3"), ("1p", "4"), ("2p", "5"), ("3p", "6"))
# Past participle (gender, number) -> qualifier codes; a space means no qualifier.
PARTICIPLE_QUALIFIERS = {
    ("m", "s"): "1", ("f", "s"): "2", ("m", "p"): "3", ("f", "p"): "4",
    ("m", "i"): "13", ("e", "i"): " ", ("e", "s"): " ", ("e", "p"): " ",
}


_CODE_ORDER = [code for _, code in TENSES] + ["a", "b"]


def line_order(line):
    """Sort key that lists a verb's tenses in the usual order, persons ascending."""
    code = line[1:2]
    rank = _CODE_ORDER.index(code) if code in _CODE_ORDER else len(_CODE_ORDER)
    return rank, line[2:3]


def _gender_number(tokens):
    gender = next((t for t in tokens if t in ("m", "f", "e")), None)
    number = next((t for t in tokens if t in ("s", "p", "i")), None)
    return gender, number


def is_verb(tokens):
    return bool(tokens) and tokens[0].startswith("V")


def is_adjective(tokens):
    return bool(tokens) and (tokens[0] == "A" or tuple(tokens[:2]) == ("N", "A"))


def is_noun(tokens):
    return bool(tokens) and tokens[0] == "N" and not is_adjective(tokens)


def _common_prefix(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


class FrenchForms:
    """Shorthand lines for the inflected forms of one lexicon."""

    def __init__(self, readings):
        self._by_lemma = {}
        self._variable_adjectives = set()
        for r in readings:
            self._by_lemma.setdefault(r.lemma, []).append(r)
            if is_adjective(r.tokens) and _gender_number(r.tokens)[0] == "f":
                self._variable_adjectives.add(r.lemma)

    def lines(self, reading):
        """(heading, [shorthand lines]) for one reading; no lines for a lemma or an unnamed form."""
        tokens = reading.tokens
        if reading.form == reading.lemma or ";U" in reading.flags:
            return None, []
        if is_verb(tokens):
            return HEADING_VERB, self._verb_lines(reading)
        if is_adjective(tokens):
            return HEADING_ADJECTIVE, self._adjective_lines(reading)
        if is_noun(tokens):
            return HEADING_NOUN, self._noun_lines(reading)
        return None, []

    def _verb_lines(self, r):
        tokens = set(r.tokens[1:])
        lines = []
        for tag, code in TENSES:
            if tag in tokens:
                lines += ["@" + code + digit + r.lemma for person, digit in PERSONS if person in tokens]
        if "P" in tokens:
            lines.append("@a " + r.lemma)
        if "Q" in tokens:
            qualifiers = PARTICIPLE_QUALIFIERS.get(_gender_number(r.tokens), "")
            lines += ["@b" + q + r.lemma for q in qualifiers]
        return lines

    def _adjective_lines(self, r):
        gender, number = _gender_number(r.tokens)
        if gender == "f" and number == "s":
            return ["@f " + r.lemma]
        if gender == "f" and number == "p":
            return ["@F " + r.lemma]
        if gender == "m" and number == "p":
            code = "@M " if r.lemma in self._variable_adjectives else "@N "
            return [code + r.lemma]
        if gender == "e" and number == "p":
            return ["@N " + r.lemma]
        return []

    def _noun_lines(self, r):
        gender, number = _gender_number(r.tokens)
        if number == "s" and gender == "f":
            return ["@f " + r.lemma]
        if number != "p":
            return []
        # "Pluriel de" names the singular of the same gender: chattes -> chatte.
        singulars = sorted(s.form for s in self._by_lemma.get(r.lemma, ())
                           if is_noun(s.tokens) and ";U" not in s.flags
                           and _gender_number(s.tokens) in ((gender, "s"), ("e", "s")))
        if singulars:
            best = max(singulars, key=lambda s: _common_prefix(s, r.form))
            return ["@N " + best]
        if gender == "f":
            return ["@F " + r.lemma]
        return ["@N " + r.lemma]


# The game's expansion of the shorthand: for the lines written out in full (see form_meanings) and for the
# check of the built files.
SIMPLE_CODES = {"F": "Féminin pluriel de ", "M": "Masculin pluriel de ", "N": "Pluriel de ",
                "f": "Féminin singulier de ", "a": "Participe présent du verbe "}
PARTICIPLE_TEXTS = {" ": "du verbe ", "1": "masculin singulier du verbe ", "2": "féminin singulier du verbe ",
                    "3": "masculin pluriel du verbe ", "4": "féminin pluriel du verbe "}
TENSE_TEXTS = {"c": " du présent", "e": " de l'imparfait", "g": " du passé simple",
                "k": " du présent du subjonctif", "m": " de l'imparfait du subjonctif",
                "o": " du présent du conditionnel", "r": " de l'impératif", "t": " du futur"}
PERSON_TEXTS = {"1": "Première personne du singulier", "2": "Deuxième personne du singulier",
                 "3": "Troisième personne du singulier", "4": "Première personne du pluriel",
                 "5": "Deuxième personne du pluriel", "6": "Troisième personne du pluriel"}


def base_of(line):
    """The base word a shorthand line names, or None for any other line."""
    if len(line) < 3 or line[0] != "@":
        return None
    code = line[1]
    if code in SIMPLE_CODES:
        return line[2:].strip() or None
    if code == "b" or code in TENSE_TEXTS:
        return line[3:].strip() or None
    return None


def expand(line):
    """The text the game shows for a shorthand line; other lines unchanged."""
    if not base_of(line):
        return line
    code = line[1]
    if code in SIMPLE_CODES:
        return SIMPLE_CODES[code] + line[2:].strip()
    if code == "b":
        return "Participe passé " + PARTICIPLE_TEXTS.get(line[2], "") + line[3:].strip()
    return PERSON_TEXTS.get(line[2], "") + TENSE_TEXTS[code] + " du verbe " + line[3:].strip()
