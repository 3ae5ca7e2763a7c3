#!/usr/bin/env python3
"""Runs one program of tests/terminal in a pseudo-terminal and checks what
the terminal saw: the screen (through a small emulation of the sequences
the engine sends), the keys the program read, and the terminal's mode after
the program ended, failed or was stopped by a signal.

usage: run_terminal_test.py LINERUN PROGRAM.bas
"""
import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 24, 80
# Every wait is bounded; a program that is still running then is killed.
TIMEOUT = 10.0
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Terminal:
    """A pseudo-terminal with one program running on it."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.mode_before = termios.tcgetattr(self.slave)
        self.output = b""
        self.process = None

    def start(self, tool, program, typed=b"", stdout=None, cwd=None):
        # Typed before the program starts: the keys wait in the terminal's
        # input until the program reads them, whenever that is.
        if typed:
            os.write(self.master, typed)

        def become_terminal_owner():
            os.setsid()
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            for number in ENDING_SIGNALS:
                signal.signal(number, signal.SIG_DFL)

        self.process = subprocess.Popen(
            [tool, "run", program], stdin=self.slave, stdout=stdout or self.slave,
            stderr=self.slave, preexec_fn=become_terminal_owner, cwd=cwd or tempfile.gettempdir())

    def read_output(self, wait):
        ready, _, _ = select.select([self.master], [], [], wait)
        if not ready:
            return False
        try:
            self.output += os.read(self.master, 65536)
        except OSError:
            return False
        return True

    def wait_until(self, condition, what):
        deadline = time.monotonic() + TIMEOUT
        while not condition():
            if time.monotonic() > deadline:
                self.process.kill()
                raise Failure("timed out waiting for " + what + "; output so far: " + repr(self.output))
            self.read_output(0.01)

    def reads_single_keys(self):
        return not termios.tcgetattr(self.slave)[3] & termios.ICANON

    def type(self, data):
        os.write(self.master, data)

    def finish(self):
        try:
            self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("program still running; output so far: " + repr(self.output))
        while self.read_output(0.05):
            pass
        expect(termios.tcgetattr(self.slave) == self.mode_before,
               "the terminal's mode was not restored")
        return self.process.returncode

    def close(self):
        os.close(self.master)
        os.close(self.slave)


def run(tool, program, typed=b"", stdout=None):
    terminal = Terminal()
    try:
        terminal.start(tool, program, typed, stdout)
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == 0, "exit status %d" % status)
    return terminal.output


class Screen:
    """Just enough of a terminal to show where text landed and in which
    colours: printable bytes, CR, LF and the CSI sequences C, H, J, K and m."""

    def __init__(self, output):
        self.row = self.column = 0
        self.colors = (None, None)
        self.cells = [[(" ", None, None)] * COLUMNS for _ in range(ROWS)]
        self.feed(output)

    def feed(self, output):
        text = output.decode("latin-1")
        at = 0
        while at < len(text):
            sequence = re.match(r"\x1b\[(\??)([0-9;]*)([A-Za-z])", text[at:])
            if sequence:
                # Private modes (showing and hiding the cursor) change no cell.
                if not sequence.group(1):
                    self.control(sequence.group(2), sequence.group(3))
                at += sequence.end()
                continue
            self.put(text[at])
            at += 1

    def control(self, parameters, final):
        numbers = [int(p) if p else 0 for p in parameters.split(";")]
        if final == "H":
            row, column = (numbers + [1, 1])[:2] if parameters else (1, 1)
            self.row, self.column = max(row, 1) - 1, max(column, 1) - 1
        elif final == "C":
            self.column = min(self.column + max(numbers[0], 1), COLUMNS - 1)
        elif final == "J" and numbers[0] == 2:
            blank = (" ",) + self.colors
            self.cells = [[blank] * COLUMNS for _ in range(ROWS)]
        elif final == "K":
            blank = (" ",) + self.colors
            self.cells[self.row][self.column:] = [blank] * (COLUMNS - self.column)
        elif final == "m":
            for number in numbers:
                if number == 0:
                    self.colors = (None, None)
                elif 30 <= number <= 37 or 90 <= number <= 97:
                    self.colors = (number, self.colors[1])
                elif 40 <= number <= 47 or 100 <= number <= 107:
                    self.colors = (self.colors[0], number)

    def put(self, character):
        if character == "\r":
            self.column = 0
        elif character == "\n":
            self.row += 1
            if self.row == ROWS:
                self.cells = self.cells[1:] + [[(" ", None, None)] * COLUMNS]
                self.row -= 1
        elif character.isprintable():
            if self.column < COLUMNS:
                self.cells[self.row][self.column] = (character,) + self.colors
            self.column += 1

    def text_at(self, row, column, length):
        """Text of length cells from the 1-based row and column."""
        return "".join(cell[0] for cell in self.cells[row - 1][column - 1:column - 1 + length])

    def colors_at(self, row, column, length):
        """The set of (foreground, background) pairs of those cells."""
        return {cell[1:] for cell in self.cells[row - 1][column - 1:column - 1 + length]}


def check_locate_print(tool, program):
    screen = Screen(run(tool, program))
    expect(screen.text_at(5, 1, 15) == "   ab    hello ",
           "row 5 should hold ab from column 4 and hello from column 10: %r" % screen.text_at(5, 1, 20))
    expect(screen.text_at(1, 1, 4) == "top ", "row 1: %r" % screen.text_at(1, 1, 20))
    expect(screen.text_at(2, 1, 5) == "next ",
           "off-screen positions must leave the cursor alone: row 2 is %r" % screen.text_at(2, 1, 20))
    expect(screen.text_at(24, 79, 1) == "!", "row 24 column 79: %r" % screen.text_at(24, 70, 11))
    expect(all(screen.text_at(row, 1, COLUMNS).find("junk") < 0 for row in range(1, ROWS + 1)),
           "CLS left text on the screen")


def check_colors(tool, program):
    output = run(tool, program)
    screen = Screen(output)
    yellow, light_green, black, gray = 93, 92, 30, 37
    on_blue, on_red, on_black, on_brown = 44, 41, 40, 43
    expect(screen.colors_at(1, 1, 14) == {(gray, on_brown)} and screen.text_at(1, 1, 13) == "gray on brown",
           "after CLS: %r %r" % (screen.text_at(1, 1, 14), screen.colors_at(1, 1, 14)))
    expect(screen.colors_at(24, 1, COLUMNS) == {(gray, on_brown)}, "CLS must blank in the current colours")
    # The screen was cleared, so the earlier lines are checked in the output itself.
    before_clear = Screen(output[:output.index(b"\x1b[2J")])
    for row, text, colors in ((1, "yellow on blue", (yellow, on_blue)),
                              (2, "black on red", (black, on_red)),
                              (3, "light green on black", (light_green, on_black))):
        expect(before_clear.text_at(row, 1, len(text)) == text and
               before_clear.colors_at(row, 1, len(text)) == {colors},
               "%s: got %r" % (text, before_clear.colors_at(row, 1, len(text))))
    expect(output.endswith(b"\x1b[0m"), "the terminal's own colours must come back at the end")


def bracketed_keys(output):
    """The texts the program printed between brackets, after its 'keys:' line."""
    printed = output[output.index(b"keys:"):].decode("latin-1")
    return re.findall(r"\[(.*?)\]\r\n", printed)


KEY_CASES = {
    # program: (typed bytes, texts of the first and second poll)
    "inkey": [
        (b"a", ["a", ""]),
        (b"", ["", ""]),
        (b"xy", ["x", ""]),  # the first key is taken, the others discarded
        (b"\x1b[A", ["", ""]),  # an arrow has no character
        (b"\t", ["\t", ""]),
    ],
    "inkey_vk": [
        (b"a", ["A", ""]),
        (b"\x1b[D", ["%", ""]),
        (b"\x1bOA", ["&", ""]),
        (b"\x1b[C", ["'", ""]),
        (b"\x1b[B", ["(", ""]),
        (b"\x1b[5~", ["!", ""]),  # Page Up, 33
        (b"\x1bOP", ["p", ""]),  # F1, 112
        (b"\x1b[24~", ["{", ""]),  # F12, 123
    ],
    "keystate": [
        (b"\x1b[Aab", ["1 0 ", "&1 0 1 0 "]),
        (b"", ["0 0 ", "0 0 0 0 "]),
    ],
}


def check_keys(tool, program):
    name = os.path.splitext(os.path.basename(program))[0]
    for typed, expected in KEY_CASES[name]:
        got = bracketed_keys(run(tool, program, typed))
        expect(got == expected, "typed %r: expected %r, got %r" % (typed, expected, got))


def check_input_after_inkey(tool, program):
    terminal = Terminal()
    try:
        terminal.start(tool, program, b"z")
        terminal.wait_until(lambda: b"name? " in terminal.output, "the prompt")
        # The prompt follows the first poll, so line mode now means that
        # line input gave the terminal its mode back.
        terminal.wait_until(lambda: not terminal.reads_single_keys(), "line mode")
        terminal.type(b"bob\nq")
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == 0, "exit status %d" % status)
    expect(b"name? bob\r\n" in terminal.output, "the typed line was not echoed: %r" % terminal.output)
    expect(b"hi bob\r\n[Q]\r\n" in terminal.output, "output: %r" % terminal.output)


def check_error_after_inkey(tool, program):
    output = run(tool, program)
    expect(b"before\r\n" in output, "output: %r" % output)
    expect(b"Error\r\nAn error has occured\r\nLine number: 5\r\n" in output, "no error report: %r" % output)


def check_wait_for_key(tool, program):
    endings = [
        ("Ctrl-C", lambda terminal: terminal.type(b"\x03"), -signal.SIGINT),
        ("SIGTERM", lambda terminal: terminal.process.send_signal(signal.SIGTERM), -signal.SIGTERM),
        ("SIGHUP", lambda terminal: terminal.process.send_signal(signal.SIGHUP), -signal.SIGHUP),
        ("SIGUSR1", lambda terminal: terminal.process.send_signal(signal.SIGUSR1), -signal.SIGUSR1),
        ("SIGALRM", lambda terminal: terminal.process.send_signal(signal.SIGALRM), -signal.SIGALRM),
        ("the q key", lambda terminal: terminal.type(b"q"), 0),
    ]
    for what, end, expected_status in endings:
        terminal = Terminal()
        try:
            terminal.start(tool, program)
            terminal.wait_until(lambda: b"ready" in terminal.output, "ready")
            terminal.wait_until(terminal.reads_single_keys, "single-key mode")
            end(terminal)
            status = terminal.finish()
        except Failure as failure:
            raise Failure("ended by %s: %s" % (what, failure))
        finally:
            terminal.close()
        expect(status == expected_status, "ended by %s: status %d, expected %d" % (what, status, expected_status))
        expect((b"done" in terminal.output) == (expected_status == 0), "ended by %s: %r" % (what, terminal.output))


def check_redirected(tool, program):
    with tempfile.TemporaryFile() as file:
        run(tool, program, b"a", stdout=file)
        file.seek(0)
        written = file.read()
    expect(written == b"text\n[a]\n", "standard output in a file got %r" % written)


def check_print_then_wait(tool, program):
    # On a terminal the line shows while the program works on.
    terminal = Terminal()
    try:
        terminal.start(tool, program)
        terminal.wait_until(lambda: b"step 1\r\n" in terminal.output, "the printed line during the work")
        terminal.process.send_signal(signal.SIGTERM)
        status = terminal.finish()
    finally:
        terminal.close()
    expect(status == -signal.SIGTERM, "status %d" % status)
    # Into a file the line waits in the buffer; a kill still writes it out.
    for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        with tempfile.TemporaryDirectory() as directory, tempfile.TemporaryFile() as file:
            terminal = Terminal()
            try:
                terminal.start(tool, program, stdout=file, cwd=directory)
                terminal.wait_until(lambda: os.path.exists(os.path.join(directory, "printed")), "the program to print")
                terminal.process.send_signal(ending)
                status = terminal.finish()
            finally:
                terminal.close()
            file.seek(0)
            written = file.read()
        expect(status == -ending, "%s: status %d" % (ending.name, status))
        expect(written == b"step 1\n", "%s: the file got %r" % (ending.name, written))


def check_inkey_loop(tool, program):
    # The reader of the output goes away while the terminal reads single
    # keys, as `linerun run inkey_loop.bas | head -c 100` does.
    reader, writer = os.pipe()
    terminal = Terminal()
    try:
        terminal.start(tool, program, stdout=writer)
        os.close(writer)
        terminal.wait_until(terminal.reads_single_keys, "single-key mode")
        got = os.read(reader, 100)
        os.close(reader)
        reader = None
        status = terminal.finish()
    finally:
        if reader is not None:
            os.close(reader)
        terminal.close()
    expect(got.startswith(b"waiting for a key\n"), "read %r" % got)
    expect(status == -signal.SIGPIPE, "status %d, expected the end of a closed pipe" % status)


CHECKS = {
    "print_then_wait": check_print_then_wait,
    "inkey_loop": check_inkey_loop,
    "locate_print": check_locate_print,
    "colors": check_colors,
    "inkey": check_keys,
    "inkey_vk": check_keys,
    "keystate": check_keys,
    "input_after_inkey": check_input_after_inkey,
    "error_after_inkey": check_error_after_inkey,
    "wait_for_key": check_wait_for_key,
    "redirected": check_redirected,
}


def main():
    tool, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    name = os.path.splitext(os.path.basename(program))[0]
    if name not in CHECKS:
        print("no checks for %s in %s" % (name, os.path.basename(__file__)))
        return 1
    try:
        CHECKS[name](tool, program)
    except Failure as failure:
        print("%s: %s" % (name, failure))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
