"""The table of English forms: the file's rules, and a form of each kind reaching its base's meaning."""

import os
import tempfile
import unittest

from defslib import english, form_table
from tests.test_form_meanings import game_reads


def read_text(text, words):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "en-forms.tsv")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return [line[1:] for line in form_table.read(path, words)]


class ReaderTest(unittest.TestCase):
    WORDS = {"TELT", "TELL", "EIDE"}

    def test_reads_lines_in_order_past_comments_blank_lines_and_crlf(self):
        text = "# a comment\n\ntelt\tpast-and-participle\ttell\r\neide\tplural\teidos\ntelt\tpast\ttelle\n"
        self.assertEqual(read_text(text, self.WORDS), [("telt", "past-and-participle", "tell"),
                                                       ("eide", "plural", "eidos"), ("telt", "past", "telle")])

    def test_a_broken_line_fails_with_its_file_line_and_reason(self):
        cases = [
            ("telt\tpast", "2 tab-separated fields"),
            ("telt\tpast\ttell\textra", "4 tab-separated fields"),
            ("telt\tpreterite\ttell", "unknown kind 'preterite'"),
            ("Telt\tpast\ttell", "the form 'Telt' is not one lower-case word"),
            ("te lt\tpast\ttell", "the form 'te lt' is not one lower-case word"),
            ("telt\tpast\ttell it", "the base 'tell it' is not one lower-case word"),
            ("telt\tpast\t", "the base '' is not one lower-case word"),
            ("télt\tpast\ttell", "the form 'télt' is not one lower-case word"),
            ("tell\tpast\ttell", "'tell' is given as a form of itself"),
            ("tolt\tpast\ttell", "the form 'tolt' is no word of the game's list"),
            ("telt\tpast\ttell\ntelt\tpast\ttell", "the same line twice"),
        ]
        for line, reason in cases:
            with self.subTest(line=line):
                with self.assertRaises(form_table.FormTableError) as raised:
                    read_text("# first line\n" + line + "\n", self.WORDS)
                message = str(raised.exception)
                self.assertIn("en-forms.tsv:%d: " % (2 + line.count("\n")), message)
                self.assertIn(reason, message)


class FakeWordNet:
    GLOSSES = {("noun", "eidos"): "the character of a culture", ("verb", "tell"): "express in words",
               ("verb", "have"): "have or possess", ("adj", "bad"): "having undesirable qualities",
               ("noun", "rhyme"): "correspondence in the sounds of words", ("noun", "eye"): "the organ of sight",
               ("noun", "sox"): "a team's short name", ("noun", "sock"): "a covering for the foot",
               ("noun", "en"): "half the width of an em", ("verb", "ken"): "know"}

    def is_lemma(self, pos, lemma):
        return (pos, lemma) in self.GLOSSES

    def tagged_senses(self, pos, lemma):
        return 1 if self.is_lemma(pos, lemma) else 0

    def glosses(self, pos, lemma):
        return [(lemma, self.GLOSSES[(pos, lemma)])] if self.is_lemma(pos, lemma) else []


def build(table):
    words = {word.upper() for word in ("eidos", "eide", "tell", "telt", "have", "hast", "bad", "worser", "rhyme",
                                       "ryme", "eye", "eyne", "sox", "sock", "yode", "gie", "gien", "this", "these",
                                       "en", "ens", "entia", "ken", "kent", "kented")}
    lines = [form_table.FormLine("en-forms.tsv:%d" % n, *fields) for n, fields in enumerate(table, 1)]
    exceptions = {"noun": {}, "verb": {"kent": ["ken"]}, "adj": {}, "adv": {}}
    gcide = {"eyne": [("Definition", ["Plural of eye; now obsolete."])]}
    own = {("gie", "v"): ["(Scots) To give."], ("ens", "n"): ["(philosophy) Being; an entity."],
           ("kent", "n"): ["(Scots) A punting pole."], ("kent", "v"): ["(Scots) To punt."]}
    glosses = {("this", "pronoun"): ["The thing being indicated."], ("these", "pronoun"): ["Plural of this."]}
    return english.build(words, FakeWordNet(), exceptions, glosses, gcide, own=own, forms_table=lines)


class EnglishTest(unittest.TestCase):
    def test_each_kind_reads_its_base_under_its_heading(self):
        cases = [
            (("eide", "plural", "eidos"), "Noun", "Plural of eidos: the character of a culture."),
            (("telt", "past-and-participle", "tell"), "Verb", "Past tense and past participle of tell: express in "
                                                              "words."),
            (("hast", "second-person", "have"), "Verb", "Archaic second-person singular of have: have or possess."),
            (("worser", "comparative", "bad"), "Adjective", "Comparative of bad: having undesirable qualities."),
            (("ryme", "variant", "rhyme"), "Noun", "Alternative form of rhyme: correspondence in the sounds of words."),
            # A base glossed by the game's own glosses, outside WordNet.
            (("gien", "past-participle", "gie"), "Verb", "Past participle of gie: (Scots) to give."),
            # A plural of a pronoun is one; its dictionary's bare "Plural of this." goes.
            (("these", "plural", "this"), "Pronoun", "Plural of this: the thing being indicated."),
        ]
        entries = build([fields for fields, _, _ in cases])
        for (form, _, _), heading, expected in cases:
            with self.subTest(form=form):
                records = entries.records(form.upper())
                self.assertEqual(records[0].heading, heading)
                self.assertEqual(game_reads(form.upper(), records)[0], expected)
        self.assertEqual(len(game_reads("THESE", entries.records("THESE"))[1].split("•")), 2)
        self.assertEqual(form_table.count(entries.forms_table_taken), (7, 7))
        self.assertEqual(entries.forms_table_unexplained, [])

    def test_a_word_with_a_meaning_keeps_it_and_one_with_form_lines_only_reads_the_table_first(self):
        entries = build([("sox", "plural", "sock"), ("eyne", "plural", "eye")])
        self.assertEqual(game_reads("SOX", entries.records("SOX"))[0], "A team's short name.")
        self.assertNotIn("Plural of sock", game_reads("SOX", entries.records("SOX"))[1])
        short, full = game_reads("EYNE", entries.records("EYNE"))
        self.assertEqual(short, "Plural of eye: the organ of sight.")
        self.assertIn("Plural of eye; now obsolete.", full)
        self.assertEqual([line.form for line in entries.forms_table_taken], ["eyne"])

    def test_a_base_whose_forms_mean_something_shows_its_own_glosses_after_them_when_a_form_names_it(self):
        entries = build([("entia", "plural", "ens")])
        self.assertEqual(game_reads("ENTIA", entries.records("ENTIA"))[0],
                         "Plural of ens: (philosophy) being; an entity.")
        short, full = game_reads("ENS", entries.records("ENS"))
        self.assertEqual(short, "Plural of en: half the width of an em.")
        self.assertIn("• (philosophy) Being; an entity.", full)
        # Without the table, ENS is left to its forms; KENT, the past of ken, is not, since KENTED names it.
        entries = build([])
        self.assertNotIn("Being", game_reads("ENS", entries.records("ENS"))[1])
        short, full = game_reads("KENT", entries.records("KENT"))
        self.assertEqual(short, "Past tense and past participle of ken: know.")
        self.assertIn("• (Scots) To punt.", full)
        self.assertIn("• (Scots) A punting pole.", full)
        self.assertEqual(game_reads("KENTED", entries.records("KENTED"))[0],
                         "Past tense and past participle of kent: (Scots) to punt.")

    def test_a_base_that_means_nothing_is_left_out_and_told(self):
        entries = build([("yode", "past", "ygo"), ("eyne", "variant", "eyen")])
        self.assertNotIn("YODE", entries.all_records())
        self.assertEqual([line.base for line in entries.forms_table_unexplained], ["ygo", "eyen"])
        self.assertIn("en-forms.tsv:1: the base 'ygo' of 'yode' has no meaning",
                      str(form_table.unexplained_error(entries.forms_table_unexplained)))


if __name__ == "__main__":
    unittest.main()
