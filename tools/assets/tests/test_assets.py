"""The dice faces and sound clips: every name the game loads, the look it relies on, stable bytes."""

import io
import os
import tempfile
import unittest
import wave

import icon_images
import letter_images
import sound_clips
from build_assets import FONT_DIR, ICON_FONT, LETTER_FONT

FONT = os.path.join(FONT_DIR, LETTER_FONT)


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=False, compress_level=9)
    return buffer.getvalue()


def dark_pixels(image):
    return sum(1 for r, g, b, a in image.getdata() if a > 200 and r < 100)


@unittest.skipUnless(os.path.isfile(FONT), "fonts-roboto is not installed")
class LetterImagesTest(unittest.TestCase):
    def test_every_face_the_game_loads(self):
        names = {name for name, _, _ in letter_images.faces()}
        expected = {"letter_" + c for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}
        expected |= {"letter_M_underline", "letter_N_underline", "letter_W_underline",
                     "letter_Z_underline", "letter_question", "letter_empty"}
        self.assertEqual(names, expected)

    def test_white_face_dark_centred_letter(self):
        image = letter_images.render("H", FONT)
        self.assertEqual(image.size, (256, 256))
        self.assertEqual(image.getpixel((0, 0))[3], 0)  # rounded corner
        self.assertEqual(image.getpixel((30, 128)), letter_images.FACE)
        self.assertLess(image.getpixel((128, 128))[0], 100)  # the H's bar
        empty = letter_images.render("", FONT)
        self.assertEqual(dark_pixels(empty), 0)

    def test_underline_is_marked(self):
        plain = letter_images.render("M", FONT)
        underlined = letter_images.render("M", FONT, underline=True)
        band = (60, 196, 196, 214)  # below the capitals, where the bar goes
        self.assertEqual(dark_pixels(plain.crop(band)), 0)
        self.assertGreater(dark_pixels(underlined.crop(band)), 1000)

    def test_same_bytes_every_time(self):
        self.assertEqual(png_bytes(letter_images.render("Q", FONT)),
                         png_bytes(letter_images.render("Q", FONT)))


@unittest.skipUnless(os.path.isfile(ICON_FONT), "fonts-material-design-icons-iconfont is not installed")
class IconImagesTest(unittest.TestCase):
    def test_every_icon_the_game_loads(self):
        # The names of scenes/kit/Icons.cpp.
        expected = ["settings", "info", "sound_on", "sound_off", "home", "back", "clear", "previous", "next",
                    "page_dot", "replay", "share", "expand"]
        self.assertEqual([name for name, _ in icon_images.ICONS], expected)

    def test_white_glyph_on_transparent_ground_within_the_square(self):
        for name, code_point in icon_images.ICONS:
            image = icon_images.render(code_point, ICON_FONT)
            self.assertEqual(image.size, (128, 128), name)
            self.assertEqual(image.getpixel((0, 0))[3], 0, name)
            inked = [(r, g, b) for r, g, b, a in image.getdata() if a > 200]
            self.assertGreater(len(inked), 300, name + " draws a glyph")
            self.assertTrue(all(min(p) > 240 for p in inked), name + " is white, to be tinted")
            left, top, right, bottom = image.getbbox()
            self.assertTrue(left > 0 and top > 0 and right < 128 and bottom < 128, name + " is not cut")

    def test_same_bytes_every_time(self):
        self.assertEqual(png_bytes(icon_images.render(0xE8B8, ICON_FONT)),
                         png_bytes(icon_images.render(0xE8B8, ICON_FONT)))


class SoundClipsTest(unittest.TestCase):
    def test_short_valid_wav_files(self):
        folder = tempfile.mkdtemp()
        names = sound_clips.write_all(folder)
        self.assertEqual(names, ["word_valid.wav", "word_invalid.wav"])
        contents = []
        for name in names:
            with wave.open(os.path.join(folder, name)) as f:
                self.assertEqual((f.getnchannels(), f.getsampwidth(), f.getframerate()), (1, 2, 44100))
                self.assertLess(f.getnframes() / f.getframerate(), 1.0)
            with open(os.path.join(folder, name), "rb") as f:
                contents.append(f.read())
        self.assertNotEqual(contents[0], contents[1])
        sound_clips.write_all(folder)
        with open(os.path.join(folder, names[0]), "rb") as f:
            self.assertEqual(f.read(), contents[0])


if __name__ == "__main__":
    unittest.main()
