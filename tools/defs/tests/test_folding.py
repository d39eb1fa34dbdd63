import pathlib
import tempfile
import unittest

from defslib.folding import TABLE_PATH, fold_word, read_table

GOLDEN = pathlib.Path(__file__).resolve().parents[3] / "tests" / "fixtures" / "letter-folding.tsv"


def golden_cases():
    with open(GOLDEN, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                text, folded = line.rstrip("\n").split("\t")
                yield text, folded


class FoldingTest(unittest.TestCase):
    def test_folds_as_the_game_does(self):
        # The same golden cases the game's and the word lists' folding are checked against.
        cases = list(golden_cases())
        self.assertGreater(len(cases), 20)
        for text, folded in cases:
            self.assertEqual(fold_word(text), folded, text)

    def test_rejects_what_the_table_does_not_fold(self):
        for spelling in ["c'est", "porte-clé", "a2", "deux mots", "ß", "paşa", ""]:
            self.assertIsNone(fold_word(spelling), spelling)
        # Decomposed accents fold like composed ones.
        self.assertEqual(fold_word("e\u0301te\u0301"), "ETE")

    def test_table_is_read_from_the_game_header(self):
        table = read_table(TABLE_PATH)
        self.assertEqual(table["Œ"], "OE")
        self.assertEqual(table["Ÿ"], table["ÿ"])
        with tempfile.NamedTemporaryFile("w", suffix=".h", encoding="utf-8") as empty:
            empty.write("// no table here\n")
            empty.flush()
            with self.assertRaises(RuntimeError):
                read_table(empty.name)


if __name__ == "__main__":
    unittest.main()
