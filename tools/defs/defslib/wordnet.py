"""Reads WordNet's index and data files (glosses by lemma) and its exception lists."""

import re

from . import sources

_ADJECTIVE_MARKER = re.compile(r"\([a-z]+\)$")


class WordNet:
    """Lemmas per part of speech, their senses in frequency order, and glosses."""

    def __init__(self, wordnet_dict):
        self.lemmas = {}  # pos -> {lemma: (tagged sense count, [synset offsets])}
        self._data = {}
        for pos, (index_path, data_path) in sources.wordnet_files(wordnet_dict).items():
            self.lemmas[pos] = _read_index(index_path)
            with open(data_path, "rb") as f:
                self._data[pos] = f.read()

    def is_lemma(self, pos, lemma):
        return lemma in self.lemmas[pos]

    def tagged_senses(self, pos, lemma):
        entry = self.lemmas[pos].get(lemma)
        return entry[0] if entry else 0

    def glosses(self, pos, lemma):
        """[(spelling, gloss)] of the lemma's senses, most frequent first."""
        entry = self.lemmas[pos].get(lemma)
        if not entry:
            return []
        result = []
        for offset in entry[1]:
            words, gloss = self._synset(pos, offset)
            spelling = next((w for w in words if w.lower() == lemma), None)
            if spelling is not None:
                result.append((spelling, gloss))
        return result

    def _synset(self, pos, offset):
        data = self._data[pos]
        line = data[offset:data.index(b"\n", offset)].decode("utf-8")
        head, _, gloss = line.partition(" | ")
        fields = head.split()
        count = int(fields[3], 16)
        words = [_ADJECTIVE_MARKER.sub("", w).replace("_", " ") for w in fields[4:4 + 2 * count:2]]
        return words, definition_part(gloss)


def definition_part(gloss):
    """The definition of a WordNet gloss without its quoted examples."""
    # WordNet quotes terms `like this'.
    gloss = re.sub(r"`([^`']*)'", r"\1", gloss)
    parts = [p.strip() for p in gloss.strip().split(";")]
    kept = [p for p in parts if p and not p.startswith('"')]
    return "; ".join(kept)


def _read_index(path):
    lemmas = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(" "):
                continue  # licence header
            fields = line.split()
            pointer_count = int(fields[3])
            rest = fields[4 + pointer_count:]
            lemmas[fields[0]] = (int(rest[1]), [int(o) for o in rest[2:]])
    return lemmas


def read_exceptions():
    """pos -> {inflected form: [base forms]} from WordNet's exception lists."""
    exceptions = {}
    for pos, path in sources.wordnet_exception_files().items():
        forms = {}
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2:
                    forms[fields[0]] = [b for b in fields[1:] if b != fields[0]]
        exceptions[pos] = forms
    return exceptions
