"""The translation check: what it counts as the same placeholders and markup as the English."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "content"))

import translations


class TranslationsTest(unittest.TestCase):
    def test_asks_for_the_same_placeholders_and_markup_in_any_order(self):
        english = "[FFC93C]{0}[-] gives {1:n0} gold"
        cases = [
            ("{1:n0} Gold von [FFC93C]{0}[-]", True),
            ("[FFC93C]{0}[-] gibt Gold", False),
            ("{0} gibt {1:n0} Gold", False),
            ("[FFC93C]{0}[-] gibt {1} Gold", False),
            ("[FFC93C]{0}[-] gibt {1:n0} Gold [i]{2}[/i]", False),
        ]
        for translation, same in cases:
            with self.subTest(translation):
                self.assertEqual(translations.has_same_marks(english, translation), same)

    def test_names_missing_spare_and_mismatched_texts(self):
        english = {"A": "{0} left", "B": "Hello", "C": "[sup]2[/sup]"}
        translated = {"A": "noch", "C": "[sup]2[/sup]", "D": "Extra"}
        self.assertEqual(
            list(translations.problems(english, translated)),
            ["has other placeholders or markup in 'A'", "lacks 'B'", "has 'D', which the game does not"],
        )


if __name__ == "__main__":
    unittest.main()
