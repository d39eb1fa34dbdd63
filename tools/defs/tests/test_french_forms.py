"""The shorthand chosen for French forms, checked through the game's own expansion."""

import unittest

from check_store import decompress
from defslib.french_forms import FrenchForms, Reading, line_order
from defslib.grammalecte import split_tags


def reading(form, lemma, tags):
    return Reading(form, lemma, split_tags(tags), tags.split("/")[0])


LEXICON = [
    reading("chat", "chat", ":N:m:s/*"),
    reading("chats", "chat", ":N:m:p/*"),
    reading("chatte", "chat", ":N:f:s/*"),
    reading("chattes", "chat", ":N:f:p/*"),
    reading("table", "table", ":N:f:s/*"),
    reading("tables", "table", ":N:f:p/*"),
    reading("badigeonneuses", "badigeonneur", ":N:f:p/*"),
    reading("grand", "grand", ":N:A:m:s/*"),
    reading("grands", "grand", ":N:A:m:p/*"),
    reading("grande", "grand", ":N:A:f:s/*"),
    reading("grandes", "grand", ":N:A:f:p/*"),
    reading("rapides", "rapide", ":A:e:p/*"),
    reading("aime", "aimer", ":V1_it_q__a:Ip:Sp:1s:3s/*"),
    reading("aime", "aimer", ":V1_it_q__a:E:2s/*"),
    reading("aimé", "aimer", ":V1_it_q__a:Q:A:1ŝ:m:s/*"),
    reading("aimées", "aimer", ":V1_it_q__a:Q:A:f:p/*"),
    reading("aimant", "aimer", ":V1_it_q__a:P/*"),
    reading("aimer", "aimer", ":V1_it_q__a:Y/*"),
    reading("aimè", "aimer", ":V1_it_q__a:Ip:1ś/*"),
    reading("finissiez", "finir", ":V2_it____a:Iq:Sp:Sq:2p/*"),
    reading("finiraient", "finir", ":V2_it____a:K:3p/*"),
    reading("finiront", "finir", ":V2_it____a:If:3p!/*"),
    reading("été", "être", ":V0ei_____a:Q:e:i/*"),
    reading("entremis", "entremettre", ":V3____p_e_:Q:A:m:i/*"),
    reading("exasieverts", "sievert", ":N:m:p;U/*"),
    reading("alors", "alors", ":W/*"),
]


class FrenchFormsTest(unittest.TestCase):
    def setUp(self):
        self.forms = FrenchForms(LEXICON)

    def expansions(self, form, tags=None):
        result = []
        for r in LEXICON:
            if r.form == form and (tags is None or r.flags.startswith(tags)):
                heading, lines = self.forms.lines(r)
                warnings = []
                result += [(heading, decompress(line, warnings)) for line in lines]
                self.assertEqual(warnings, [], form)
        return result

    def test_nouns_and_adjectives(self):
        cases = [
            ("chats", [("Forme de nom commun", "Pluriel de chat")]),
            ("chatte", [("Forme de nom commun", "Féminin singulier de chat")]),
            # The plural names the singular of its own gender.
            ("chattes", [("Forme de nom commun", "Pluriel de chatte")]),
            ("tables", [("Forme de nom commun", "Pluriel de table")]),
            ("badigeonneuses", [("Forme de nom commun", "Féminin pluriel de badigeonneur")]),
            ("grands", [("Forme d'adjectif", "Masculin pluriel de grand")]),
            ("grande", [("Forme d'adjectif", "Féminin singulier de grand")]),
            ("grandes", [("Forme d'adjectif", "Féminin pluriel de grand")]),
            ("rapides", [("Forme d'adjectif", "Pluriel de rapide")]),
        ]
        for form, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(self.expansions(form), expected)

    def test_verbs(self):
        verb = "Forme de verbe"
        cases = [
            ("aime", [(verb, "Première personne du singulier du présent du verbe aimer"),
                      (verb, "Troisième personne du singulier du présent du verbe aimer"),
                      (verb, "Première personne du singulier du présent du subjonctif du verbe aimer"),
                      (verb, "Troisième personne du singulier du présent du subjonctif du verbe aimer"),
                      (verb, "Deuxième personne du singulier de l'impératif du verbe aimer")]),
            ("aimé", [(verb, "Participe passé masculin singulier du verbe aimer")]),
            ("aimées", [(verb, "Participe passé féminin pluriel du verbe aimer")]),
            ("aimant", [(verb, "Participe présent du verbe aimer")]),
            ("finissiez", [(verb, "Deuxième personne du pluriel de l'imparfait du verbe finir"),
                           (verb, "Deuxième personne du pluriel du présent du subjonctif du verbe finir"),
                           (verb, "Deuxième personne du pluriel de l'imparfait du subjonctif du verbe finir")]),
            ("finiraient", [(verb, "Troisième personne du pluriel du présent du conditionnel du verbe finir")]),
            ("finiront", [(verb, "Troisième personne du pluriel du futur du verbe finir")]),
            ("été", [(verb, "Participe passé du verbe être")]),
            ("entremis", [(verb, "Participe passé masculin singulier du verbe entremettre"),
                          (verb, "Participe passé masculin pluriel du verbe entremettre")]),
        ]
        for form, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(self.expansions(form), expected)

    def test_lemmas_and_unnamed_forms_get_no_line(self):
        for form in ("chat", "aimer", "alors", "exasieverts", "aimè"):
            with self.subTest(form=form):
                self.assertEqual([lines for r in LEXICON if r.form == form
                                  for lines in [self.forms.lines(r)[1]] if lines], [])

    def test_line_order_lists_tenses_then_participles(self):
        lines = ["@b1aimer", "@r2aimer", "@k1aimer", "@c3aimer", "@c1aimer", "@a aimer"]
        self.assertEqual(sorted(lines, key=line_order),
                         ["@c1aimer", "@c3aimer", "@k1aimer", "@r2aimer", "@a aimer", "@b1aimer"])


if __name__ == "__main__":
    unittest.main()
