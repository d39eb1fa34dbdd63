"""Assembles the English definitions: WordNet and Wiktionary glosses, "form of" lines."""

from . import gloss as gloss_text
from . import thesaurus as thesaurus_text
from .english_forms import HEADINGS, EnglishForms, base_of
from .entries import WordEntries
from .folding import fold_word
from .form_meanings import FormMeanings

# WordNet lists up to dozens of senses; the most frequent ones are enough here.
MAX_WORDNET_SENSES = 20
MAX_WIKDICT_GLOSSES = 10
MAX_GCIDE_SENSES = 6
SYNONYMS_LABEL = "Synonyms: "
_THESAURUS_HEADINGS = {"noun": "Noun", "verb": "Verb", "adj": "Adjective", "adv": "Adverb"}

_SOURCE_HEADINGS = {
    "n": "Noun", "v": "Verb", "adj": "Adjective", "adv": "Adverb",
    "interjection": "Interjection", "preposition": "Preposition", "conjunction": "Conjunction",
    "pronoun": "Pronoun", "determiner": "Determiner", "numeral": "Numeral",
    "particle": "Particle", "article": "Article", "postposition": "Postposition",
}


def build(word_list, wordnet, exceptions, glosses, gcide=None, thesaurus=None, form_meanings=True,
          other_lemmas=True):
    """WordEntries for the words of word_list.

    WordNet and the Wiktionary glosses first; GCIDE's senses for the words
    neither defines; then the forms of every noun and verb a source defines;
    the thesaurus's synonyms last, for words still without a meaning.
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
        lines = [line for line in map(gloss_text.clean, texts) if labels.keep(line, spelling)]
        lines = gloss_text.central_first(lines)[:MAX_WIKDICT_GLOSSES]
        entries.add(word, spelling, "gloss", heading, lines)
    if gcide:
        _add_gcide(entries, words, gcide)
    forms = EnglishForms(wordnet, exceptions, _other_lemmas(glosses, gcide or {}) if other_lemmas else None)
    for word in words:
        spelling = word.lower()
        for heading, line in forms.lines(spelling, short_bases=not entries.has_kind(word, "gloss")):
            # "better" already reads "(comparative of good) ..." in its glosses.
            said = " ".join(entries.lines(word, spelling, "gloss", heading)).lower()
            if line.split(" of ")[0].lower() + " of" not in said:
                entries.add(word, spelling, "form", heading, [line])
    meanings = FormMeanings(entries, fold_word, base_of, lambda line: line, lambda heading: heading, ": ")
    if thesaurus:
        _add_synonyms(entries, words, thesaurus, meanings)
    if form_meanings:
        entries.form_meanings = meanings
    return entries


def _other_lemmas(glosses, gcide):
    """Nouns and verbs that the Wiktionary glosses or GCIDE define."""
    lemmas = {"noun": set(), "verb": set()}
    for (spelling, pos) in glosses:
        if pos in ("n", "v") and spelling.islower() and " " not in spelling:
            lemmas["noun" if pos == "n" else "verb"].add(spelling)
    for spelling, items in gcide.items():
        for heading, _ in items:
            if heading in ("Noun", "Verb") and " " not in spelling:
                lemmas[heading.lower()].add(spelling)
    return lemmas


def _add_gcide(entries, words, gcide):
    for word in words:
        if entries.has_kind(word, "gloss"):
            continue
        spelling = word.lower()
        for heading, senses in gcide.get(spelling, ()):
            lines = [line for line in map(gloss_text.clean, senses) if line]
            entries.add(word, spelling, "gloss", heading, lines[:MAX_GCIDE_SENSES])


def _add_synonyms(entries, words, thesaurus, meanings):
    """Synonyms for words with neither a gloss nor a form whose base has one."""
    for word in words:
        if entries.has_kind(word, "gloss"):
            continue
        spelling = word.lower()
        explained = any(meanings.meanings(base_of(line), heading)
                        for heading, lines in entries.form_headings(word, spelling).items()
                        for line in lines if base_of(line))
        if explained:
            continue
        for pos, synonyms in thesaurus_text.close_synonyms(thesaurus, spelling, closest_first=False):
            heading = _THESAURUS_HEADINGS.get(pos.split()[0].lower())
            if heading and synonyms:
                entries.add(word, spelling, "gloss", heading,
                            [thesaurus_text.synonyms_line(SYNONYMS_LABEL, synonyms)])
