"""Makes the page's icons (192 and 512 pixels, as the web app manifest lists them) from a letter die."""
import sys

from PIL import Image

BACKGROUND = (32, 45, 64, 255)


def main(die_png, out_dir):
    die = Image.open(die_png).convert("RGBA")
    for size in (192, 512):
        icon = Image.new("RGBA", (size, size), BACKGROUND)
        # The die keeps a margin so that round and squircle masks do not cut into it.
        inner = int(size * 0.72)
        scaled = die.resize((inner, inner), Image.LANCZOS)
        offset = (size - inner) // 2
        icon.alpha_composite(scaled, (offset, offset))
        icon.save(f"{out_dir}/icon-{size}.png")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
