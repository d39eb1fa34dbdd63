"""Bakes the game's icons from the Material Design icon font: white glyphs on a transparent square.

The game tints each icon by the image that shows it, so the glyph is white and
its edges are carried by the alpha channel. Each icon is drawn at four times
its size and scaled down, like the dice faces.
"""

from PIL import Image, ImageDraw, ImageFont

SIZE = 128
SCALE = 4
INK = (255, 255, 255, 255)
# The font draws each icon in a square em with some room around it; the glyph fills the em.
GLYPH_SHARE = 1.0

# Sprite name (icons/icon_NAME) and code point of the font's glyph.
ICONS = (
    ("settings", 0xE8B8),
    ("info", 0xE88E),
    ("sound_on", 0xE050),
    ("sound_off", 0xE04F),
    ("home", 0xE88A),
    ("back", 0xE5C4),
    ("clear", 0xE14C),
    ("previous", 0xE408),
    ("next", 0xE409),
    ("page_dot", 0xE061),
    ("replay", 0xE042),
    ("share", 0xE80D),
    ("expand", 0xE5CF),
)


def render(code_point, font_path):
    """One icon as an RGBA image, the glyph's em square scaled to the image."""
    big = SIZE * SCALE
    image = Image.new("RGBA", (big, big), (255, 255, 255, 0))
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(font_path, round(big * GLYPH_SHARE))
    # Centre the em square (the font's ascent and descent span it) rather than the ink, so that icons
    # keep the optical balance their designers gave them.
    ascent, descent = font.getmetrics()
    advance = font.getlength(chr(code_point))
    x = (big - advance) / 2
    y = (big - (ascent + descent)) / 2
    draw.text((round(x), round(y)), chr(code_point), font=font, fill=INK)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def write_all(folder, font_path):
    names = []
    for name, code_point in ICONS:
        # No optimisation pass and no metadata chunks: same pixels, same bytes.
        render(code_point, font_path).save("%s/icon_%s.png" % (folder, name), "PNG", optimize=False,
                                           compress_level=9)
        names.append("icon_%s.png" % name)
    return names
