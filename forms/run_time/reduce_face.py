#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A carried face reduced to some characters, and where its licence reserves its name to the face
as made, renamed: the new family name in place of the old in the names that say which face it is,
its trademark and copyright notices as they were.

    reduce_face.py INPUT OUTPUT UNICODES [OLD_FAMILY NEW_FAMILY]
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The family, unique, full and PostScript names, the typographic family, the variations' prefix.
NAMING_IDS = {1, 3, 4, 6, 16, 18, 21, 25}


def main(arguments):
    if len(arguments) not in (3, 5):
        sys.exit(__doc__)
    source, output, unicodes = arguments[:3]
    # Hinting, kerning and the layout features of the characters kept stay as they were, so that
    # they are drawn as by the whole face; FontForge's time stamp is dropped.
    subset.main([source, f"--unicodes={unicodes}", "--layout-features=*", "--name-IDs=*",
                 "--name-languages=*", "--notdef-outline", "--drop-tables+=FFTM",
                 f"--output-file={output}"])
    if len(arguments) == 3:
        return
    old, new = arguments[3:]
    face = TTFont(output, recalcTimestamp=False)
    renamed = set()
    for record in face["name"].names:
        if record.nameID not in NAMING_IDS:
            continue
        text = record.toUnicode()
        named = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
        if named != text:
            record.string = named
            renamed.add(record.nameID)
    if 1 not in renamed:
        sys.exit(f"{source}: its family is not {old}")
    face.save(output)


if __name__ == "__main__":
    main(sys.argv[1:])
