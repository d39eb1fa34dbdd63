"""Plain "form of" lines for English inflections: "Plural of cat.", "Past tense of walk."

Irregular forms come from WordNet's exception lists; regular ones from the
usual suffix rules, accepted only when the base is a WordNet lemma of the part
of speech. A form that is a lemma itself ("seed", "chaos") is checked harder,
since the rules would otherwise call it a form of an unrelated word.
"""

HEADINGS = {"noun": "Noun", "verb": "Verb", "adj": "Adjective", "adv": "Adverb"}

NOUN_RULES = (("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
              ("men", "man"), ("ies", "y"), ("s", ""))
VERB_THIRD_PERSON_RULES = (("ies", "y"), ("es", "e"), ("es", ""), ("s", ""))
VERB_PAST_RULES = (("ed", "e"), ("ed", ""))
VERB_PARTICIPLE_RULES = (("ing", "e"), ("ing", ""))
ADJECTIVE_RULES = (("er", ""), ("er", "e"), ("est", ""), ("est", "e"))
VOWELS = "aeiou"

# The few verbs whose present tense the rules cannot tell.
IRREGULAR_VERB_LINES = {
    "am": "First-person singular present of be.",
    "are": "Second-person singular and plural present of be.",
    "is": "Third-person singular present of be.",
    "was": "First- and third-person singular past tense of be.",
    "were": "Second-person singular and plural past tense of be.",
    "been": "Past participle of be.",
    "has": "Third-person singular present of have.",
}

_PARTICIPLE_ENDINGS = ("en", "wn", "rn", "ln")


def _strip(form, suffix, ending):
    if form.endswith(suffix) and len(form) > len(suffix):
        return form[:-len(suffix)] + ending
    return None


def _undoubled(form, suffix):
    """'stopped' -> 'stop', 'bigger' -> 'big': the base when the suffix doubled a consonant."""
    stem = form[:-len(suffix)] if form.endswith(suffix) else ""
    if len(stem) >= 3 and stem[-1] == stem[-2] and stem[-1] not in VOWELS:
        return stem[:-1]
    return None


def _ends_short(word):
    """Consonant, vowel, consonant at the end: the spelling that doubles before -ed (hop, hopped)."""
    return (len(word) >= 3 and word[-1] not in VOWELS + "wxy" and word[-2] in VOWELS
            and word[-3] not in VOWELS)


def _participles_among(forms):
    """Which of one verb's irregular past forms are past participles (eaten, begun)."""
    participles = {f for f in forms if f.endswith(_PARTICIPLE_ENDINGS)}
    if len(forms) > 1:
        participles |= {f for f in forms if f.endswith(("ne", "ain"))}
        for f in forms:
            for g in forms:
                # began / begun, drank / drunk
                if len(f) == len(g) and sum(a != b for a, b in zip(f, g)) == 1 and \
                        any(a == "u" and b == "a" for a, b in zip(f, g)):
                    participles.add(f)
    return participles


class EnglishForms:
    """Form-of lines, given WordNet's lemmas and exception lists."""

    def __init__(self, wordnet, exceptions, other_lemmas=None):
        self._wordnet = wordnet
        # pos -> lemmas that other sources define ("sunbed", "kuna"), for the regular forms.
        self._other_lemmas = other_lemmas or {}
        self._short_bases = False
        self._exceptions = exceptions
        self._past_forms = {}  # verb base -> its irregular past forms
        for form, bases in exceptions.get("verb", {}).items():
            if form.endswith("ing") or form in IRREGULAR_VERB_LINES:
                continue
            for base in bases:
                if not (form.endswith("s") and len(form) > len(base)):
                    self._past_forms.setdefault(base, []).append(form)

    def lines(self, form, short_bases=False):
        """[(heading, line)] for a lower-case word, in part-of-speech order.

        With short_bases, a two-letter base with a sense of its own in lower case counts too ("tes" is
        the plural of "te"): meant for a word that has no gloss of its own, where a wrong "Plural of ha."
        for "has" cannot arise.
        """
        self._short_bases = short_bases
        result = []
        for pos, make in (("noun", self._noun), ("verb", self._verb), ("adj", self._adjective),
                          ("adv", self._adjective)):
            for line in make(form, pos):
                if (HEADINGS[pos], line) not in result:
                    result.append((HEADINGS[pos], line))
        return result

    def _is_lemma(self, pos, word):
        return self._wordnet.is_lemma(pos, word) or word in self._other_lemmas.get(pos, ())

    def _regular_bases(self, form, pos, rules, extra=(), silent_e_kept=False):
        """Lemmas of pos that the rules derive the form from.

        When both a word and the word plus e fit ("hoped": hop, hope), the e
        word wins, since the other would have doubled its consonant or taken
        an irregular form ("singed" is not sing's). Before -ing the e is
        dropped only after a short ending, so there "singing" is sing's and
        "hoping" hope's: silent_e_kept says which.
        """
        wordnet = self._wordnet
        bases = []
        for suffix, ending in rules:
            base = _strip(form, suffix, ending)
            if base and len(base) >= 2 and base not in bases and self._is_lemma(pos, base):
                bases.append(base)
        for base in extra:
            if base and base not in bases and self._is_lemma(pos, base):
                bases.append(base)
        for base in list(bases):
            if base + "e" in bases:
                if silent_e_kept and not _ends_short(base):
                    bases.remove(base + "e")
                else:
                    bases.remove(base)
        if wordnet.is_lemma(pos, form) or any(wordnet.is_lemma(p, form) for p in ("noun", "verb")):
            # A lemma in its own right: believe the rule only for a base in common use.
            bases = [b for b in bases if wordnet.tagged_senses(pos, b) > 0]
        # Two letters are mostly symbols and abbreviations ("has" is not the plural of "ha").
        return [b for b in bases if len(b) > 2 or wordnet.tagged_senses(pos, b) > 0
                or (self._short_bases and self._lower_case_lemma(pos, b))]

    def _lower_case_lemma(self, pos, word):
        if word in self._other_lemmas.get(pos, ()):
            return True
        return any(not spelling[0].isupper() for spelling, _ in self._wordnet.glosses(pos, word))

    def _noun(self, form, pos):
        if form in self._exceptions["noun"]:
            return ["Plural of %s." % b for b in self._exceptions["noun"][form]]
        if form.endswith("ss"):
            return []
        return ["Plural of %s." % b for b in self._regular_bases(form, pos, NOUN_RULES)]

    def _verb(self, form, pos):
        if form in IRREGULAR_VERB_LINES:
            return [IRREGULAR_VERB_LINES[form]]
        if form in self._exceptions["verb"]:
            return [self._exception_verb_line(form, b) for b in self._exceptions["verb"][form]]
        if self._wordnet.is_lemma(pos, form):
            return []  # "seed" is a verb, not the past of "see"
        lines = []
        if not form.endswith("ss"):
            lines += ["Third-person singular present of %s." % b
                      for b in self._regular_bases(form, pos, VERB_THIRD_PERSON_RULES)]
        lines += ["Past tense and past participle of %s." % b
                  for b in self._regular_bases(form, pos, VERB_PAST_RULES, [_undoubled(form, "ed")])]
        lines += ["Present participle of %s." % b
                  for b in self._regular_bases(form, pos, VERB_PARTICIPLE_RULES,
                                               [_undoubled(form, "ing")], silent_e_kept=True)]
        return lines

    def _exception_verb_line(self, form, base):
        if form.endswith("ing"):
            return "Present participle of %s." % base
        if form.endswith("s") and len(form) > len(base):
            return "Third-person singular present of %s." % base
        forms = self._past_forms.get(base, [form])
        participles = _participles_among(forms)
        if form in participles:
            return "Past participle of %s." % base
        if participles or base.endswith(("run", "come")):
            return "Past tense of %s." % base
        return "Past tense and past participle of %s." % base

    def _adjective(self, form, pos):
        if form in self._exceptions[pos]:
            kind = "Superlative" if form.endswith("st") else "Comparative"
            return ["%s of %s." % (kind, b) for b in self._exceptions[pos][form]]
        if pos == "adv":
            return []  # regular adverbs compare with "more"
        lines = []
        for suffix, kind in (("er", "Comparative"), ("est", "Superlative")):
            rules = [r for r in ADJECTIVE_RULES if r[0] == suffix]
            extra = [_undoubled(form, suffix), _strip(form, "i" + suffix, "y")]
            lines += ["%s of %s." % (kind, b) for b in self._regular_bases(form, pos, rules, extra)]
        return lines


_FORM_WORDINGS = ("Plural of ", "Third-person singular present of ", "Past tense and past participle of ",
                  "Present participle of ", "Past participle of ", "Past tense of ", "Comparative of ",
                  "Superlative of ", "First-person singular present of ", "Second-person singular and plural ",
                  "First- and third-person singular past tense of ",
                  # Only the forms table writes these (hast, eyen).
                  "Archaic second-person singular of ", "Alternative form of ")


def base_of(line):
    """The base word of a form line ("Plural of hem." -> "hem"), or None."""
    if not line.startswith(_FORM_WORDINGS) or not line.endswith("."):
        return None
    base = line[:-1].rsplit(" of ", 1)[-1].strip()
    return base or None
