"""Gloss cleanup, label filtering, and the reading of WikDict entries."""

import unittest

from defslib.folding import fold_word
from defslib.gloss import LabelFilter, central_first, clean
from defslib.wikdict import ordered_union, parse_entry


class CleanTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("1|Lieu où se fait un travail manuel", "Lieu où se fait un travail manuel."),
            ("Unité de base du vivant|2.a", "Unité de base du vivant."),
            ("Vieilli : séance où l’on admet quelqu’un", "(Vieilli) séance où l’on admet quelqu’un."),
            ("(désuet) Les seins", "(Désuet) Les seins."),
            ("[[egg-white|Egg-white]]", "Egg-white."),
            ("To [[breathe in|breathe (something) in]]", "To breathe (something) in."),
            # The reader finds records and headings by these two sequences.
            ("see w=x and v=y", "See w =x and v =y."),
            ("Perdre sa valeur.", "Perdre sa valeur."),
            ("...", ""),
            # Left-over references and brackets the source left unbalanced.
            ("Liquide transparent (sens 1)", "Liquide transparent."),
            ("Qui a une origine commune (sens 2", "Qui a une origine commune."),
            ("((Médecine) Moyen de contraception", "(Médecine) Moyen de contraception."),
            ("(Mathématiques)) Algèbre linéaire", "(Mathématiques) Algèbre linéaire."),
            ("Électricité) Accessoire de raccordement", "(Électricité) Accessoire de raccordement."),
            # Cut short by the source: kept to where a clause ends, or left out.
            ("Liquide servant à la réhydratation par la bouche, pour…",
             "Liquide servant à la réhydratation par la bouche."),
            ("Est aussi un terme général que l’on…", ""),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(clean(source), expected)

    def test_long_glosses_are_cut_where_a_clause_ends_never_with_an_ellipsis(self):
        line = clean("mot " * 150)
        self.assertLessEqual(len(line), 400)
        self.assertTrue(line.endswith("mot."))
        sentence = "Un sens assez long pour la ligne; " * 4 + "puis une suite de mots " * 10
        self.assertEqual(clean(sentence), "Un sens assez long pour la ligne; " * 3 + "Un sens assez long pour la "
                         "ligne.")


class LabelFilterTest(unittest.TestCase):
    def test_drops_labels_and_the_word_itself(self):
        glosses = {("a", "n"): ["(Chimie) Corps simple", "(Chimie) Autre"],
                   ("b", "n"): ["(Musique) Note"]}
        labels = LabelFilter(glosses, min_uses=2)
        self.assertFalse(labels.keep("Chimie.", "x"))
        self.assertTrue(labels.keep("Musique.", "x"))  # used once only
        self.assertFalse(labels.keep("(Musique).", "x"))
        self.assertFalse(labels.keep("Pince-notes.", "pince-notes"))
        self.assertFalse(labels.keep("Of a sound.", "loud"))
        self.assertTrue(labels.keep("Corps simple.", "x"))

    def test_central_senses_first(self):
        self.assertEqual(central_first(["(Figuré) Sens.", "Organe.", "Partie du corps.", "Autre sens."]),
                         ["Partie du corps.", "Autre sens.", "Organe.", "(Figuré) Sens."])


class WikDictTest(unittest.TestCase):
    def test_parse_entry_keeps_source_glosses_only(self):
        text = ("maison /me.zɔ̃/ /mɛ.zɔ̃/ <n, fem>\n1. дом 2.\n"
                "Bâtiment servant de logis, d’habitation, de demeure\n 3.\nLignée, famille\n"
                " 4.\nMaisonnée\n2. предприятие\nEntreprise, commerce\n")
        self.assertEqual(parse_entry(text), ("maison", "n, fem", [
            "Bâtiment servant de logis, d’habitation, de demeure", "Lignée, famille", "Maisonnée",
            "Entreprise, commerce"]))
        self.assertEqual(parse_entry("ah /a/\nach, ah\nExpression de divers sentiments\n"),
                         ("ah", None, ["Expression de divers sentiments"]))

    def test_ordered_union_keeps_partial_orders(self):
        lists = [["a", "c", "e"], ["b", "c", "d", "e"], ["c", "f", "d"]]
        merged = ordered_union(lists)
        self.assertEqual(sorted(merged), ["a", "b", "c", "d", "e", "f"])
        for items in lists:
            self.assertEqual([m for m in merged if m in items], items)

    def test_folding(self):
        cases = [("cœur", "COEUR"), ("pâté", "PATE"), ("Æthuse", "AETHUSE"), ("c'est", None),
                 ("porte-clé", None), ("a2", None)]
        for spelling, expected in cases:
            self.assertEqual(fold_word(spelling), expected)


if __name__ == "__main__":
    unittest.main()
