"""Assembles the English definitions: WordNet and Wiktionary glosses, "form of" lines."""

import re

from . import damage
from . import gloss as gloss_text
from . import own_glosses
from . import thesaurus as thesaurus_text
from .english_forms import HEADINGS, IRREGULAR_VERB_LINES, EnglishForms, base_of
from .entries import WordEntries
from .folding import fold_word
from .form_meanings import FormMeanings, join

# WordNet lists up to dozens of senses; the most frequent ones are enough here.
MAX_WORDNET_SENSES = 20
MAX_WIKDICT_GLOSSES = 10
MAX_GCIDE_SENSES = 6
SYNONYMS_LABEL = "Synonyms: "
_GRAMMATICAL = ("article", "determiner", "pronoun", "preposition", "conjunction", "particle")
_THESAURUS_HEADINGS = {"noun": "Noun", "verb": "Verb", "adj": "Adjective", "adv": "Adverb"}

_SOURCE_HEADINGS = {
    "n": "Noun", "v": "Verb", "adj": "Adjective", "adv": "Adverb",
    "interjection": "Interjection", "preposition": "Preposition", "conjunction": "Conjunction",
    "pronoun": "Pronoun", "determiner": "Determiner", "numeral": "Numeral",
    "particle": "Particle", "article": "Article", "postposition": "Postposition",
}


def build(word_list, wordnet, exceptions, glosses, gcide=None, thesaurus=None, form_meanings=True,
          other_lemmas=True, own=None):
    """WordEntries for the words of word_list.

    WordNet and the Wiktionary glosses first, and the game's own glosses (own,
    from own_glosses.read) of the parts of speech they leave out; then the
    forms of every noun and verb a source defines; for the words neither
    WordNet nor the Wiktionary glosses define, GCIDE's senses, after the own
    glosses of the parts of speech GCIDE leaves out; the thesaurus's synonyms
    last, for words still without a meaning.
    """
    entries = WordEntries(merge_same_heading=True)
    words = sorted(word_list)
    for word in words:
        lemma = word.lower()
        # Parts of speech by how often the word is used as each ("better" is
        # mostly an adjective), then in WordNet's order.
        ranked = sorted(HEADINGS.items(), key=lambda item: -wordnet.tagged_senses(item[0], lemma))
        for pos, heading in ranked:
            senses = [(s, g) for s, g in wordnet.glosses(pos, lemma) if not s[0].isupper()]
            for spelling, text in senses[:MAX_WORDNET_SENSES]:
                entries.add(word, spelling, "gloss", heading, [gloss_text.clean(text)])
    labels = gloss_text.LabelFilter(glosses, min_uses=2)
    for (spelling, pos), texts in glosses.items():
        word = fold_word(spelling)
        heading = _SOURCE_HEADINGS.get(pos)
        if word not in word_list or heading is None or spelling[0].isupper():
            continue
        lines = [_repair_form_gloss(line, word_list) for line in map(gloss_text.clean, texts)
                 if labels.keep(line, spelling)]
        lines = gloss_text.central_first([line for line in lines if line])[:MAX_WIKDICT_GLOSSES]
        entries.add(word, spelling, "gloss", heading, lines)
    # A word of grammar is first what it is there ("in" is a preposition before it is an inch).
    for (spelling, pos) in glosses:
        if pos in _GRAMMATICAL and fold_word(spelling) in word_list:
            entries.put_first(fold_word(spelling), spelling, _SOURCE_HEADINGS[pos])
    # The own glosses of the words WordNet or the Wiktionary glosses define, for the parts of speech they
    # leave out ("eh" the verb, for EHS); those of the other words come with GCIDE's senses below.
    gcide, own = gcide or {}, own or {}
    for_gcide = {word for word in words if not entries.has_kind(word, "gloss")}
    entries.own_glosses_taken = own_glosses.add(
        entries, own, "en", lambda word, spelling, heading: word not in for_gcide
        and not entries.lines(word, spelling, "gloss", heading))
    # Their nouns and verbs are lemmas before any is taken, so that the forms reach them ("oes").
    own_lemmas = [(spelling, pos) for spelling, pos in own
                  if own_glosses.heading(pos, "en") not in dict(_gcide_lines(gcide, spelling))]
    forms = EnglishForms(wordnet, exceptions, _other_lemmas(glosses, gcide, own_lemmas) if other_lemmas else None)
    for word in words:
        spelling = word.lower()
        for heading, line in forms.lines(spelling, short_bases=not entries.has_kind(word, "gloss")):
            if fold_word(base_of(line) or "") not in word_list:
                continue  # a base the game's list does not have ("abrook") would teach nothing
            # "better" already reads "(comparative of good) ..." in its glosses.
            said = " ".join(entries.lines(word, spelling, "gloss", heading)).lower()
            if line.split(" of ")[0].lower() + " of" not in said:
                entries.add(word, spelling, "form", heading, [line])
    meanings = FormMeanings(entries, fold_word, base_of, lambda line: line, lambda heading: heading, ": ")
    # GCIDE and the own glosses for the words no other source defines: first those that are no form, so
    # that their forms reach them; then the forms whose base has no meaning yet (FED stays the past of
    # feed first).
    own_by_word = {}
    for (spelling, pos), lines in own.items():
        own_by_word.setdefault(fold_word(spelling), []).append((spelling, pos, lines))
    for wanted in (lambda word: not entries.has_kind(word, "form"),
                   lambda word: not _form_explained(entries, word, meanings)):
        _add_gcide(entries, words, gcide, for_gcide, wanted, own_by_word)
    if thesaurus:
        _add_synonyms(entries, words, thesaurus, meanings)
    if form_meanings:
        entries.form_meanings = meanings
        _be_and_have_first(entries, word_list, meanings)
    return entries


def _be_and_have_first(entries, word_list, meanings):
    """"are" and "has" are first forms of be and have, before the unit of area or anything else they name."""
    for form, line in IRREGULAR_VERB_LINES.items():
        word = form.upper()
        found = meanings.meanings(base_of(line), "Verb")
        if word in word_list and found and entries.has_kind(word, "gloss"):
            entries.add(word, form, "gloss", "Verb", [join(line, found[0], ": ")], first=True)
            entries.put_first(word, form, "Verb")


_QUOTED_BASE = re.compile(r'^(.* of )"(?:to )?([^"]+)"\.$')
_BASE_NOTE = re.compile(r"^(.* of [a-z]+) \([^)]*\)\.$")


def _repair_form_gloss(line, word_list):
    """A gloss that names a form of a base the game cannot show ("Plural of grocery (store).", 'Past
    participle of "to unbind".') names it plainly, or is left out."""
    bases = damage.form_bases(line)
    if bases is None or ":" in line or all(fold_word(b) in word_list for b in bases if b):
        return line
    line = _QUOTED_BASE.sub(r"\1\2.", line)
    line = _BASE_NOTE.sub(r"\1.", line)
    bases = damage.form_bases(line)
    return line if bases and all(fold_word(b) in word_list for b in bases) else ""


def _other_lemmas(glosses, gcide, own):
    """Nouns and verbs that the Wiktionary glosses, GCIDE or the own glosses define."""
    lemmas = {"noun": set(), "verb": set()}
    for (spelling, pos) in glosses:
        if pos in ("n", "v") and spelling.islower() and " " not in spelling:
            lemmas["noun" if pos == "n" else "verb"].add(spelling)
    for spelling, items in gcide.items():
        for heading, _ in items:
            if heading in ("Noun", "Verb") and " " not in spelling:
                lemmas[heading.lower()].add(spelling)
    for (spelling, pos) in own:
        if pos in ("n", "v"):
            lemmas["noun" if pos == "n" else "verb"].add(spelling)
    return lemmas


# GCIDE's notes that a word is a form of another ("Pl. of Mouse.", "imp. & p. p. of Go."): the form lines
# say that, with the base's meaning.
_GCIDE_FORM_NOTE = re.compile(r"^(?:obs\.\s*)?(?:pl\.|imp\.|p\.\s*p\.|p\.\s*pr\.|pres\.|[23]d pers\.|superl\.|"
                              r"compar\.)[^;]*? of ", re.IGNORECASE)


def _form_explained(entries, word, meanings):
    return any(meanings.meanings(base_of(line), heading)
               for heading, lines in entries.form_headings(word, word.lower()).items()
               for line in lines if base_of(line))


def _add_gcide(entries, words, gcide, for_gcide, wanted, own_by_word):
    """GCIDE's senses, once, for the words of for_gcide (those neither WordNet nor the Wiktionary glosses
    define) that wanted(word) accepts; before them, the word's own glosses of the parts of speech GCIDE
    leaves out."""
    for word in words:
        if word not in for_gcide or not wanted(word):
            continue
        for_gcide.discard(word)
        spelling = word.lower()
        found = _gcide_lines(gcide, spelling)
        gcide_headings = dict(found)
        for own_spelling, pos, lines in own_by_word.get(word, ()):
            heading = own_glosses.heading(pos, "en")
            if own_spelling != spelling or heading not in gcide_headings:
                entries.add(word, own_spelling, "gloss", heading, lines)
                entries.own_glosses_taken[(own_spelling, pos)] = lines
        for heading, lines in found:
            entries.add(word, spelling, "gloss", heading, lines)


def _gcide_lines(gcide, spelling):
    """[(heading, lines)] of GCIDE's senses of a spelling that say more than whose form it is."""
    found = []
    for heading, senses in gcide.get(spelling, ()):
        lines = [line for line in map(gloss_text.clean, senses) if line and not _GCIDE_FORM_NOTE.match(line)]
        if lines:
            found.append((heading, lines[:MAX_GCIDE_SENSES]))
    return found


def _add_synonyms(entries, words, thesaurus, meanings):
    """Synonyms for words with neither a gloss nor a form whose base has one."""
    for word in words:
        if entries.has_kind(word, "gloss"):
            continue
        spelling = word.lower()
        if _form_explained(entries, word, meanings):
            continue
        for pos, synonyms in thesaurus_text.close_synonyms(thesaurus, spelling, closest_first=False):
            heading = _THESAURUS_HEADINGS.get(pos.split()[0].lower())
            if heading and synonyms:
                entries.add(word, spelling, "gloss", heading,
                            [thesaurus_text.synonyms_line(SYNONYMS_LABEL, synonyms)])
