"""A form shows its base word's meaning: the joined line first, the base's next meanings after it."""

import unittest

from check_store import find_definition
from defslib import english_forms, french_forms
from defslib.entries import WordEntries
from defslib.folding import fold_word
from defslib.form_meanings import FormMeanings, join
from defslib.store import record_text


def game_reads(word, records):
    data = "\n" + record_text(word, records) + "w=\n"
    warnings = []
    return find_definition(data, word, False, warnings), find_definition(data, word, True, warnings)


class JoinTest(unittest.TestCase):
    def test_joins_a_form_with_a_meaning_or_synonyms(self):
        cases = [
            ("Plural of hem.", "The edge of a piece of cloth.", ": ", "Plural of hem: the edge of a piece of cloth."),
            ("Pluriel de œuf", "Cellule reproductrice.", " : ", "Pluriel de œuf : cellule reproductrice."),
            ("Plural of dvd.", "DVD player.", ": ", "Plural of dvd: DVD player."),
            ("Plural of on.", "(cricket) The leg side.", ": ", "Plural of on: (cricket) the leg side."),
            ("Troisième personne du singulier du présent du verbe simuler", "Synonymes : feindre, imiter, "
             "contrefaire, singer.", " : ", "Troisième personne du singulier du présent du verbe simuler. "
             "Synonymes : feindre, imiter, contrefaire."),
        ]
        for form, meaning, separator, expected in cases:
            self.assertEqual(join(form, meaning, separator), expected)


class FormMeaningsTest(unittest.TestCase):
    def test_english_form_reads_its_base_in_short_and_full(self):
        entries = WordEntries(merge_same_heading=True)
        entries.add("HEM", "hem", "gloss", "Noun", ["The edge of a piece of cloth.", "A border.", "A rim.",
                                                     "A fourth."])
        entries.add("HEM", "hem", "gloss", "Noun", ["A fifth."])
        entries.add("HEM", "hem", "gloss", "Noun", ["Before all."], first=True)
        self.assertEqual(entries.lines("HEM", "hem", "gloss", "Noun")[:2], ["Before all.", "The edge of a piece of cloth."])
        entries.add("HEMS", "hems", "form", "Noun", ["Plural of hem."])
        entries.add("HEMS", "hems", "form", "Verb", ["Third-person singular present of hem."])
        entries.form_meanings = FormMeanings(entries, fold_word, english_forms.base_of, lambda line: line,
                                             lambda heading: heading, ": ")
        short, full = game_reads("HEMS", entries.records("HEMS"))
        self.assertEqual(short, "Plural of hem: before all.")
        self.assertIn("• Plural of hem: before all.\n\n• The edge of a piece of cloth.\n\n• A border.\n\n", full)
        self.assertNotIn("A rim", full)
        # The verb has no meaning of its own: any of the base's stands in.
        self.assertIn("• Third-person singular present of hem: before all", full)

    def test_french_form_keeps_its_other_lines_after_the_joined_one(self):
        entries = WordEntries()
        entries.add("FINIR", "finir", "gloss", "Verbe", ["Mener à son terme."])
        entries.add("FINIS", "finis", "form", "Forme de verbe", ["@c1finir", "@c2finir", "@b3finir"])
        entries.add("TROUVER", "trouver", "form", "Forme de verbe", ["@c1sansbase"])
        entries.form_meanings = FormMeanings(entries, fold_word, french_forms.base_of, french_forms.expand,
                                             lambda heading: "Verbe", " : ")
        short, full = game_reads("FINIS", entries.records("FINIS"))
        self.assertEqual(short, "Première personne du singulier du présent du verbe finir : mener à son terme.")
        self.assertTrue(full.endswith("• Deuxième personne du singulier du présent du verbe finir\n\n"
                                      "• Participe passé masculin pluriel du verbe finir\n\n"), full)
        self.assertEqual(game_reads("TROUVER", entries.records("TROUVER"))[0],
                         "Première personne du singulier du présent du verbe sansbase")


if __name__ == "__main__":
    unittest.main()
