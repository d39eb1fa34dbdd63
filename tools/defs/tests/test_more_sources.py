"""Senses read from GCIDE's entries and synonyms from the thesauri."""

import os
import tempfile
import unittest

from defslib import gcide, thesaurus

HEM = ('Hem \\Hem\\, n. [AS. hem, border, margin; cf. Fries. h[aum]mel,\n'
       '   Prov. G. hammel hem of mire or dirt.]\n'
       '   1. The edge or border of a garment or cloth, doubled over and\n'
       '      sewed, to strengthen it and prevent raveling.\n      [1913 Webster]\n\n'
       '   2. Border; edge; margin. "Hem of the sea." --Shak.\n      [1913 Webster]\n\n'
       '            All the skirt about\n            Was hemmed with golden fringe.        --Spenser.\n'
       '      [1913 Webster]\n\n   Syn: See {Edge}.\n')
NOR = ('Nor \\Nor\\ (n[^o]r), conj. [OE. nor, contr. from nother. See\n   {Neither}.]\n'
       '   A negative connective or particle; as, not this nor that.\n   [1913 Webster]\n')


class GcideTest(unittest.TestCase):
    def test_senses_without_quotations_citations_or_markup(self):
        self.assertEqual(gcide.senses(HEM), ("Hem", "Noun", [
            "The edge or border of a garment or cloth, doubled over and sewed, to strengthen it and prevent "
            "raveling.", "Border; edge; margin."]))
        self.assertEqual(gcide.senses(NOR), ("Nor", "Conjunction", ["A negative connective or particle"]))
        # Two spellings before the part of speech; a bare cross-reference is no meaning.
        self.assertEqual(gcide.senses('Ann \\Ann\\, Annat \\An"nat\\, n. [LL. annata.]\n   A half year\'s stipend.\n'),
                         ("Ann", "Noun", ["A half year's stipend."]))
        self.assertEqual(gcide.senses("Eek \\Eek\\, v. t.\n   See {Eke}. [Obs.] --Spenser.\n   [1913 Webster]\n"),
                         ("Eek", "Verb", []))


class ThesaurusTest(unittest.TestCase):
    def test_closest_synonyms_first(self):
        text = ("UTF-8\nsimuler|1\n(Verbe)|admirer|feindre|imiter|jouer la comédie\n"
                "feindre|1\n(Verbe)|simuler|imiter|affecter\nimiter|1\n(Verbe)|simuler|feindre|copier\n"
                "admirer|1\n(Verbe)|contempler|simuler|louer|priser|vanter\n"
                "hem|2\n(noun)|edge (generic term)|border|bound (antonym)\n(verb)|sew|stitch\n")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "th.dat")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            entries = thesaurus.read_thesaurus(path)
        self.assertEqual(thesaurus.close_synonyms(entries, "simuler", closest_first=True),
                         [("Verbe", ["feindre", "imiter", "admirer"])])
        self.assertEqual(thesaurus.close_synonyms(entries, "hem", closest_first=False),
                         [("noun", ["edge", "border"]), ("verb", ["sew", "stitch"])])
        self.assertEqual(thesaurus.synonyms_line("Synonymes : ", ["feindre", "imiter"]),
                         "Synonymes : feindre, imiter.")


if __name__ == "__main__":
    unittest.main()
