"""The editor as a screen reader meets it: the real window on a desktop of
its own, read and driven through AT-SPI, the accessibility bus every Linux
screen reader uses.

    atspi_form_test.py ORBILOG

Every control of the form is told by the label beside it, the tree's items
by what they show, a question's buttons by theirs; pressing Add Sat and
writing LNB Low through AT-SPI change the list as a click and typing do.
"""

import os
import subprocess
import sys
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_desktop as desk  # noqa: E402

# The bindings' own names for the interfaces are still the ones libatspi
# answers to; its note that they will change is no news to the test.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The labels of the form, each with the kind of control beside it on its
# row: a field must carry the label's text as its name. Qt names a combo
# box on this bus by its current item, whatever it is given, and tells its
# label by the relation "labelled by", which screen readers read before the
# item: that relation must lead to the label. Sat Info's are shown for a
# satellite, TP Info's for a transponder.
SAT_INFO = [
    ("Name", "text"),
    ("LNB Low", "text"),
    ("LNB High", "text"),
    ("Longitude", "text"),
    ("22K", "combo box"),
    ("DisEqC Mode", "combo box"),
    ("DisEqC 1.0 Port", "combo box"),
    ("DisEqC 1.1 Port", "combo box"),
    ("IF Chanel", "text"),
    ("Center Freq", "text"),
]
TP_INFO = [("Freq", "text"), ("symbol rate", "text"), ("polary", "combo box")]

# The form's buttons, and the Update of each panel shown.
BUTTONS = {"Open", "Save", "Add Sat", "Add TP", "Del Sat", "Del TP", "Convert"}
CONTROL_ROLES = {"text", "combo box", "push button", "tree", "tree table", "list", "table"}


def main():
    program = sys.argv[1]
    desk.need_tools(program, "Xvfb", "openbox", "dbus-daemon", "dbus-send", "xprop", "xdotool", desk.AT_SPI_BUS_LAUNCHER)
    try:
        import gi

        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        print("skipped: python3-gi with gir1.2-atspi-2.0 is not installed")
        sys.exit(desk.SKIP)

    with desk.Desktop(accessibility=True) as desktop:
        # libatspi finds the bus through these when first asked.
        os.environ.update(DISPLAY=desktop.display, DBUS_SESSION_BUS_ADDRESS=desktop.env["DBUS_SESSION_BUS_ADDRESS"])
        from gi.repository import Atspi

        list_path = desk.write_list(desktop.home)
        desktop.start_editor(program, list_path)
        form = Form(Atspi, desktop)
        failures = form.tree_items_are_named()
        failures += form.selection_fills_sat_info("Othersat 13.0E")
        failures += form.question_buttons_are_named()
        failures += form.labelled_controls_are_named(SAT_INFO)
        failures += form.every_control_is_named()
        failures += form.find_a_transponder("11494")
        failures += form.labelled_controls_are_named(TP_INFO)
        failures += form.every_control_is_named()
        failures += form.add_sat_and_lnb_low_change_the_list(list_path)
        if failures:
            desktop.screenshot(os.path.join(os.getcwd(), "atspi-form-failure.png"))
            raise desk.Failure("\n  " + "\n  ".join(failures))
    print("the form reads and works through AT-SPI")


class Form:
    """The editor's window as AT-SPI shows it."""

    def __init__(self, Atspi, desktop):
        self.Atspi = Atspi
        self.desktop = desktop
        self.frame = desk.wait_for("the editor's window on the accessibility bus", self._find_frame, 60, 0.3)
        desk.wait_for(
            "the list in the tree", lambda: self.find(lambda o: self.role(o) in ("table cell", "tree item")), 20
        )

    def _find_frame(self):
        root = self.Atspi.get_desktop(0)
        for app in self.children(root):
            for window in self.children(app):
                if (window.get_name() or "").startswith("Orbilog"):
                    return window
        return None

    @staticmethod
    def children(node):
        try:
            found = [node.get_child_at_index(i) for i in range(node.get_child_count())]
            return [child for child in found if child is not None]
        except Exception:  # a node that went away while it was read
            return []

    @staticmethod
    def role(node):
        try:
            return node.get_role_name()
        except Exception:  # gone while it was read
            return None

    def showing(self, node):
        try:
            return node.get_state_set().contains(self.Atspi.StateType.SHOWING)
        except Exception:
            return False

    def walk(self, node=None):
        node = node or self.frame
        yield node
        for child in self.children(node):
            if child is not None:
                yield from self.walk(child)

    def find(self, wanted, root=None):
        return [node for node in self.walk(root) if wanted(node)]

    def extents(self, node):
        component = node.get_component_iface()
        if component is None:
            return self.Atspi.Rect()
        return component.get_extents(self.Atspi.CoordType.SCREEN)

    def control_beside(self, label, role):
        """The control of role nearest to the right of label, on its row."""
        box = self.extents(label)
        middle = box.y + box.height / 2
        beside = []
        for node in self.find(lambda o: self.role(o) == role and self.showing(o)):
            other = self.extents(node)
            if other.x >= box.x + box.width - 2 and other.y <= middle <= other.y + other.height:
                beside.append((other.x, node))
        return min(beside, key=lambda pair: pair[0])[1] if beside else None

    def labelled_controls_are_named(self, table):
        failures = []
        labels = self.find(lambda o: self.role(o) == "label" and self.showing(o))
        for text, role in table:
            label = [node for node in labels if node.get_name() == text]
            if len(label) != 1:
                failures.append("the label %r is shown %d times" % (text, len(label)))
                continue
            control = self.control_beside(label[0], role)
            if control is None:
                failures.append("no %s beside the label %r" % (role, text))
            elif role == "combo box" and text not in self.labelled_by(control):
                failures.append("the combo box beside %r is labelled by %r" % (text, self.labelled_by(control)))
            elif role != "combo box" and control.get_name() != text:
                failures.append("the %s beside %r is named %r" % (role, text, control.get_name()))
        return failures

    def labelled_by(self, node):
        """The names of the labels that node tells it is labelled by."""
        names = []
        for relation in node.get_relation_set():
            if relation.get_relation_type() == self.Atspi.RelationType.LABELLED_BY:
                names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
        return names

    def every_control_is_named(self):
        nameless = [
            "%s at %d,%d" % (self.role(node), self.extents(node).x, self.extents(node).y)
            for node in self.find(lambda o: self.role(o) in CONTROL_ROLES and self.showing(o))
            if not node.get_name()
        ]
        buttons = sorted(
            node.get_name() for node in self.find(lambda o: self.role(o) == "push button" and self.showing(o))
        )
        failures = ["a %s has no name" % where for where in nameless]
        if set(buttons) != BUTTONS | {"Update"}:
            failures.append("the buttons are named %r" % buttons)
        return failures

    def tree_items(self):
        trees = self.find(lambda o: self.role(o) in ("tree", "tree table"))
        return self.find(lambda o: self.role(o) in ("table cell", "tree item"), trees[0]) if trees else []

    def tree_item(self, shown):
        for item in self.tree_items():
            if shown in (item.get_name() or ""):
                return item
        return None

    def tree_items_are_named(self):
        shown = ["Testsat 19.2E", "Othersat 13.0E"]
        return ["no tree item tells %r" % text for text in shown if self.tree_item(text) is None]

    def press(self, node, action_name=None):
        action = node.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        index = names.index(action_name) if action_name in names else 0
        action.do_action(index)

    def button(self, name, root=None):
        found = self.find(lambda o: self.role(o) == "push button" and o.get_name() == name, root)
        return found[0] if found else None

    def shown_button(self, name, root=None):
        """The button, once the bus shows it: on a busy machine the tree of
        a window that just changed may take a while to read whole."""
        return desk.wait_for("the button " + name, lambda: self.button(name, root), 30)

    def select(self, shown):
        """Selects the tree item that shows shown, as a screen reader does."""
        self.press(self.tree_item(shown), "Toggle")

    def selection_fills_sat_info(self, shown):
        self.select(shown)
        try:
            desk.wait_for("Sat Info showing " + shown, lambda: self.text_beside("Name") == shown, 30)
        except desk.Failure as failure:
            return ["a tree item selected through AT-SPI: %s (Name reads %r)" % (failure, self.text_beside("Name"))]
        return []

    def find_a_transponder(self, frequency):
        """Ctrl+F, the frequency written into the Find box and Find Next
        pressed, all but the key through AT-SPI: the transponder is selected
        and TP Info shows it."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+f"], env=self.desktop.env, check=True)
        box = desk.wait_for("the Find box", lambda: self.window_named("Find"), 30)
        field = self.find(lambda o: self.role(o) == "text", box)[0]
        field.get_editable_text_iface().set_text_contents(frequency)
        self.press(self.shown_button("Find Next", box))
        failures = []
        try:
            desk.wait_for("TP Info showing " + frequency, lambda: self.text_beside("Freq") == frequency, 30)
        except desk.Failure as failure:
            failures.append("Find through AT-SPI: %s" % failure)
        item = self.tree_item(frequency)
        if item is None or "11494 V 22000" not in item.get_name():
            failures.append("the transponder found reads %r" % (item and item.get_name()))
        if self.button("Close", box) is not None:
            self.press(self.button("Close", box))
        return failures

    def window_named(self, name):
        root = self.Atspi.get_desktop(0)
        for app in self.children(root):
            for window in self.children(app):
                if window.get_name() == name and self.showing(window):
                    return window
        return None

    def question_buttons_are_named(self):
        """Del Sat asks before it deletes; its box's buttons read as they show."""
        self.press(self.shown_button("Del Sat"))
        box = desk.wait_for("the question of Del Sat", self._question, 30)
        failures = []
        if "Othersat 13.0E" not in self.words(box):
            failures.append("the question reads %r" % self.words(box))
        names = sorted(node.get_name() for node in self.find(lambda o: self.role(o) == "push button", box))
        if names != ["No", "Yes"]:
            failures.append("the question's buttons are named %r" % names)
        if self.button("No", box) is not None:
            self.press(self.button("No", box))
        desk.wait_for("the question closed", lambda: self._question() is None, 30)
        if self.tree_item("Othersat 13.0E") is None:
            failures.append("No in the question deleted the satellite")
        return failures

    def _question(self):
        root = self.Atspi.get_desktop(0)
        for app in self.children(root):
            for window in self.children(app):
                if self.role(window) in ("dialog", "alert") and self.showing(window):
                    return window
        return None

    def words(self, box):
        return " ".join(node.get_name() or "" for node in self.walk(box)) + " " + (box.get_name() or "")

    def text_beside(self, label_text):
        label = self.find(lambda o: self.role(o) == "label" and o.get_name() == label_text and self.showing(o))
        edit = self.control_beside(label[0], "text") if label else None
        if edit is None:
            return None
        text = edit.get_text_iface()
        return text.get_text(0, text.get_character_count())

    def add_sat_and_lnb_low_change_the_list(self, list_path):
        failures = []
        if self.frame.get_name().endswith("*"):
            failures.append("the window is marked changed before any change: %r" % self.frame.get_name())
        before = len(self.tree_items())
        self.press(self.shown_button("Add Sat"))
        try:
            desk.wait_for("a new row in the tree", lambda: len(self.tree_items()) > before, 30)
            desk.wait_for("the window marked changed", lambda: self.frame.get_name().endswith("*"), 30)
        except desk.Failure as failure:
            failures.append("Add Sat through AT-SPI: %s" % failure)

        failures += self.selection_fills_sat_info("Testsat 19.2E")
        label = self.find(lambda o: self.role(o) == "label" and o.get_name() == "LNB Low" and self.showing(o))[0]
        edit = self.control_beside(label, "text").get_editable_text_iface()
        edit.set_text_contents("9751")
        if self.text_beside("LNB Low") != "9751":
            failures.append("LNB Low reads %r after writing 9751" % self.text_beside("LNB Low"))
        update = min(
            self.find(lambda o: self.role(o) == "push button" and o.get_name() == "Update" and self.showing(o)),
            key=lambda o: self.extents(o).y,
        )
        # Qt presses a button for the screen reader as an animated click, a
        # moment later: the list is saved until the file tells the change.
        self.press(update)
        wanted = "Testsat 19.2E\t9751\t"
        try:
            desk.wait_for("LNB Low 9751 in the saved list", lambda: wanted in self.save(list_path), 30, 0.5)
        except desk.Failure:
            failures.append("the saved list does not carry LNB Low 9751:\n%s" % self.save(list_path))
        return failures

    def save(self, list_path):
        """Saves the open list in place with Ctrl+S, the one key pressed
        here, and reads what was written."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+s"], env=self.desktop.env, check=True)
        subprocess.run(["xdotool", "getactivewindow"], env=self.desktop.env, capture_output=True)
        with open(list_path, "rb") as saved:
            return saved.read().decode("latin-1")


if __name__ == "__main__":
    desk.run(main)
