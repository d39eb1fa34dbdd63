"""The record of the sources, and the notices and about paragraph written from it."""

import json
import os
import tempfile
import unittest

from defslib import credits, sources

TOOLS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class CreditsTest(unittest.TestCase):
    def test_every_source_has_its_notice_and_is_named_on_the_about_page(self):
        try:
            with tempfile.TemporaryDirectory() as out:
                entries = credits.write_credits(out, TOOLS, {"en": (5, 4), "fr": (2, 2)})
                record = json.load(open(os.path.join(out, credits.RECORD_NAME), encoding="utf-8"))
                about = {lang: open(os.path.join(out, "about", "sources_%s.txt" % lang), encoding="utf-8").read()
                         for lang in ("en", "fr")}
                notices = {e["file"]: open(os.path.join(out, "licences", e["file"]), encoding="utf-8").read()
                           for e in entries if not e.get("written_by")}
        except sources.SourceMissing as missing:
            self.skipTest(str(missing))
        self.assertEqual([e["name"] for e in record], [e["name"] for e in entries])
        for entry in record:
            self.assertTrue(entry["version"], entry["name"])
            self.assertIn(entry["about_en"], about["en"])
            self.assertIn(entry["about_fr"], about["fr"])
        self.assertFalse(about["en"].startswith("All definitions are excerpts from Wiktionary"))
        grammalecte = notices["GPL-3-Grammalecte.txt"]
        self.assertIn("Licence: GPL-3", grammalecte)
        self.assertIn("GNU GENERAL PUBLIC LICENSE", grammalecte)
        self.assertIn("Permission is hereby granted", notices["MIT-french-words.txt"])
        self.assertIn("Kevin Atkinson", notices["SCOWL-american.txt"])
        self.assertIn("Attribution-ShareAlike 3.0", notices["CC-BY-SA-3.0-Wiktionary.txt"])
        self.assertIn("Permission is hereby granted", notices["MIT-Vorkal-glosses.txt"])
        own = next(e for e in record if e["file"] == "MIT-Vorkal-glosses.txt")
        self.assertTrue(own["taken"].startswith("5 English glosses of 4 words and 2 French glosses of 2 words"))


if __name__ == "__main__":
    unittest.main()
