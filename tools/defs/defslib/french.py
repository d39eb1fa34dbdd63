"""Assembles the French definitions: Wiktionary glosses of lemmas, shorthand for their forms."""

import re

from . import gloss as gloss_text
from . import own_glosses
from . import thesaurus as thesaurus_text
from .entries import WordEntries
from .folding import fold_word
from .grammalecte import describe_grammatical_word
from .form_meanings import FormMeanings
from .french_forms import HEADING_ADJECTIVE as FORM_ADJECTIVE
from .french_forms import HEADING_NOUN as FORM_NOUN
from .french_forms import HEADING_VERB as FORM_VERB
from .french_forms import FrenchForms, base_of, expand, line_order

HEADING_NOUN = "Nom commun"
HEADING_ADJECTIVE = "Adjectif"
HEADING_VERB = "Verbe"
HEADING_ADVERB = "Adverbe"
HEADING_FALLBACK = "Définition"
SYNONYMS_LABEL = "Synonymes : "
# Glosses that only name a form ("Participe passé du verbe être." under "Nom commun" for été): the
# lexicon's form lines say it under the right heading.
_FORM_GLOSS = re.compile(r"^(?:Participe (?:passé|présent) |(?:Première|Deuxième|Troisième) personne .* du verbe |"
                         r"Pluriel de |Féminin (?:singulier |pluriel )?de |Masculin pluriel de )")
# Plurals the lexicon lists as words of their own, with the singular they are the plural of.
IRREGULAR_PLURALS = {"yeux": "œil", "cieux": "ciel", "aïeux": "aïeul"}


def _form_more_meanings(heading):
    # A French verb has some fifty forms, each of which would repeat its base's meanings: the joined line
    # alone keeps the files small; a noun or adjective form shows one meaning more.
    return 0 if heading == FORM_VERB else 1

_FORM_BASE_HEADINGS = {FORM_VERB: HEADING_VERB, FORM_NOUN: HEADING_NOUN, FORM_ADJECTIVE: HEADING_ADJECTIVE}
_THESAURUS_HEADINGS = {
    "Nom": HEADING_NOUN, "Verbe": HEADING_VERB, "Adjectif": HEADING_ADJECTIVE, "Adverbe": HEADING_ADVERB,
    "Pronom": "Pronom", "Interjection": "Interjection", "Preposition": "Préposition",
    "Determinant": "Déterminant", "Conjonction": "Conjonction",
}

_SOURCE_HEADINGS = {
    "n": HEADING_NOUN, "n, masc": HEADING_NOUN, "n, fem": HEADING_NOUN,
    "masc": HEADING_NOUN, "fem": HEADING_NOUN,
    "adj": HEADING_ADJECTIVE, "adj, masc": HEADING_ADJECTIVE, "adj, fem": HEADING_ADJECTIVE,
    "v": HEADING_VERB, "adv": HEADING_ADVERB, "adv, masc": HEADING_ADVERB,
}

# Lexicon categories for the entries whose source gives no part of speech.
_LEXICON_HEADINGS = (
    ("V", HEADING_VERB), ("N", HEADING_NOUN), ("A", HEADING_ADJECTIVE), ("W", HEADING_ADVERB),
    ("R", "Préposition"), ("C", "Conjonction"), ("J", "Interjection"), ("D", "Déterminant"),
    ("O", "Pronom"), ("B", "Adjectif numéral"), ("U", HEADING_ADVERB), ("X", HEADING_ADVERB),
)


def _lexicon_heading(tokens):
    for token in tokens:
        token = token.lstrip("É")
        if token == "G":
            continue
        for prefix, heading in _LEXICON_HEADINGS:
            if token.startswith(prefix):
                return heading
        return None
    return None


def _closed_class_headings(readings):
    """spelling -> heading of its first lemma reading outside nouns, adjectives and verbs.

    The glosses name their part of speech for those three; an entry without
    one is a preposition, conjunction, interjection and the like.
    """
    headings = {}
    for r in readings:
        if r.form == r.lemma and r.form not in headings:
            heading = _lexicon_heading(r.tokens)
            if heading not in (None, HEADING_NOUN, HEADING_ADJECTIVE, HEADING_VERB):
                headings[r.form] = heading
    return headings


def _is_common_word(spelling):
    # Proper nouns, and capitalised headwords in general, are not in the word lists' sense.
    return bool(spelling) and not spelling[0].isupper()


def build(word_list, readings, glosses, thesaurus=None, form_meanings=True, tag_labels=None, own=None):
    """WordEntries for the words of word_list: Wiktionary glosses, the game's own glosses (own, from
    own_glosses.read) for the parts of speech they leave out, the thesaurus's synonyms for the words still without
    one, and the forms, which show their base word's meaning."""
    entries = WordEntries()
    closed_class = _closed_class_headings(readings)
    _add_grammatical_words(entries, word_list, readings, tag_labels)
    labels = gloss_text.LabelFilter(glosses, min_uses=1)
    for (spelling, pos), texts in glosses.items():
        word = fold_word(spelling)
        if word not in word_list or not _is_common_word(spelling):
            continue
        if pos is not None and pos.startswith("pn"):
            continue
        heading = _SOURCE_HEADINGS.get(pos) if pos else closed_class.get(spelling)
        lines = [line for line in map(gloss_text.clean, texts)
                 if labels.keep(line, spelling) and not _FORM_GLOSS.match(line)]
        lines = gloss_text.central_first(lines)
        entries.add(word, spelling, "gloss", heading or HEADING_FALLBACK, lines)
    # For the parts of speech the glosses leave out, so that the forms of a verb reach it where the glosses
    # know only a noun of that spelling (taler, the coin; taler, to bruise a fruit).
    entries.own_glosses_taken = own_glosses.add(
        entries, own or {}, "fr", lambda word, spelling, heading: not entries.lines(word, spelling, "gloss", heading))
    _add_forms(entries, word_list, readings, glosses, entries.own_glosses_taken)
    meanings = FormMeanings(entries, fold_word, base_of, expand,
                            lambda heading: _FORM_BASE_HEADINGS.get(heading, heading), " : ",
                            more_meanings=_form_more_meanings)
    if thesaurus:
        # The words that are no form first, so that the forms of a verb with synonyms reach them.
        _add_synonyms(entries, word_list, thesaurus, lambda word, spelling: not entries.has_kind(word, "form"))
        _add_synonyms(entries, word_list, thesaurus,
                      lambda word, spelling: not any(meanings.meanings(base_of(line), heading)
                                                     for heading, lines in entries.form_headings(word, spelling).items()
                                                     for line in lines if base_of(line)))
    if form_meanings:
        entries.form_meanings = meanings
    return entries


def _add_grammatical_words(entries, word_list, readings, tag_labels):
    """What a grammatical word is (le, ses, et, il), from the lexicon's tags, before any gloss: the
    glosses of such words say how they are used, not what they are."""
    if not tag_labels:
        return
    for r in readings:
        word = fold_word(r.form)
        if r.form != r.lemma or word not in word_list or not r.tokens or r.tokens[0] != "G":
            continue
        line = describe_grammatical_word(r.tokens, tag_labels)
        heading = _lexicon_heading(r.tokens)
        if line and heading:
            entries.add(word, r.form, "gloss", heading, [line])


def _add_synonyms(entries, word_list, thesaurus, wanted):
    """Synonyms for the words without a gloss of their own that wanted(word, spelling) accepts: the
    last resort, after the glosses and the base words' meanings."""
    for spelling in sorted(thesaurus):
        word = fold_word(spelling)
        if word not in word_list or not _is_common_word(spelling) or entries.has_kind(word, "gloss"):
            continue
        if not wanted(word, spelling):
            continue
        for pos, synonyms in thesaurus_text.close_synonyms(thesaurus, spelling, closest_first=True):
            # The thesaurus groups several parts of speech at times ("Adjectif Nom"): no heading says which.
            heading = _THESAURUS_HEADINGS.get(pos, HEADING_FALLBACK)
            if synonyms:
                entries.add(word, spelling, "gloss", heading,
                            [thesaurus_text.synonyms_line(SYNONYMS_LABEL, synonyms)])


def _add_forms(entries, word_list, readings, glosses, own):
    forms = FrenchForms(readings)
    # The auxiliaries first ("suis" is être before suivre), then the lemmas with
    # more senses in the glosses, which stand in for frequency.
    senses = {}
    for (spelling, _), texts in list(glosses.items()) + list(own.items()):
        senses[spelling] = senses.get(spelling, 0) + len(texts)
    by_form = {}
    for r in readings:
        if fold_word(r.form) in word_list and _is_common_word(r.form):
            by_form.setdefault(r.form, []).append(r)
    for form, form_readings in by_form.items():
        by_heading = {}
        ranked = sorted(form_readings, key=lambda r: (not r.tokens[0].startswith("V0"),
                                                      -senses.get(r.lemma, 0)))
        for r in ranked:
            heading, lines = forms.lines(r)
            if lines:
                by_heading.setdefault(heading, {}).setdefault(r.lemma, []).extend(lines)
        word = fold_word(form)
        for heading, by_lemma in by_heading.items():
            lines = [line for group in by_lemma.values() for line in sorted(group, key=line_order)]
            entries.add(word, form, "form", heading, lines)
    for plural, singular in IRREGULAR_PLURALS.items():
        if fold_word(plural) in word_list:
            entries.add(fold_word(plural), plural, "form", FORM_NOUN, ["@N " + singular])
