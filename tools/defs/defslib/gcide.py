"""Senses from the GNU Collaborative International Dictionary of English (dictd edition).

An entry starts with its headword line ("Hem \\Hem\\, n. [etymology]"), then
the senses as paragraphs, numbered or not; quotations are indented deeper,
and "[1913 Webster]" lines name where each paragraph came from.
"""

import re

from . import dictd

_PARTS_OF_SPEECH = (("n.", "Noun"), ("v.", "Verb"), ("adv.", "Adverb"), ("a.", "Adjective"),
                    ("interj.", "Interjection"), ("prep.", "Preposition"), ("conj.", "Conjunction"),
                    ("pron.", "Pronoun"), ("imp.", "Verb"), ("p. p.", "Verb"), ("p. a.", "Adjective"))
_SOURCE_TAG = re.compile(r"\[(?:[0-9]{4} Webster|WordNet[^\]]*|PJC|Century[^\]]*|Webster[^\]]*|"
                         r"Chambers[^\]]*|RN|DC|MW[^\]]*|Canadian[^\]]*|JS|NRT|f\. \w+)\]")
_ACCENT = re.compile(r"\[([`'=^~\"]?)([a-zA-Z]{1,2})([`'=^~\"]?)\]")
_NUMBER = re.compile(r"^(?:\d+\.|\([a-z]\))\s+")
_CITATION = re.compile(r"\s*(?:\"[^\"]*\"\s*)?--\s*[A-Z][^\"]*$")
_EXAMPLE = re.compile(r";\s*as,.*$")
_SPACES = re.compile(r"\s+")
# A bare cross-reference ("See {Eke}. [Obs.]") or what an affix does says nothing of the word itself.
_NOT_A_MEANING = re.compile(r"^(?:See \{[^}]*\}\.?(?:\s*\[[^\]]*\])?\.?$|An? (?:prefix|suffix|combining form)\b)")
_PRONUNCIATION = re.compile(r"^\s*(?:\([^)]*\))?\s*,?\s*")


# After a headword's spelling ("\\Hem\\", "\\An"nat\\"), an optional pronunciation, a comma and the part
# of speech; an entry may name several spellings before it ("Ann \\Ann\\, Annat \\An"nat\\, n.").
_AFTER_SPELLING = re.compile(r"\\\s*(?:\([^)]*\))?\s*,\s*([a-z][^\[]*)")


def _heading(header):
    """The heading of a headword line's part of speech, or None."""
    for match in _AFTER_SPELLING.finditer(header):
        after = match.group(1)
        for abbreviation, heading in _PARTS_OF_SPEECH:
            if after.startswith(abbreviation):
                return heading
    return None


def _split_header(text):
    """(headword line with its etymology, rest): the header ends at the first line feed outside brackets."""
    depth = 0
    for i, c in enumerate(text):
        if c == "[":
            depth += 1
        elif c == "]":
            depth = max(0, depth - 1)
        elif c == "\n" and depth == 0:
            return text[:i], text[i + 1:]
    return text, ""


def senses(text):
    """(headword, heading, [sense texts]) of one entry."""
    header, body = _split_header(text)
    headword = header.split("\\", 1)[0].strip()
    result = []
    for paragraph in body.split("\n\n"):
        lines = [line for line in paragraph.split("\n") if line.strip()]
        if not lines:
            continue
        indent = len(lines[0]) - len(lines[0].lstrip())
        if indent > 6:
            continue  # a quotation
        sense = " ".join(line.strip() for line in lines)
        sense = _SOURCE_TAG.sub("", sense)
        sense = _NUMBER.sub("", sense.strip())
        if not sense or sense.startswith(("Syn:", "Note:", "{", "Usage:", "[")):
            continue
        meaning = _CITATION.sub("", sense).strip()
        if _NOT_A_MEANING.match(meaning):
            continue
        sense = _ACCENT.sub(r"\2", sense).replace("{", "").replace("}", "")
        sense = _CITATION.sub("", sense)
        sense = _EXAMPLE.sub("", sense)
        sense = _SPACES.sub(" ", sense).strip(" ;,")
        if len(sense) >= 3:
            result.append(sense)
    return headword, _heading(header), result


# The heading of an entry whose headword line names no part of speech ("Nas \\Nas\\ [Contr. fr. ne has.]").
HEADING_OTHER = "Definition"


def read_senses(index_path, dict_path):
    """{lower-case headword: [(heading, [senses])]} in file order."""
    entries = {}
    for text in dictd.read_entries(index_path, dict_path, errors="replace"):
        headword, heading, found = senses(text)
        heading = heading or HEADING_OTHER
        if found and headword:
            entries.setdefault(headword.lower(), []).append((heading, found))
    return entries
