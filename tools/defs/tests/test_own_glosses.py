"""The game's own glosses: the file's rules, and forms that reach an own-glossed base in each language."""

import os
import tempfile
import unittest

import merge_glosses
from defslib import english, french, own_glosses
from defslib.folding import fold_word
from defslib.french_forms import Reading
from defslib.grammalecte import split_tags
from tests.test_form_meanings import game_reads


def read_text(text, words):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "en.tsv")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return own_glosses.read(path, lambda spelling: fold_word(spelling) in words)


class ReaderTest(unittest.TestCase):
    WORDS = {"OE", "EH", "REER"}

    def test_reads_senses_in_order_past_comments_blank_lines_and_crlf(self):
        text = ("# a comment\n\noe\tn\tA whirlwind off the Faroe Islands.\r\noe\tn\t(Scots) A grandchild.\n"
                "eh\tv\tTo say eh.\neh\tv\tTo ask again.\nréer\tv\tBramer, en parlant du cerf.\n")
        self.assertEqual(read_text(text, self.WORDS), {
            ("oe", "n"): ["A whirlwind off the Faroe Islands.", "(Scots) A grandchild."],
            ("eh", "v"): ["To say eh.", "To ask again."],
            ("réer", "v"): ["Bramer, en parlant du cerf."],
        })

    def test_a_broken_line_fails_with_its_file_line_and_reason(self):
        cases = [
            ("oe\tA whirlwind.", "2 tab-separated fields"),
            ("oe\tn\tA whirlwind.\textra", "4 tab-separated fields"),
            ("oe\tnoun\tA whirlwind.", "unknown part of speech 'noun'"),
            ("oe\tn\ta whirlwind.", "does not start with a capital"),
            ("oe\tn\tA whirlwind", "end with a full stop"),
            ("oe\tn\t(Scots) a grandchild.", "does not start with a capital"),
            ("oe\tn\t A whirlwind.", "spaces around it"),
            ("oe\tn\t", "empty"),
            ("Oe\tn\tA whirlwind.", "capitalised"),
            ("o e\tn\tA whirlwind.", "not one word"),
            ("oes\tn\tPlural of oe.", "names a form"),
            ("rée\tv\tTroisième personne du singulier du présent du verbe réer.", "names a form"),
            ("zzz\tn\tA sleep.", "'zzz' folds to no word"),
            ("o-e\tn\tA whirlwind.", "'o-e' folds to no word"),
            ("oe\tn\tA whirlwind.\noe\tn\tA whirlwind.", "the same gloss twice"),
        ]
        for line, reason in cases:
            with self.subTest(line=line):
                with self.assertRaises(own_glosses.GlossFileError) as raised:
                    read_text("# first line\n" + line + "\n", self.WORDS)
                message = str(raised.exception)
                self.assertIn("en.tsv:%d: " % (2 + line.count("\n")), message)
                self.assertIn(reason, message)


class MergeTest(unittest.TestCase):
    def test_sorted_by_folded_spelling_and_the_first_file_owns_a_word_and_part_of_speech(self):
        files = {"en.tsv": "# head\n\nzo\tn\tA yak.\n",
                 "a.tsv": "# part a\néa\tn\tA river.\noe\tn\tA whirlwind.\noe\tn\tA grandchild.\n"
                          "zo\tn\tA yak.\n",
                 "b.tsv": "oe\tn\tA sudden whirlwind.\noe\tinterj\tOh.\nea\tn\tA stream.\n"}
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(text)
            text, dropped = merge_glosses.merge(os.path.join(folder, "en.tsv"),
                                                [os.path.join(folder, n) for n in ("a.tsv", "b.tsv")])
        self.assertEqual(text, "# head\nea\tn\tA stream.\néa\tn\tA river.\noe\tn\tA whirlwind.\n"
                               "oe\tn\tA grandchild.\noe\tinterj\tOh.\nzo\tn\tA yak.\n")
        self.assertEqual(dropped, 2)


class FakeWordNet:
    """A WordNet of two lemmas."""

    GLOSSES = {("noun", "hem"): "the edge of a piece of cloth", ("verb", "meet"): "come together"}

    def is_lemma(self, pos, lemma):
        return (pos, lemma) in self.GLOSSES

    def tagged_senses(self, pos, lemma):
        return 1 if self.is_lemma(pos, lemma) else 0

    def glosses(self, pos, lemma):
        return [(lemma, self.GLOSSES[(pos, lemma)])] if self.is_lemma(pos, lemma) else []


class EnglishTest(unittest.TestCase):
    def test_forms_reach_an_own_glossed_base_and_the_dictionaries_come_first(self):
        words = {"OE", "OES", "EH", "EHS", "HEM", "HEMS", "MEET", "MET"}
        exceptions = {"noun": {}, "verb": {"met": ["meet"]}, "adj": {}, "adv": {}}
        own = {("oe", "n"): ["A whirlwind off the Faroe Islands."], ("eh", "v"): ["To say eh."],
               ("hem", "n"): ["A border."], ("met", "n"): ["(informal) Meteorology."]}
        entries = english.build(words, FakeWordNet(), exceptions, {("eh", "interjection"): ["Expressing doubt."]},
                                {"oe": [("Definition", ["A diphthong."])]}, own=own)
        reads = {word: game_reads(word, entries.records(word)) for word in words}
        self.assertEqual(reads["OES"][0], "Plural of oe: a whirlwind off the Faroe Islands.")
        # The dictionaries' own part of speech is kept; the own gloss adds the one they lack.
        self.assertEqual(reads["EHS"][0], "Third-person singular present of eh: to say eh.")
        self.assertIn("Expressing doubt.", reads["EH"][1])
        # GCIDE's other senses follow the own gloss of a word the dictionaries before it leave out.
        self.assertEqual(reads["OE"][0], "A whirlwind off the Faroe Islands.")
        self.assertIn("A diphthong.", reads["OE"][1])
        # WordNet already glosses the noun hem; MET already means something as the past of meet.
        self.assertNotIn("A border", reads["HEM"][1])
        self.assertEqual(reads["MET"][0], "Past tense and past participle of meet: come together.")
        self.assertNotIn("Meteorology", reads["MET"][1])
        self.assertEqual(set(entries.own_glosses_taken), {("oe", "n"), ("eh", "v")})


def reading(form, lemma, tags):
    return Reading(form, lemma, split_tags(tags), tags.split("/")[0])


class FrenchTest(unittest.TestCase):
    def test_forms_reach_an_own_glossed_verb_the_list_may_leave_out(self):
        readings = [reading("réer", "réer", ":V1_i_____a:Y/*"), reading("réa", "réer", ":V1_i_____a:Is:3s/*"),
                    reading("chat", "chat", ":N:m:s/*"), reading("chats", "chat", ":N:m:p/*")]
        own = {("réer", "v"): ["Bramer, en parlant du cerf."], ("chat", "n"): ["Un félin."]}
        entries = french.build({"REA", "CHAT", "CHATS"}, readings,
                               {("chat", "n, masc"): ["Petit félin domestique."]}, own=own)
        self.assertEqual(game_reads("REA", entries.records("REA"))[0],
                         "Troisième personne du singulier du passé simple du verbe réer : bramer, en parlant du "
                         "cerf.")
        self.assertEqual(game_reads("CHATS", entries.records("CHATS"))[0],
                         "Pluriel de chat : petit félin domestique.")
        self.assertEqual(set(entries.own_glosses_taken), {("réer", "v")})


if __name__ == "__main__":
    unittest.main()
