#!/usr/bin/env python3
"""Random programs, each run twice by the engine: normally and in reference
mode (LINERUN_REFERENCE=1, lines run from their text alone). Both runs must
write the same bytes: standard output, standard error (the error report, the
explanation with its failing name, and for some programs the trace of every
line run), the files left in the working directory, and the exit status.
Any difference, and any run that crashes the engine, is reported with the
program that showed it.

The programs (program_writer.py with statements.py, blocks.py and subs.py,
expression_writer.py, over the names of scope.py) reach what the kept
line forms do: numbers and texts of every type, CHAR, elements of one to
three dimensions with index expressions and index variables, built-in
functions and SUBs called inside expressions with names passed bare and
negated, RETURN values of every type, recursion, single-line IF with jumps
and returns, groups nested and empty, @names and constant references,
expressions near the evaluator's limits, scratch results read by name,
locals that hide globals, names declared again with another type, loops
with changed bounds, SELECT with selectors that count their calls, files.
Many stop on an error, which must then be the same error in both runs.

Usage:
  differential.py TOOL                 300 programs from seed 1 (the test suite
                                       runs 4000: tests/CMakeLists.txt)
  differential.py TOOL --long          20000 programs from a seed taken from
                                       the clock (printed, to repeat a run)
  differential.py TOOL --seed N --count N [--keep DIR] [--jobs N] [--stats]
      --seed N    the first program's seed (program k uses N + k)
      --count N   how many programs
      --keep DIR  also write every program to DIR (differing ones always go
                  to the current directory as differential_SEED.bas)
      --jobs N    programs run at once (default: one per processor)
      --stats     how many programs stopped on each error code
"""
import argparse
import collections
import concurrent.futures
import functools
import os
import subprocess
import sys
import tempfile
import time

from program_writer import STANDARD_INPUT, ProgramWriter

RUN_SECONDS = 20
# One program in this many also traces every line it runs.
TRACED_EVERY = 8


def run(tool, program, reference, traced):
    """Status, standard output, standard error and the files written, or
    None when the run took too long."""
    env = {key: value for key, value in os.environ.items() if not key.startswith("LINERUN_")}
    env["LINERUN_EXPLAIN"] = "1"
    if traced:
        env["LINERUN_TRACE"] = "1"
    if reference:
        env["LINERUN_REFERENCE"] = "1"
    with tempfile.TemporaryDirectory() as work:
        try:
            done = subprocess.run([tool, "run", program], cwd=work, env=env, input=STANDARD_INPUT,
                                  capture_output=True, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            return None
        files = {}
        for name in sorted(os.listdir(work)):
            with open(os.path.join(work, name), "rb") as written:
                files[name] = written.read()
    return done.returncode, done.stdout, done.stderr, files


def crashed(result):
    """No program may crash the engine: a signal ends no run, and a
    sanitizer build reports nothing."""
    status, _, stderr, _ = result
    return status < 0 or b"Sanitizer" in stderr or b"runtime error:" in stderr


def error_code(stderr):
    """The code that ends the error report, or None for a run without one."""
    lines = stderr.split(b"\n")
    if b"Error" not in lines:
        return None
    report = lines[lines.index(b"Error"):]
    return report[4].decode() if len(report) > 4 else "?"


def check(tool, scratch, seed, keep):
    """Writes and runs one program; a verdict line when it differs, and the
    error code it stopped on."""
    text = ProgramWriter(seed).write()
    program = os.path.join(scratch, f"differential_{seed}.bas")
    with open(program, "w") as out:
        out.write(text)
    if keep:
        with open(os.path.join(keep, f"differential_{seed}.bas"), "w") as out:
            out.write(text)
    traced = seed % TRACED_EVERY == 0
    normal = run(tool, program, False, traced)
    reference = run(tool, program, True, traced)
    if normal is None or reference is None:
        verdict = f"seed {seed}: a run took longer than {RUN_SECONDS} s"
    elif crashed(normal) or crashed(reference):
        verdict = f"seed {seed}: the engine crashed (status {normal[0]} / {reference[0]})"
    elif normal != reference:
        parts = ["status", "output", "error output", "files"]
        differing = ", ".join(part for part, a, b in zip(parts, normal, reference) if a != b)
        verdict = f"seed {seed}: runs differ ({differing})"
    else:
        return None, error_code(normal[2])
    with open(f"differential_{seed}.bas", "w") as out:
        out.write(text)
    return verdict, None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--keep")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--stats", action="store_true")
    options = parser.parse_args()
    tool = os.path.abspath(options.tool)
    if options.long:
        options.seed = int(time.time())
        options.count = max(options.count, 20000)
        print(f"seed {options.seed}, {options.count} programs", flush=True)
    if options.keep:
        os.makedirs(options.keep, exist_ok=True)
    seeds = range(options.seed, options.seed + options.count)
    codes = collections.Counter()
    differing = 0
    with tempfile.TemporaryDirectory() as scratch:
        # Processes, not threads: writing the programs takes as long as running them.
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, options.jobs)) as pool:
            work = functools.partial(check, tool, scratch, keep=options.keep)
            for verdict, code in pool.map(work, seeds, chunksize=8):
                if verdict is not None:
                    print(verdict, flush=True)
                    differing += 1
                elif code is not None:
                    codes[code] += 1
    stopped = sum(codes.values())
    print(f"{options.count} programs, {stopped} stopped on an error, {differing} differing or crashed")
    if options.stats:
        for code, count in sorted(codes.items(), key=lambda item: -item[1]):
            print(f"  error {code}: {count}")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
