"""Reads the game's table of the English forms the rules cannot derive: TELT of tell, EIDE of eidos, HAST of have.

glosses/en-forms.tsv beside build_definitions.py, UTF-8, one form a line: `form<TAB>kind<TAB>base`, with
kind one of KINDS; `#` starts a comment line, blank lines are skipped. A form with two bases or kinds has
a line for each. The table gives a word a form line in the usual wording ("Past tense and past participle
of tell.") that the form meanings join with the base's meaning, as they do for the derived forms.

The table is ours, so the build holds it to the rules and fails on the first broken line, naming the file
and line: a line that is not three fields, a kind outside KINDS, a form or base that is not one lower-case
word (a to z), a form that is its own base, the same line twice, or a form that is no word of the game's
list (a line that would never be seen). Whether a base means anything is known only once every source is
read: english.build reports those lines, and the definitions build fails on them (see
build_definitions.py).
"""

import collections
import os
import re

from .own_glosses import GLOSSES_DIR

PATH = os.path.join(GLOSSES_DIR, "en-forms.tsv")

_VERB = ("Verb",)
_ADJECTIVE = ("Adjective", "Adverb")
# kind -> (headings, wording): the first heading the base has meanings under, else the first (THESE is the
# plural of the pronoun this). A variant takes the heading of its base's first meaning (none here).
KINDS = {
    "plural": (("Noun", "Pronoun", "Determiner"), "Plural of %s."),
    "past": (_VERB, "Past tense of %s."),
    "past-participle": (_VERB, "Past participle of %s."),
    "past-and-participle": (_VERB, "Past tense and past participle of %s."),
    "present-participle": (_VERB, "Present participle of %s."),
    "third-person": (_VERB, "Third-person singular present of %s."),
    # hast, didst: present or past, the table does not say which.
    "second-person": (_VERB, "Archaic second-person singular of %s."),
    "comparative": (_ADJECTIVE, "Comparative of %s."),
    "superlative": (_ADJECTIVE, "Superlative of %s."),
    # An archaic, dialect or other spelling of the base.
    "variant": ((), "Alternative form of %s."),
}

_WORD = re.compile(r"^[a-z]+$")

FormLine = collections.namedtuple("FormLine", "where form kind base")


class FormTableError(Exception):
    """A line of the forms table breaks its rules."""


def line_text(line):
    """The form line a table line gives: "Past tense and past participle of tell."."""
    return KINDS[line.kind][1] % line.base


def _line_error(form, kind, base, word_list):
    if kind not in KINDS:
        return "unknown kind %r (one of %s)" % (kind, " ".join(KINDS))
    for what, text in (("form", form), ("base", base)):
        if not _WORD.match(text):
            return "the %s %r is not one lower-case word (a to z)" % (what, text)
    if form == base:
        return "%r is given as a form of itself" % form
    if form.upper() not in word_list:
        return "the form %r is no word of the game's list" % form
    return None


def read(path, word_list):
    """[FormLine] in the file's order, where being "path:line"; raises FormTableError on the first broken
    line. word_list: the game's words (upper case)."""
    lines, seen = [], set()
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    for number, line in enumerate(text.split("\n"), 1):
        line = line[:-1] if line.endswith("\r") else line
        if not line.strip() or line.startswith("#"):
            continue
        where = "%s:%d" % (path, number)
        fields = line.split("\t")
        if len(fields) != 3:
            raise FormTableError("%s: %d tab-separated fields, not 3 (form, kind, base): %r" % (
                where, len(fields), line))
        error = _line_error(*fields, word_list)
        if error:
            raise FormTableError("%s: %s" % (where, error))
        if tuple(fields) in seen:
            raise FormTableError("%s: the same line twice (%s)" % (where, " ".join(fields)))
        seen.add(tuple(fields))
        lines.append(FormLine(where, *fields))
    return lines


def count(lines):
    """(lines, forms) of a list of FormLine."""
    return len(lines), len({line.form for line in lines})


def unexplained_error(lines):
    """The build's error for table lines whose base means nothing."""
    return FormTableError("\n".join(
        "%s: the base %r of %r has no meaning from any source (a form itself? give its base; or gloss it in "
        "en.tsv)" % (line.where, line.base, line.form) for line in lines))
