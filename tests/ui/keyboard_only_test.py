"""A whole working session on the keyboard alone, as a user without a mouse
has it: the real window on a desktop of its own with a window manager, keys
typed into it through the X server, and not one click.

    keyboard_only_test.py ORBILOG ORBILOG_CLI

It opens a list with Ctrl+O and its path typed into the file dialog, changes
the first satellite's LNB Low, adds a transponder and fills it in, finds a
transponder with Ctrl+F and changes it, checks the list from the menu of
Shift+F10, converts and saves.  The files written tell whether every step
reached the list: the saved list is the one expected, and the image is the
one the converter makes of it.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_desktop as desk  # noqa: E402

TITLE = "Orbilog  [ RX2135S ]"


class Keyboard:
    def __init__(self, desktop):
        self.env = desktop.env

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True)

    def keys(self, *names):
        for name in names:
            self.xdotool("key", "--clearmodifiers", "--delay", "60", name)
            self.settle()

    def type(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", "15", text)
        self.settle()

    def settle(self):
        """Waits until the editor has handled every key sent so far: a
        round trip through the X server answers only after them."""
        self.xdotool("getactivewindow")

    def active_title(self):
        answer = self.xdotool("getactivewindow", "getwindowname")
        return answer.stdout.strip() if answer.returncode == 0 else ""

    def wait_active(self, what, wanted, seconds=40):
        return desk.wait_for(what, lambda: wanted(self.active_title()), seconds)

    def window_named(self, name):
        answer = self.xdotool("search", "--onlyvisible", "--name", name)
        return answer.returncode == 0 and answer.stdout.strip()


def expected_list():
    """The fixture as the session leaves it."""
    lines = desk.LIST.split("\r\n")
    lines[1] = lines[1].replace("\t9750\t", "\t9751\t", 1)  # LNB Low
    lines[3] = "\t11494\t27500\tV"  # found, its symbol rate changed
    lines.insert(4, "\t12345\t27500\tH")  # the added transponder
    return "\r\n".join(lines) + "\r\n"  # a list as saved ends with an empty line


def main():
    program, cli = sys.argv[1], sys.argv[2]
    desk.need_tools(program, cli, "Xvfb", "openbox", "dbus-daemon", "xdotool", "xprop")
    work = tempfile.mkdtemp(prefix="orbilog-keyboard-")
    list_path = desk.write_list(work)
    with desk.Desktop(accessibility=False) as desktop:
        try:
            session(desktop, Keyboard(desktop), list_path)
        except desk.Failure:
            desktop.screenshot(os.path.join(os.getcwd(), "keyboard-only-failure.png"))
            raise

    saved = open(list_path, "rb").read().decode("latin-1")
    if saved != expected_list():
        raise desk.Failure("the saved list is not the edited one:\n%r\nexpected\n%r" % (saved, expected_list()))
    image = os.path.join(work, "RX2135S.BIN")
    reference = os.path.join(work, "reference.bin")
    subprocess.run([cli, "convert", list_path, "-o", reference], check=True, capture_output=True)
    if open(image, "rb").read() != open(reference, "rb").read():
        raise desk.Failure("the image written is not the converter's image of the saved list")
    print("opened, edited, found, checked, converted and saved without a click")


def session(desktop, keyboard, list_path):
    desktop.start_editor(sys.argv[1], cwd=os.path.dirname(list_path))
    keyboard.wait_active("the editor's window", lambda title: title.startswith("Orbilog"), 60)

    keyboard.keys("ctrl+o")
    keyboard.wait_active("the file dialog", lambda title: not title.startswith("Orbilog"))
    keyboard.type(list_path)
    keyboard.keys("Return")
    keyboard.wait_active("the list open", lambda title: title == TITLE)

    # Open keeps the focus; Save, then the tree. Space selects its first
    # satellite: the row that the focus makes current is not selected.
    keyboard.keys("Tab", "Tab", "space")
    keyboard.keys(*["Tab"] * SAT_INFO["LNB Low"])
    keyboard.keys("ctrl+a")
    keyboard.type("9751")
    keyboard.keys("Return")  # Sat Info's Update
    keyboard.wait_active("the list marked changed", lambda title: title == TITLE + "*")

    # Back to the tree, where Alt+Insert adds a transponder and selects it.
    keyboard.keys(*["shift+Tab"] * SAT_INFO["LNB Low"])
    keyboard.keys("alt+Insert")
    keyboard.keys(*["Tab"] * TP_INFO["Freq"])
    keyboard.keys("ctrl+a")
    keyboard.type("12345")
    keyboard.keys("Tab", "ctrl+a")
    keyboard.type("27500")
    keyboard.keys("Tab")
    keyboard.type("H")  # polary, by its first letter
    keyboard.keys("Tab", "Return")  # TP Info's Update, where the focus stays

    keyboard.keys("ctrl+f")
    keyboard.wait_active("the Find box", lambda title: title == "Find")
    keyboard.type("11494")
    keyboard.keys("Return", "Escape")
    keyboard.wait_active("the window again", lambda title: title.startswith(TITLE))
    keyboard.keys("shift+Tab", "shift+Tab")  # from TP Info's Update to its symbol rate
    keyboard.keys("ctrl+a")
    keyboard.type("27500")
    keyboard.keys("Return")

    # The tree's menu, from the keyboard, to Check List...
    keyboard.keys("shift+Tab", "shift+Tab", "shift+Tab")
    keyboard.keys(*["shift+Tab"] * TP_INFO["Freq"])
    keyboard.keys("shift+F10")
    keyboard.keys(*["Down"] * CHECK_LIST_IN_MENU, "Return")
    keyboard.wait_active("the Check List window", lambda title: title == "Check List")
    keyboard.keys("Escape")
    keyboard.wait_active("the window again", lambda title: title.startswith(TITLE))

    # The window takes the focus back on Open; Convert is just before it.
    keyboard.keys("shift+Tab", "Return")
    keyboard.wait_active("the word that the image is done", lambda title: title == "PROMPT")
    keyboard.keys("Return")
    keyboard.wait_active("the window again", lambda title: title.startswith(TITLE))
    keyboard.keys("ctrl+s")
    keyboard.wait_active("the list saved", lambda title: title == TITLE)


# How many Tabs each field is from the tree: Sat Info's fields come first,
# then TP Info's, in the order of the form.
SAT_INFO = {"Name": 1, "LNB Low": 2}
TP_INFO = {"Freq": 13}
# Undo, Cut, Copy, Delete, Add Satellite, Add Transponder, Move Up, Sort
# Transponders, Sort Satellites by Position, the two removals of duplicates
# and Find... are before it, with a transponder selected; Redo, Paste and
# Move Down are off.
CHECK_LIST_IN_MENU = 15


if __name__ == "__main__":
    desk.run(main)
