"""Draws the dice faces: a white rounded square with a dark, centred letter.

The game tints the whole image per die (grey by default, green along a traced
word), so the face is white and the letter dark. Each face is drawn at four
times its size and scaled down, which smooths the edges without depending on
anti-aliasing settings.
"""

from PIL import Image, ImageDraw, ImageFont

SIZE = 256
SCALE = 4
FACE = (255, 255, 255, 255)
EDGE = (214, 210, 204, 255)
INK = (58, 52, 46, 255)
CORNER_RADIUS = 0.16
EDGE_WIDTH = 0.025
LETTER_HEIGHT = 0.50  # cap height as a share of the face
UNDERLINED = ("M", "N", "W", "Z")


def _face(draw, size):
    inset = round(size * 0.02)
    box = (inset, inset, size - 1 - inset, size - 1 - inset)
    draw.rounded_rectangle(box, radius=round(size * CORNER_RADIUS), fill=EDGE)
    border = round(size * EDGE_WIDTH)
    inner = (box[0] + border, box[1] + border, box[2] - border, box[3] - border)
    draw.rounded_rectangle(inner, radius=round(size * CORNER_RADIUS) - border, fill=FACE)


def _font(font_path, size):
    # Size the font so that its capitals are LETTER_HEIGHT of the face, whatever the font.
    probe = ImageFont.truetype(font_path, 1000)
    left, top, right, bottom = probe.getbbox("H")
    return ImageFont.truetype(font_path, round(1000 * size * LETTER_HEIGHT / (bottom - top)))


def render(text, font_path, underline=False):
    """One face as an RGBA image; text "" gives the empty die."""
    big = SIZE * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    _face(draw, big)
    if text:
        font = _font(font_path, big)
        _, cap_top, _, cap_bottom = font.getbbox("H")
        left, _, right, _ = font.getbbox(text)
        # Centre the ink across, and the capital height down, so every letter sits on one line.
        x = (big - (right - left)) / 2 - left
        y = (big - (cap_bottom - cap_top)) / 2 - cap_top
        if underline:
            y -= big * 0.04
        draw.text((round(x), round(y)), text, font=font, fill=INK)
        if underline:
            bar_top = round(y + cap_bottom + big * 0.06)
            bar_height = round(big * 0.045)
            bar_half = round(big * 0.22)
            draw.rectangle((big // 2 - bar_half, bar_top, big // 2 + bar_half, bar_top + bar_height), fill=INK)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def faces():
    """(sprite name, text, underlined) of every face the game loads."""
    result = [("letter_" + c, c, False) for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"]
    result += [("letter_%s_underline" % c, c, True) for c in UNDERLINED]
    result += [("letter_question", "?", False), ("letter_empty", "", False)]
    return result


def write_all(folder, font_path):
    names = []
    for name, text, underline in faces():
        # No optimisation pass and no metadata chunks: same pixels, same bytes.
        render(text, font_path, underline).save("%s/%s.png" % (folder, name), "PNG",
                                                 optimize=False, compress_level=9)
        names.append(name + ".png")
    return names
