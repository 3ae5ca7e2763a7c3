#!/usr/bin/env python3
"""Runs msgbox_terminal.bas on a pseudo-terminal that is its controlling
terminal, answers the first box with a key that is no button and then with
n, and ends the input for the second box.

usage: msgbox_terminal.py LINERUN PROGRAM.bas
"""
import fcntl
import os
import select
import subprocess
import sys
import tempfile
import termios
import time

TIMEOUT = 10.0


def main():
    tool, program = sys.argv[1], os.path.abspath(sys.argv[2])
    master, slave = os.openpty()

    def own_terminal():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    process = subprocess.Popen([tool, "run", program], stdin=slave, stdout=slave, stderr=slave,
                               preexec_fn=own_terminal, cwd=tempfile.gettempdir())
    output = b""
    deadline = time.monotonic() + TIMEOUT

    def wait_for(prompt, times=1):
        nonlocal output
        while output.count(prompt) < times:
            if time.monotonic() > deadline:
                process.kill()
                raise SystemExit("timed out waiting for %r; output: %r" % (prompt, output))
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                output += os.read(master, 4096)

    wait_for(b"[Y]es / [N]o? ")
    os.write(master, b"x\n")
    wait_for(b"[Y]es / [N]o? ", 2)
    os.write(master, b" n \n")
    wait_for(b"[O]K / [C]ancel? ")
    os.write(master, b"\x04")  # end of input at the start of a line
    try:
        process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        raise SystemExit("still running; output: %r" % output)
    while select.select([master], [], [], 0.1)[0]:
        try:
            output += os.read(master, 4096)
        except OSError:
            break
    text = output.replace(b"\r\n", b"\n")
    failures = []
    if b"Question\nContinue?\n" not in text:
        failures.append("caption and text not shown")
    if b"yes/no:7 \n" not in text:
        failures.append("answering n must give 7 (No)")
    if b"ended:2 \n" not in text:
        failures.append("end of input must give the default button, 2 (Cancel)")
    if process.returncode != 0:
        failures.append("exit status %d" % process.returncode)
    if failures:
        print("; ".join(failures) + "\noutput: %r" % output)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
