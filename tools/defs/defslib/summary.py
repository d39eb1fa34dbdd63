"""Counts what the definition files cover, for the build's report."""

import json
import os
import re

_SPELLING_SUFFIX = re.compile(r" \([^)]*\)$")


def summarize(language, word_list, entries, records, nb_files, total_bytes):
    words = sorted(records)
    headings = {}
    lines = 0
    for word in words:
        for record in records[word]:
            base = _SPELLING_SUFFIX.sub("", record.heading)
            headings[base] = headings.get(base, 0) + 1
            lines += len(record.lines)
    with_gloss = sum(1 for w in words if entries.has_kind(w, "gloss"))
    forms_only = len(words) - with_gloss
    return {
        "language": language,
        "words_in_list": len(word_list),
        "words_with_definition": len(words),
        "words_with_gloss": with_gloss,
        "words_with_form_lines_only": forms_only,
        "share_with_definition": round(len(words) / max(1, len(word_list)), 4),
        "share_with_gloss": round(with_gloss / max(1, len(word_list)), 4),
        "files": nb_files,
        "bytes": total_bytes,
        "records": sum(len(records[w]) for w in words),
        "definition_lines": lines,
        "headings": dict(sorted(headings.items())),
    }


def write_summary(folder, language, summary, defined_words):
    """folder/definitions-LANG.json and folder/defined-words-LANG.txt (one word a line)."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "definitions-%s.json" % language), "w", encoding="utf-8",
              newline="\n") as f:
        json.dump(summary, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    with open(os.path.join(folder, "defined-words-%s.txt" % language), "w", encoding="ascii",
              newline="\n") as f:
        f.write("".join(w + "\n" for w in sorted(defined_words)))
