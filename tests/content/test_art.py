"""The art build: what it lists, what it redraws and how it reports a mistake."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "content"))

import art


class ArtTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "art").mkdir()

    def build(self, sprites):
        """Builds one sheet, whose sprites start on line 2, and returns each picture's file and measures by name."""
        (self.folder / "art" / "test.svg").write_text(f"<sheet>\n{sprites}</sheet>")
        art.build(self.folder, self.folder / "out")
        rows = [line.split("\t") for line in (self.folder / "out/art/sheets.index").read_text().splitlines()]
        return {name: (self.folder / "out/art" / file, measures) for name, file, measures in rows}

    def test_lists_sizes_pivots_and_borders(self):
        pictures = self.build(
            '<sprite name="Frame_{c}" each="c: red blue" size="80 40" slice="10 6" zoom=".5"><circle r="9" paint="{c}"/></sprite>'
            '<sprite name="Cropped"><rect x="1" y="-9" width="18" height="8" fill="ink"/></sprite>'
        )
        self.assertEqual(pictures["Frame_blue"][1], "40 20 0.5 0.5 5 3 5 3")
        self.assertEqual(pictures["Cropped"][1], "20 10 0 0 0 0 0 0")

    def test_recolours_names_and_hex_through_nested_parts(self):
        sheet = (
            '<g id="part" with="c=blue"><path fill="{c}.hi" stroke="#2B62B8"/></g>'
            '<sprite name="A"><use href="#part" recolor="blue=red"/><variant name="B" recolor="red=gold"/></sprite>'
        )
        red, gold = art.expand(sheet, art.load(self.folder))
        self.assertIn('fill="#FF9C85" stroke="#B92F45"', red.body)
        self.assertIn('fill="#FFF2A6" stroke="#E8921C"', gold.body)

    def test_uses_a_variant_with_its_values_and_colours(self):
        self.build(
            '<sprite with="c=blue t=red"><path fill="{c}" stroke="{t}"/>'
            '<variant name="Fancy" with="c=green" recolor="red=gold"/></sprite>'
        )
        (user,) = art.expand('<sprite name="User"><use href="#Fancy"/></sprite>', art.load(self.folder))
        self.assertIn('fill="#74C843" stroke="#FFC93C"', user.body)

    def test_redraws_only_what_changed(self):
        sprites = '<sprite name="A" size="8"><circle r="3"/></sprite><sprite name="B" size="8"><circle r="%d"/></sprite>'
        before = self.build(sprites % 1)
        before["A"][0].write_text("untouched")
        after = self.build(sprites % 2)
        self.assertEqual(after["A"][0].read_text(), "untouched")
        self.assertTrue(after["B"][0].exists())
        self.assertFalse(before["B"][0].exists())

    def test_names_the_file_and_line_of_a_mistake(self):
        for sprites, message in [
            ('<sprite name="A">\n<path fill="golden"/></sprite>', 'unknown colour "golden"'),
            ('<sprite name="A">\n<use href="#gone"/></sprite>', 'nothing is called "#gone"'),
            ('<sprite name="A">\n<path fill="{c}"/></sprite>', "{c} has no value"),
            ('\n<sprite name="A"><use href="#A"/></sprite>', "this part uses itself"),
            ('<sprite name="A"/>\n<sprite name="A"/>', '"A" is already drawn'),
            ('<sprite name="A">\n<g></sprite>', "mismatched tag"),
        ]:
            with self.subTest(message), self.assertRaises(art.ArtError) as raised:
                self.build(sprites)
            self.assertIn(f"test.svg:3: {message}", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
