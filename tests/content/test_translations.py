"""The translation check: what it counts as the same placeholders and markup as the English, as a format left as the
English one, and as a variant that the glossary forbids."""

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

    def test_finds_a_format_left_as_the_english_one_but_for_marks_and_the_glossarys_own_terms(self):
        glossary = "\n".join(["| English | German |", "|---|---|", "| deck | Deck |", "| Lv. (before a level) | Lv. |",
                               "", "| Variant | Say instead |", "|---|---|", "| Stufe | Lv. |"])
        terms = translations.glossary_terms(glossary)
        self.assertEqual(terms, ["Deck", "Lv."])
        cases = [
            ("{0}m {1}s", "{0}m {1}s", True),
            ("{0}h", "{0}h", True),
            ("{0}m {1}s", "{0} Min. {1} Sek.", False),
            ("{0:D2}:{1:D2}", "{0:D2}:{1:D2}", False),
            ("x{0}", "x{0}", False),
            ("Lv.{0} {1}", "Lv.{0} {1}", False),
            ("{0} decks", "{0} decks", False),
            ("[FFFF00]{0}[-]/{1}", "[FFFF00]{0}[-]/{1}", False),
            ("Hello", "Hello", False),
        ]
        for english, translation, found in cases:
            with self.subTest(translation):
                problems = list(translations.left_as_english({"K": english}, {"K": translation}, terms))
                self.assertEqual(bool(problems), found)

    def test_reads_only_the_table_of_variants_from_a_glossary(self):
        glossary = "\n".join([
            "| English | Turkish |", "|---|---|", "| captain | yüzbaşı |", "",
            "Ekipman adı: derece, sonra tür.", "",
            "| Variant | Say instead |", "|---|---|", "| komutan | yüzbaşı |", "| Sv. | Lv. |", "",
            "| English | Turkish |", "| hero | kahraman |",
        ])
        self.assertEqual(translations.glossary_variants(glossary), {"komutan": "yüzbaşı", "Sv.": "Lv."})

    def test_finds_a_variant_at_the_start_of_a_word_with_any_ending_and_case(self):
        cases = [
            ("komutan", "Hoş geldin komutanım!", True),
            ("komutan", "Komutana meydan oku.", True),
            ("commander", "Ne pas recommander ce héros.", False),
            ("Sv.", "Madeni Sv.{0}", True),
            ("Sv.", "Madeni Lv.{0}", False),
            ("ผู้การ", "ยินดีต้อนรับ ผู้การ!", True),
            ("ผู้การ", "ท้าผู้การที่อันดับสูงกว่า", True),
            ("领袖战", "队伍竞技场", False),
        ]
        for variant, text, found in cases:
            with self.subTest(text):
                self.assertEqual(bool(list(translations.variant_problems({variant: "x"}, {"KEY": text}))), found)
        self.assertEqual(list(translations.variant_problems({"komutan": "yüzbaşı"}, {"A": "komutan", "B": "yüzbaşı"})),
                         ["says 'komutan', not 'yüzbaşı', in 'A'"])


if __name__ == "__main__":
    unittest.main()
