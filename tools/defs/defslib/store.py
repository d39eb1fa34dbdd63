"""Writes definition records into key-ranged definition files and their key table.

A file is a line feed, then records ("w=WORD", one "v=" heading line, "#"
definition lines), then one more header. The reader never finds a header at
the very first character and reads a record only up to the next header, hence
the leading line feed and the closing header. Key i names file i, which holds
the words w with key i < w <= key i + 1 ("A" first, the last file open-ended),
so a key is the last word of the file before it.
"""

import os
from collections import namedtuple

Record = namedtuple("Record", "heading lines")

# Headings gather at most this many definitions in the game.
MAX_LINES_PER_HEADING = 50
FIRST_KEY = "A"
CLOSING_HEADER = "w=\n"


def record_text(word, records):
    """The text of one word's records; a word may have one record per heading."""
    parts = []
    for record in records:
        parts.append("w=%s\nv=%s\n" % (word, record.heading))
        parts.extend("#%s\n" % line for line in record.lines[:MAX_LINES_PER_HEADING])
    return "".join(parts)


def cut_points(sizes, nb_files, first_min=1):
    """End indices of nb_files contiguous, non-empty runs of similar total size.

    The first run holds at least first_min items.
    """
    if len(sizes) < nb_files:
        raise ValueError("%d words cannot fill %d files" % (len(sizes), nb_files))
    total = sum(sizes)
    ends = []
    start = 0
    running = 0
    for j in range(nb_files - 1):
        target = total * (j + 1) / nb_files
        # Leave at least one word for each later file.
        latest = len(sizes) - (nb_files - 1 - j)
        end = start + 1
        running += sizes[start]
        while j == 0 and end < min(first_min, latest):
            running += sizes[end]
            end += 1
        while end < latest and running + sizes[end] / 2 < target:
            running += sizes[end]
            end += 1
        ends.append(end)
        start = end
    ends.append(len(sizes))
    return ends


def cut(words, sizes, nb_files):
    """(keys, [(start, end)]) for sorted words; file i holds words[start:end]."""
    # Key 1 must come after "A", so a file holding only "A" cannot be first.
    ends = cut_points(sizes, nb_files, first_min=2 if words[0] <= FIRST_KEY else 1)
    starts = [0] + ends[:-1]
    keys = [FIRST_KEY] + [words[end - 1] for end in ends[:-1]]
    if keys[1] <= FIRST_KEY:
        raise ValueError("the first file must go past %r" % FIRST_KEY)
    return keys, list(zip(starts, ends))


def write_store(folder, entries, nb_files):
    """Writes folder/dic_KEY files and folder/keys; returns (keys, total bytes)."""
    os.makedirs(folder, exist_ok=True)
    # Files of an earlier cut would outlive their keys.
    for name in sorted(os.listdir(folder)):
        if name.startswith("dic_"):
            os.remove(os.path.join(folder, name))
    words = sorted(entries)
    texts = [record_text(w, entries[w]).encode("utf-8") for w in words]
    keys, ranges = cut(words, [len(t) for t in texts], nb_files)
    total = 0
    for key, (start, end) in zip(keys, ranges):
        data = b"\n" + b"".join(texts[start:end]) + CLOSING_HEADER.encode("ascii")
        total += len(data)
        with open(os.path.join(folder, "dic_" + key), "wb") as f:
            f.write(data)
    with open(os.path.join(folder, "keys"), "wb") as f:
        f.write("".join(k + "\n" for k in keys).encode("ascii"))
    return keys, total
