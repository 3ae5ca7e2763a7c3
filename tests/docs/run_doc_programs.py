#!/usr/bin/env python3
"""Runs every program shown in one Markdown page through `linerun run`.

A fenced block whose info string starts with `basic` is a program. It may
carry `error=N`: the run must stop with error code N (the report's last
line); otherwise it must report nothing on standard error. Right after it
(blank lines apart) may come a block marked `input`, fed to the program as
standard input, and a block marked `output`, which standard output must
equal (blanks at line ends are not compared: a reader cannot see them). Blocks with any other marker are not run. Each program runs in a
fresh scratch directory, so programs that write files leave nothing behind.

usage: run_doc_programs.py LINERUN PAGE.md
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

FENCE = re.compile(r"^```(.*)$")


def read_blocks(lines):
    """Yields (first line number, info words, body) of every fenced block,
    and None for each non-blank line outside blocks (it separates blocks)."""
    i = 0
    while i < len(lines):
        match = FENCE.match(lines[i])
        if not match:
            if lines[i].strip():
                yield None
            i += 1
            continue
        start = i + 1
        i += 1
        body = []
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        if i == len(lines):
            raise SystemExit(f"line {start}: fenced block without its end")
        i += 1
        yield start, match.group(1).split(), "".join(line + "\n" for line in body)


def programs(lines):
    """Each program with the input and output blocks that follow it."""
    found = []
    for block in read_blocks(lines):
        if block is None:
            if found:
                found[-1]["closed"] = True
            continue
        start, info, body = block
        kind = info[0] if info else ""
        if kind == "basic":
            options = dict(word.split("=", 1) for word in info[1:] if "=" in word)
            found.append({"line": start, "source": body, "error": options.get("error"),
                          "input": "", "output": None, "closed": False})
        elif kind in ("input", "output") and found and not found[-1]["closed"]:
            found[-1][kind] = body
        elif found:
            found[-1]["closed"] = True
    return found


def visible(text):
    return [line.rstrip(" ") for line in text.split("\n")]


def run(tool, program):
    """Returns a list of failure messages for one program."""
    with tempfile.TemporaryDirectory() as work:
        source = Path(work) / "example.bas"
        source.write_text(program["source"])
        try:
            result = subprocess.run([tool, "run", str(source)], cwd=work, input=program["input"],
                                    capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            return ["did not end within 20 seconds"]
    problems = []
    if result.returncode != 0:
        problems.append(f"exit status {result.returncode}")
    report = result.stderr.split()
    if program["error"] is None and result.stderr:
        problems.append("stopped with an error:\n" + result.stderr)
    elif program["error"] is not None and (not report or report[-1] != program["error"]):
        problems.append(f"expected error {program['error']}, standard error was:\n{result.stderr}")
    if program["output"] is not None and visible(result.stdout) != visible(program["output"]):
        problems.append(f"printed:\n{result.stdout}\ninstead of:\n{program['output']}")
    return problems


def main():
    tool, page = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2])
    failed = 0
    found = programs(page.read_text().splitlines())
    for program in found:
        for problem in run(tool, program):
            print(f"{page.name}:{program['line']}: {problem}")
            failed = 1
    print(f"{page.name}: {len(found)} programs")
    return failed


if __name__ == "__main__":
    sys.exit(main())
