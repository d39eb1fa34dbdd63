"""The build's check of damaged definition lines."""

import unittest

from defslib.damage import line_damage, record_damage
from defslib.store import Record

WORDS = {"hem", "grocery", "unbind", "much", "good", "well"}


def is_word(spelling):
    return spelling.lower() in WORDS


class DamageTest(unittest.TestCase):
    def test_kinds_of_damage(self):
        cases = [
            ("Noun", "Plural of hem.", None),
            ("Noun", "Plural of hem: the edge of a piece of cloth.", None),
            ("Adverb", "Comparative of much; to a greater degree or extent.", None),
            ("Adjective", "Comparative of the adjectives good or well.", None),
            ("Noun", "Plural of bunche.", "form of a base"),
            ("Noun", "Plural of comic_strip", "form of a base"),
            ("Noun", "Plural of grocery (store).", "form of a base"),
            ("Verb", 'Past participle of "to unbind".', "form of a base"),
            ("Nom commun (été)", "Participe passé du verbe être.", "a form line under"),
            ("Forme de verbe (été)", "Participe passé du verbe être : exister.", None),
            ("Pronom", "Première personne du singulier.", None),
            ("Nom commun", "((Médecine) Moyen de contraception.", "unbalanced"),
            ("Nom commun", "Qui a une origine commune (sens 2.", "unbalanced"),
            ("Nom commun", "Liquide transparent (sens 1).", "left-over markup"),
            ("Noun", "See [[hem]].", "left-over markup"),
            ("Noun", "6-chloro-9-[[4-(diethylamino-1-methylbutyl)]amino]-2-methoxyacridine.", None),
            ("Nom commun", "Est aussi un terme général que l’on…", "cut with an ellipsis"),
        ]
        for heading, line, expected in cases:
            with self.subTest(line=line):
                reason = line_damage(line, heading, is_word)
                if expected is None:
                    self.assertIsNone(reason)
                else:
                    self.assertTrue(reason and reason.startswith(expected), reason)

    def test_the_same_sense_twice_in_one_word(self):
        records = [Record("Nom commun (abîme)", ["Gouffre très profond."]),
                   Record("Nom commun (abime)", ["Gouffre très profond", "L’enfer."])]
        found = record_damage("ABIME", records, is_word)
        self.assertEqual([(f[2], f[3].split(" (")[0]) for f in found],
                         [("Gouffre très profond", "the same sense twice")])


if __name__ == "__main__":
    unittest.main()
