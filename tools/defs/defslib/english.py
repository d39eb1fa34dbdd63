"""Assembles the English definitions: WordNet and Wiktionary glosses, "form of" lines."""

from . import gloss as gloss_text
from .english_forms import HEADINGS, EnglishForms
from .entries import WordEntries
from .folding import fold_word

# WordNet lists up to dozens of senses; the most frequent ones are enough here.
MAX_WORDNET_SENSES = 20
MAX_WIKDICT_GLOSSES = 10

_SOURCE_HEADINGS = {
    "n": "Noun", "v": "Verb", "adj": "Adjective", "adv": "Adverb",
    "interjection": "Interjection", "preposition": "Preposition", "conjunction": "Conjunction",
    "pronoun": "Pronoun", "determiner": "Determiner", "numeral": "Numeral",
    "particle": "Particle", "article": "Article", "postposition": "Postposition",
}


def build(word_list, wordnet, exceptions, glosses):
    """WordEntries for the words of word_list."""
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
    forms = EnglishForms(wordnet, exceptions)
    for word in words:
        spelling = word.lower()
        for heading, line in forms.lines(spelling):
            # "better" already reads "(comparative of good) ..." in its glosses.
            said = " ".join(entries.lines(word, spelling, "gloss", heading)).lower()
            if line.split(" of ")[0].lower() + " of" not in said:
                entries.add(word, spelling, "form", heading, [line])
    return entries
