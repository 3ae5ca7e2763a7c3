#!/usr/bin/env python3
"""Runs a program of tests/windows/console with the Windows tool under Wine
in a pseudo-terminal, and checks the screen it leaves or the keys it reads.

Wine draws the console with sequences of its own and redraws parts of the
screen when it likes, so the checks read the screen that results (the
screen model of tests/terminal), never the bytes. Wine reads keys from the
terminal only in raw mode: the terminal is put in raw mode before the
program starts, as a Windows console delivers keys without a line
discipline.

usage: run_console_test.py LINERUN_WINE PROGRAM.bas WINE_SH WINE64 PREFIX LINERUN_EXE
(the last four run the Windows command interpreter for the restore check)
"""
import fcntl
import os
import subprocess
import sys
import termios
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
from run_terminal_test import COLUMNS, ROWS, Failure, Screen, Terminal, expect  # noqa: E402

# Wine shows the console's own light gray on black as the terminal's
# default colours; the checks name them as the colours they are.
GRAY, BLACK = 37, 40


class RawTerminal(Terminal):
    def __init__(self):
        super().__init__()
        tty.setraw(self.slave)
        self.mode_before = termios.tcgetattr(self.slave)

    def screen(self):
        return Screen(self.output)


def colors_at(screen, row, column, length):
    return {(foreground or GRAY, background or BLACK)
            for foreground, background in screen.colors_at(row, column, length)}


def check_screen(tool, program, _):
    terminal = RawTerminal()
    try:
        terminal.start(tool, program)
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == 0, "exit status %d" % status)
    screen = terminal.screen()
    yellow, light_green, black, white = 93, 92, 30, 97
    on_blue, on_red, on_black, on_brown = 44, 41, 40, 43
    for row, column, text, expected in ((3, 5, "yellow on blue", (yellow, on_blue)),
                                        (4, 1, "black on red", (black, on_red)),
                                        (10, 20, "light green on black", (light_green, on_black)),
                                        (24, 79, "!", (white, on_blue))):
        shown = screen.text_at(row, column, len(text))
        expect(shown == text, "row %d column %d: %r, expected %r" % (row, column, shown, text))
        colors = colors_at(screen, row, column, len(text))
        expect(colors == {expected}, "%s: colours %r" % (text, colors))
    # What no text covers keeps the colours CLS blanked the screen in.
    for row, column, length in ((1, 1, COLUMNS), (3, 1, 4), (4, 13, COLUMNS - 12), (23, 1, COLUMNS),
                                (24, 1, 78)):
        colors = colors_at(screen, row, column, length)
        expect(colors == {(GRAY, on_brown)}, "row %d from column %d: colours %r" % (row, column, colors))
    expect(all("junk" not in screen.text_at(row, 1, COLUMNS) for row in range(1, ROWS + 1)),
           "CLS left text on the screen")


# Each key and the line the program prints for it; the next key is typed
# only once that line shows, so no two keys reach the program together
# (INKEY$ keeps the first of several and discards the rest) but where the
# program waits for both.
KEY_STEPS = [
    (b"\x1b[A", "[0 0 ]"),
    (b"xy", "[x1 0 ]"),
    (b"a", "[97 ]"),
    (b"Z", "[90 ]"),
    (b"\t", "[9 ]"),
    (b"\r", "[13 ]"),
    (b"\x7f", "[8 ]"),
    (b"\x01", "[1 ]"),
    (b"\x1b", "[27 ]"),
    (b".", "[46 ]"),
    (b"\x1b[D", "[37 0 ]"),
    (b"a", "[65 ]"),
    (b"\x1bOA", "[38 ]"),
    (b"\x1b[C", "[39 ]"),
    (b"\x1b[B", "[40 ]"),
    (b"\x1b[5~", "[33 ]"),
    (b"\x1bOP", "[112 ]"),
    (b"\x1b[24~", "[123 ]"),
    (b",", "[188 ]"),
    (b"q", "[81 ]"),
]


def printed_lines(screen):
    return [line for line in (screen.text_at(row, 1, COLUMNS).rstrip() for row in range(1, ROWS + 1)) if line]


def check_keys(tool, program, _):
    terminal = RawTerminal()
    try:
        terminal.start(tool, program)
        terminal.wait_until(lambda: "ready" in printed_lines(terminal.screen()), "ready")
        for count, (typed, _) in enumerate(KEY_STEPS, start=2):
            terminal.type(typed)
            terminal.wait_until(lambda: len(printed_lines(terminal.screen())) >= count,
                                "the line for %r" % typed)
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == 0, "exit status %d" % status)
    got = printed_lines(terminal.screen())[1:]
    expected = [line for _, line in KEY_STEPS]
    for (typed, line), shown in zip(KEY_STEPS, got):
        expect(shown == line, "typed %r: expected %r, got %r" % (typed, line, shown))
    expect(got == expected, "lines %r" % got)


def windows_path(path):
    """The path as Wine's programs see it: the prefix's drive Z: is /."""
    return "Z:" + path.replace("/", "\\")


def check_restore(_, program, wine):
    """Two runs in one console, one after the other: the Windows command
    interpreter runs both. Wine draws colours only with the text that
    follows them, so the second run's text shows the colours the first
    left behind."""
    wine_sh, wine64, prefix, linerun_exe = wine
    run = "%s run %s" % (windows_path(linerun_exe), windows_path(program))
    terminal = RawTerminal()

    def become_console_owner():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    try:
        terminal.process = subprocess.Popen([wine_sh, wine64, prefix, "cmd.exe", "/c", run + " & " + run],
                                            stdin=terminal.slave, stdout=terminal.slave, stderr=terminal.slave,
                                            preexec_fn=become_console_owner, cwd=os.path.dirname(program))
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == 0, "exit status %d" % status)
    screen = terminal.screen()
    rows = [(screen.text_at(row, 1, 8), colors_at(screen, row, 1, len(text)))
            for row, text in ((1, "before"), (2, "coloured"), (3, "before"), (4, "coloured"))]
    own, colored = {(GRAY, BLACK)}, {(93, 44)}
    expected = [("before  ", own), ("coloured", colored), ("before  ", own), ("coloured", colored)]
    expect(rows == expected, "rows %r, expected %r" % (rows, expected))


CHECKS = {"screen": check_screen, "keys": check_keys, "restore": check_restore}


def main():
    tool, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    name = os.path.splitext(os.path.basename(program))[0]
    try:
        CHECKS[name](tool, program, sys.argv[3:])
    except Failure as failure:
        print("%s: %s" % (name, failure))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
