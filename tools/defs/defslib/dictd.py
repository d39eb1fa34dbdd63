"""Reads dictd databases (.index + .dict.dz), the form WikDict ships in."""

import gzip

_B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
_B64_VALUE = {c: i for i, c in enumerate(_B64)}


def _decode_number(text):
    value = 0
    for c in text:
        value = value * 64 + _B64_VALUE[c]
    return value


def read_entries(index_path, dict_path, errors="strict"):
    """Yields the text of every entry once, in index order, skipping the database's own notes.

    The .dict.dz file is gzip-compatible, so it is read whole: the databases
    are a few megabytes.
    """
    with gzip.open(dict_path) as f:
        data = f.read()
    seen = set()
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or fields[0].startswith("00database"):
                continue
            start = _decode_number(fields[1])
            length = _decode_number(fields[2])
            # Several index keys (case variants) may point at one entry.
            if (start, length) in seen:
                continue
            seen.add((start, length))
            yield data[start:start + length].decode("utf-8", errors)
