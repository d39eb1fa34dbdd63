#!/usr/bin/python3
"""Builds the game's letter images, icons, sound clips and fonts, with the fonts' licences.

Usage: build_assets.py --out DIR

Writes DIR/letters/letter_*.png, DIR/icons/icon_*.png, DIR/sounds/word_valid.wav
and word_invalid.wav, DIR/fonts/Roboto-*.ttf, DIR/licences/Apache-2.0-Roboto.txt
and DIR/licences/Apache-2.0-MaterialIcons.txt. The same installed fonts and
Pillow give the same bytes.
"""

import argparse
import os
import shutil
import sys
import time

# Building must not write caches into the source tree.
sys.dont_write_bytecode = True

FONT_DIR = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"
FONTS = ("Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Bold.ttf")
LETTER_FONT = "Roboto-Bold.ttf"
APACHE_LICENCE = "/usr/share/common-licenses/Apache-2.0"
ROBOTO_COPYRIGHT = "/usr/share/doc/fonts-roboto-unhinted/copyright"
ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ICON_COPYRIGHT = "/usr/share/doc/fonts-material-design-icons-iconfont/copyright"

ROBOTO_NOTICE = """\
The Roboto fonts in fonts/, also used to draw the letter images in letters/,
are Copyright Google Inc. and come from Debian's fonts-roboto package. They are
licensed under the Apache License, Version 2.0 below; the package's copyright
file follows the licence text.

"""

ICON_NOTICE = """\
The icons in icons/ are drawn from the Material Icons font (Copyright Material
Design Authors and Jossef Harush), from Debian's
fonts-material-design-icons-iconfont package. They are licensed under the
Apache License, Version 2.0 below; the package's copyright file follows the
licence text.

"""


def write_licence(path, notice, licence, copyright_path):
    with open(copyright_path, encoding="utf-8") as f:
        copyright_file = f.read()
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(notice + licence.rstrip() + "\n\n" + "-" * 72 + "\n\n" + copyright_file)


def fail(message):
    print("build_assets: error: " + message, file=sys.stderr)
    return 1


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True, help="resources folder to write into")
    args = parser.parse_args(argv)
    needed = [os.path.join(FONT_DIR, f) for f in FONTS] + [APACHE_LICENCE, ROBOTO_COPYRIGHT]
    missing = [p for p in needed if not os.path.isfile(p)]
    if missing:
        return fail("missing %s (install with: apt-get install fonts-roboto)" % ", ".join(missing))
    missing = [p for p in (ICON_FONT, ICON_COPYRIGHT) if not os.path.isfile(p)]
    if missing:
        return fail("missing %s (install with: apt-get install fonts-material-design-icons-iconfont)"
                    % ", ".join(missing))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    try:
        import letter_images
    except ImportError as error:
        return fail("the letter images need Pillow (apt-get install python3-pil): %s" % error)
    import icon_images
    import sound_clips

    folders = {name: os.path.join(args.out, name)
               for name in ("letters", "icons", "sounds", "fonts", "licences")}
    for folder in folders.values():
        os.makedirs(folder, exist_ok=True)
    started = time.monotonic()
    letters = letter_images.write_all(folders["letters"], os.path.join(FONT_DIR, LETTER_FONT))
    icons = icon_images.write_all(folders["icons"], ICON_FONT)
    sounds = sound_clips.write_all(folders["sounds"])
    for name in FONTS:
        shutil.copyfile(os.path.join(FONT_DIR, name), os.path.join(folders["fonts"], name))
    with open(APACHE_LICENCE, encoding="utf-8") as f:
        licence = f.read()
    write_licence(os.path.join(folders["licences"], "Apache-2.0-Roboto.txt"), ROBOTO_NOTICE, licence,
                  ROBOTO_COPYRIGHT)
    write_licence(os.path.join(folders["licences"], "Apache-2.0-MaterialIcons.txt"), ICON_NOTICE, licence,
                  ICON_COPYRIGHT)
    # Flushed: the build's own lines interleave with it.
    print("assets: %d letter images, %d icons, %d sound clips, %d fonts (%.1f s)" % (
        len(letters), len(icons), len(sounds), len(FONTS), time.monotonic() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
