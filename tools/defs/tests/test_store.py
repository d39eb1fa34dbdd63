"""Cutting records into key-ranged files, read back the way the game reads them."""

import os
import tempfile
import unittest

from check_store import Store, file_key, layout_problems
from defslib.store import Record, cut, cut_points, record_text, write_store


def entries_for(words):
    return {w: [Record("Nom commun", ["Définition de %s." % w.lower()])] for w in words}


class CutTest(unittest.TestCase):
    def test_runs_are_contiguous_non_empty_and_balanced(self):
        sizes = [10] * 1000 + [5000] + [10] * 999
        ends = cut_points(sizes, 20)
        self.assertEqual(len(ends), 20)
        self.assertEqual(ends[-1], len(sizes))
        starts = [0] + ends[:-1]
        totals = [sum(sizes[s:e]) for s, e in zip(starts, ends)]
        self.assertTrue(all(e > s for s, e in zip(starts, ends)))
        self.assertLess(max(totals) - min(totals), 5000 + 20)

    def test_as_many_files_as_words(self):
        words = ["A", "AB", "B", "C"]
        keys, ranges = cut(words, [1, 1, 1, 100], 3)
        self.assertEqual(keys, ["A", "AB", "B"])
        self.assertEqual(ranges, [(0, 2), (2, 3), (3, 4)])

    def test_too_few_words(self):
        with self.assertRaises(ValueError):
            cut(["A", "B"], [1, 1], 3)

    def test_every_word_lands_in_the_file_its_key_selects(self):
        words = sorted({"A", "AA", "ABACA", "BAC", "BACS", "CHAT", "CHATS", "ZOO", "ZOOS"})
        for nb_files in (2, 3, 5, 8):
            keys, ranges = cut(words, [len(w) for w in words], nb_files)
            self.assertEqual(keys[0], "A")
            self.assertEqual(keys, sorted(set(keys)))
            for key, (start, end) in zip(keys, ranges):
                for word in words[start:end]:
                    self.assertEqual(file_key(keys, word), key, (nb_files, word))


class WriteStoreTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()

    def test_files_read_back_through_the_game_lookup(self):
        words = ["A", "ABAISSE", "BAC", "CHAT", "CHATS", "MAISON", "ZOO"]
        entries = entries_for(words)
        entries["CHATS"] = [Record("Forme de nom commun", ["@N chat"])]
        entries["ABAISSE"] = [Record("Forme de verbe (abaisse)", ["@c3abaisser"]),
                              Record("Forme de verbe (abaissé)", ["@b1abaisser"])]
        entries["MAISON"] = [Record("Nom commun", ["(Vieilli) Lignée.", "Bâtiment."])]
        keys, _ = write_store(self.folder, entries, 3)
        store = Store(self.folder)
        self.assertEqual(store.keys, keys)
        problems, found = layout_problems(store)
        self.assertEqual(problems, [])
        self.assertEqual(found, words)
        warnings = []
        # The first record of a file and the last one are both found.
        for word in words:
            self.assertTrue(store.lookup(word, False, warnings), word)
        self.assertEqual(store.lookup("CHATS", False, warnings), "Pluriel de chat")
        self.assertEqual(store.lookup("MAISON", False, warnings), "Bâtiment.")
        self.assertEqual(store.lookup("ABAISSE", True, warnings),
                         "<color=black>Forme de verbe (abaisse)</color>\n\n"
                         "• Troisième personne du singulier du présent du verbe abaisser\n\n"
                         "<color=black>Forme de verbe (abaissé)</color>\n\n"
                         "• Participe passé masculin singulier du verbe abaisser\n\n")
        self.assertEqual(store.lookup("CHA", False, warnings), "")
        self.assertEqual(warnings, [])

    def test_file_layout(self):
        write_store(self.folder, entries_for(["A", "B", "C", "D"]), 2)
        with open(os.path.join(self.folder, "dic_A"), encoding="utf-8") as f:
            first = f.read()
        self.assertEqual(first, "\nw=A\nv=Nom commun\n#Définition de a.\n"
                                "w=B\nv=Nom commun\n#Définition de b.\nw=\n")
        with open(os.path.join(self.folder, "keys"), encoding="ascii") as f:
            self.assertEqual(f.read(), "A\nB\n")

    def test_rewriting_drops_files_of_an_earlier_cut(self):
        write_store(self.folder, entries_for(["B", "C", "D", "E"]), 4)
        write_store(self.folder, entries_for(["B", "C", "D", "E"]), 2)
        self.assertEqual(sorted(os.listdir(self.folder)), ["dic_A", "dic_C", "keys"])

    def test_a_heading_caps_its_definitions(self):
        text = record_text("X", [Record("Noun", ["line %d" % i for i in range(60)])])
        self.assertEqual(text.count("\n#"), 50)


if __name__ == "__main__":
    unittest.main()
