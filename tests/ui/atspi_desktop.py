"""A desktop of its own for a window test: a virtual display, a session bus,
the accessibility bus on it, a window manager, and the editor started on it.

Everything started here runs in a process group of its own and is ended by
that group's id when the desktop closes, so that nothing outlives the test
and nothing else on the machine is touched.  Every wait is bounded: a test
that does not see what it waits for fails with what it saw last.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # what ctest is told to read as "skipped"

# The display numbers these tests may take; others on the machine keep theirs.
FIRST_DISPLAY = 40
LAST_DISPLAY = 79


class Failure(Exception):
    """What the user would have met, told in a sentence."""


def need_tools(*tools):
    """Skips the test when one of tools is not installed."""
    missing = [tool for tool in tools if shutil.which(tool) is None and not os.access(tool, os.X_OK)]
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        sys.exit(SKIP)


def wait_for(what, probe, seconds=30.0, every=0.1):
    """Calls probe until it answers something true, for at most seconds;
    returns that answer or raises Failure naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("waited in vain for " + what)
        time.sleep(every)


def free_display():
    for number in range(FIRST_DISPLAY, LAST_DISPLAY + 1):
        if not os.path.exists("/tmp/.X%d-lock" % number) and not os.path.exists(
            "/tmp/.X11-unix/X%d" % number
        ):
            yield number


class Desktop:
    """with Desktop(accessibility=True) as desktop: ... desktop.start_editor(...)"""

    def __init__(self, accessibility):
        self.accessibility = accessibility
        self.home = tempfile.mkdtemp(prefix="orbilog-desktop-")
        self.processes = []
        self.env = dict(os.environ)
        # The user's own settings, recent lists and language stay out of it.
        self.env.update(
            HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, "config"),
            XDG_DATA_HOME=os.path.join(self.home, "data"),
            XDG_CACHE_HOME=os.path.join(self.home, "cache"),
            XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
            LANG="C.UTF-8",
            LC_ALL="C.UTF-8",
            LANGUAGE="en",
            QT_QPA_PLATFORM="xcb",
            QT_QPA_PLATFORMTHEME="",
        )
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            self.env.pop(name, None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)

    def __enter__(self):
        try:
            self._start_display()
            self._start_bus()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()

    def _spawn(self, command, **options):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def _start_display(self):
        for number in free_display():
            xvfb = self._spawn(
                ["Xvfb", ":%d" % number, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            socket = "/tmp/.X11-unix/X%d" % number
            try:
                wait_for("the display :%d" % number, lambda: os.path.exists(socket) or xvfb.poll() is not None, 30)
            except Failure:
                pass
            if xvfb.poll() is None and os.path.exists(socket):
                self.display = ":%d" % number
                self.env["DISPLAY"] = self.display
                return
            self.processes.remove(xvfb)  # another took the number first
        raise Failure("no free display between :%d and :%d" % (FIRST_DISPLAY, LAST_DISPLAY))

    def _start_bus(self):
        bus = self._spawn(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE, text=True
        )
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        if self.accessibility:
            # The launcher owns org.a11y.Bus on the session bus and starts the
            # accessibility bus and its registry; Qt asks it for the address.
            self._spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL)
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self.env["QT_ACCESSIBILITY"] = "1"
            self.env["NO_AT_BRIDGE"] = "0"
            wait_for("the accessibility bus", self._accessibility_bus_address, 30)

    def _accessibility_bus_address(self):
        answer = subprocess.run(
            [
                "dbus-send",
                "--session",
                "--print-reply=literal",
                "--dest=org.a11y.Bus",
                "/org/a11y/bus",
                "org.a11y.Bus.GetAddress",
            ],
            env=self.env,
            capture_output=True,
            text=True,
        )
        return answer.returncode == 0 and answer.stdout.strip()

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", self._window_manager_runs, 30)

    def _window_manager_runs(self):
        answer = subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True, text=True
        )
        return "window id" in answer.stdout

    def start_editor(self, program, *arguments, cwd=None):
        """Starts the editor on this desktop; its output goes to the test's."""
        self.editor = self._spawn([program, *arguments], cwd=cwd or self.home)
        return self.editor

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True)

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        self.processes = []
        shutil.rmtree(self.home, ignore_errors=True)


AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# A list of the editor's own format, small enough to reason about: two
# satellites, the first with two transponders.
LIST = (
    "RX2135S\r\n"
    "Testsat 19.2E\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "\t11494\t22000\tV\r\n"
    "Othersat 13.0E\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
    "\t10971\t29700\tH\r\n"
)


def write_list(folder, name="channels.obw"):
    path = os.path.join(folder, name)
    with open(path, "wb") as out:
        out.write(LIST.encode("latin-1"))
    return path


def run(main):
    """Runs main() and turns a Failure into a failed test with its reason."""
    try:
        main()
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
