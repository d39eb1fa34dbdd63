"""English "form of" lines from the exception lists and the suffix rules."""

import unittest

from defslib.english_forms import EnglishForms


class FakeWordNet:
    def __init__(self, lemmas):
        self._lemmas = lemmas  # pos -> {lemma: tagged senses}

    def is_lemma(self, pos, lemma):
        return lemma in self._lemmas.get(pos, {})

    def tagged_senses(self, pos, lemma):
        return self._lemmas.get(pos, {}).get(lemma, 0)


WORDNET = FakeWordNet({
    "noun": {"cat": 5, "glass": 9, "glasses": 2, "chaos": 3, "chao": 0, "seed": 4, "walk": 3,
             "box": 2, "city": 4, "pas": 0, "pass": 3, "ha": 0, "ad": 3},
    "verb": {"see": 50, "seed": 2, "walk": 20, "stop": 30, "hope": 9, "hop": 2, "go": 90, "eat": 9,
             "begin": 9, "run": 40, "teach": 9, "show": 9, "cat": 0, "sing": 20, "singe": 1,
             "have": 90},
    "adj": {"big": 9, "hot": 9, "good": 50, "happy": 9, "low": 9},
    "adv": {"well": 9},
})
EXCEPTIONS = {
    "noun": {"mice": ["mouse"]},
    "verb": {"saw": ["see"], "seen": ["see"], "went": ["go"], "gone": ["go"], "ate": ["eat"],
             "eaten": ["eat"], "began": ["begin"], "begun": ["begin"], "ran": ["run"],
             "taught": ["teach"], "shown": ["show"], "stopped": ["stop"]},
    "adj": {"better": ["good", "well"]},
    "adv": {"better": ["well"]},
}


class EnglishFormsTest(unittest.TestCase):
    def test_cases(self):
        forms = EnglishForms(WORDNET, EXCEPTIONS)
        cases = [
            ("cats", [("Noun", "Plural of cat."), ("Verb", "Third-person singular present of cat.")]),
            ("boxes", [("Noun", "Plural of box.")]),
            ("cities", [("Noun", "Plural of city.")]),
            ("mice", [("Noun", "Plural of mouse.")]),
            # A lemma in its own right is a plural only of a word in common use.
            ("glasses", [("Noun", "Plural of glass.")]),
            ("chaos", []),
            ("pass", []),
            ("walked", [("Verb", "Past tense and past participle of walk.")]),
            ("walking", [("Verb", "Present participle of walk.")]),
            ("hoped", [("Verb", "Past tense and past participle of hope.")]),
            ("hopped", [("Verb", "Past tense and past participle of hop.")]),
            ("hoping", [("Verb", "Present participle of hope.")]),
            ("singing", [("Verb", "Present participle of sing.")]),
            ("singed", [("Verb", "Past tense and past participle of singe.")]),
            ("has", [("Verb", "Third-person singular present of have.")]),
            ("ads", [("Noun", "Plural of ad.")]),
            ("seed", []),  # a verb itself, not the past of see
            ("saw", [("Verb", "Past tense of see.")]),
            ("seen", [("Verb", "Past participle of see.")]),
            ("went", [("Verb", "Past tense of go.")]),
            ("eaten", [("Verb", "Past participle of eat.")]),
            ("began", [("Verb", "Past tense of begin.")]),
            ("begun", [("Verb", "Past participle of begin.")]),
            ("ran", [("Verb", "Past tense of run.")]),
            ("taught", [("Verb", "Past tense and past participle of teach.")]),
            ("shown", [("Verb", "Past participle of show.")]),
            ("was", [("Verb", "First- and third-person singular past tense of be.")]),
            ("bigger", [("Adjective", "Comparative of big.")]),
            ("hottest", [("Adjective", "Superlative of hot.")]),
            ("happier", [("Adjective", "Comparative of happy.")]),
            ("better", [("Adjective", "Comparative of good."), ("Adjective", "Comparative of well."),
                        ("Adverb", "Comparative of well.")]),
        ]
        for form, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(forms.lines(form), expected)


if __name__ == "__main__":
    unittest.main()
