#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed program, presses "Calcola" through AT-SPI and reads the ten outputs."""
import subprocess
import sys
import time

import pyatspi

TITLE = "Calcolo filtri a funzione ellittica"
# The outputs of the default inputs (50 MHz, 35 dB, 50 ohm) in their window order, as an Italian
# user reads them.
EXPECTED = ["65,5", "67,5", "97,5", "62,4", "14,64", "0,181", "0,118", "94,8", "47,2", "44,4"]


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_window(deadline):
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        time.sleep(0.2)
    return None


def texts(window):
    """The text boxes' texts, by the box's place: top to bottom, then left to right."""
    boxes = []
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_VISIBLE):
            x, y = node.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
            text = node.queryText()
            boxes.append(((y, x), text.getText(0, text.characterCount)))
    return [t for _, t in sorted(boxes)]


def main():
    program = subprocess.Popen(["ellittico"])
    try:
        window = find_window(time.monotonic() + 60)
        if window is None:
            print(f"no window '{TITLE}' on the accessibility bus", file=sys.stderr)
            return 1
        print(f"window: {window.name}")
        buttons = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        calcola = [b for b in buttons if b.name == "Calcola"]
        if not calcola:
            print(f"no button 'Calcola' among {[b.name for b in buttons]}", file=sys.stderr)
            return 1
        before = texts(window)
        if any(value in before for value in EXPECTED):
            print(f"outputs before Calcola is pressed: {before}", file=sys.stderr)
            return 1
        calcola[0].queryAction().doAction(0)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            after = texts(window)
            if all(value in after for value in EXPECTED):
                print(f"after Calcola the boxes read: {' | '.join(after)}")
                return 0
            time.sleep(0.2)
        print(f"before Calcola: {before}\nafter: {after}\nexpected among them: {EXPECTED}",
              file=sys.stderr)
        return 1
    finally:
        program.terminate()
        program.wait()


sys.exit(main())
