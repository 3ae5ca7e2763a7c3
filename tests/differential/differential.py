#!/usr/bin/env python3
"""Random programs, each run twice by the engine: normally and in reference
mode (LINERUN_REFERENCE=1, lines run from their text alone). Both runs must
write the same bytes to standard output and standard error and end with the
same status. Any difference is reported with the program that showed it.

The programs mix expressions over every value type, nested groups, built-in
function calls, counted, head-tested and end-tested loops, SUBs with
parameters called from lines and from expressions, SELECT blocks, variables
made (DIM, automatic declaration) and ERASEd inside loops, jumps out of
blocks, and AUTODIM switched off and on. They are meant to run for a while;
many stop on an error, which must then be the same error in both runs.

Usage:
  differential.py TOOL                 a fixed seed and a few dozen programs
                                       (what the test suite runs)
  differential.py TOOL --long          thousands of programs from a seed taken
                                       from the clock (printed, to repeat a run)
  differential.py TOOL --seed N --count N [--keep DIR]
      --seed N    the first program's seed (program k uses N + k)
      --count N   how many programs
      --keep DIR  also write every program to DIR (differing ones always go
                  to the current directory as differential_SEED.bas)
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

NUMERIC_TYPES = ["INT", "FLOAT", "DOUBLE", "INT64", "UINT", "WORD"]
RUN_SECONDS = 20


class ProgramWriter:
    """Writes one random program from a seed."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.lines = []
        self.depth = 0
        self.serial = 0
        self.numeric = ["n0", "n1", "f0", "d0", "w0", "u0"]
        self.strings = ["s0", "s1"]
        self.subs = []
        self.in_sub = None

    def fresh(self, stem):
        self.serial += 1
        return f"{stem}{self.serial}"

    def emit(self, text):
        self.lines.append("  " * self.depth + text)

    def short_number(self):
        # Lines hold 255 characters; longer expressions are rarely wanted.
        for _ in range(10):
            text = self.number()
            if len(text) < 120:
                return text
        return self.number_literal()

    # Expressions -----------------------------------------------------------
    def number_literal(self):
        kind = self.rng.randrange(6)
        if kind == 0:
            return str(self.rng.randrange(-50, 50))
        if kind == 1:
            return f"{self.rng.uniform(-100, 100):.{self.rng.randrange(1, 4)}f}"
        if kind == 2:
            return f"0x{self.rng.randrange(0, 4096):X}"
        if kind == 3:
            return self.rng.choice(["0", "1", "2", "010", "0.1", "3000000000", "-0.5"])
        return str(self.rng.randrange(0, 10))

    def number(self, depth=0):
        r = self.rng
        choice = r.randrange(12 if depth < 3 else 4)
        if choice in (0, 1):
            return self.number_literal()
        if choice in (2, 3):
            name = r.choice(self.numeric)
            # A bare INT64 copied into a narrower variable is an error.
            return "(w0 + 0)" if name == "w0" else name
        if choice == 4:
            return f"a[{r.randrange(0, 4)}]"
        if choice == 5:
            fn = r.choice(["ABS", "INT", "SGN", "FLOOR", "CEIL"])
            return f"{fn}({self.number(depth + 1)})"
        if choice == 6:
            fn = r.choice(["SQR(ABS({}))", "LEN({})", "VAL(STR$({}))", "SIN({})", "EXP(SGN({}))"])
            inner = self.string(depth + 1) if fn.startswith("LEN") else self.number(depth + 1)
            return fn.format(inner)
        if choice == 7 and self.subs and self.in_sub is None and depth < 2:
            name, params = r.choice(self.subs)
            return f"{name}({', '.join(self.argument(p) for p in params)})"
        if choice == 8:
            return f"({self.number(depth + 1)})"
        op = r.choice(["+", "-", "*", "/", "%", "<", ">", "=", "&", "|", "^", "~"])
        left, right = self.number(depth + 1), self.number(depth + 1)
        if op == "^":
            right = str(r.randrange(0, 4))
        elif op in "/%" and r.random() < 0.95:
            # Mostly a divisor that cannot be 0, so that runs go on.
            right = f"(ABS({right}) + 1)"
        return f"{left} {op} {right}"

    def string(self, depth=0):
        r = self.rng
        choice = r.randrange(8 if depth < 3 else 3)
        if choice == 0:
            return '"' + "".join(r.choice("abcXYZ 12,") for _ in range(r.randrange(0, 6))) + '"'
        if choice in (1, 2):
            return r.choice(self.strings + ["t[1]"])
        if choice == 3:
            return f"UCASE$({self.string(depth + 1)})"
        if choice == 4:
            return f"LEFT$({self.string(depth + 1)}, {r.randrange(0, 5)})"
        if choice == 5:
            return f"MID$({self.string(depth + 1)}, {r.randrange(1, 4)}, {r.randrange(0, 4)})"
        if choice == 6:
            return f"STR$({self.number(depth + 1)})"
        return f"{self.string(depth + 1)} + {self.string(depth + 1)}"

    def argument(self, type_name):
        return self.string() if type_name == "STRING" else self.number()

    # Statements ------------------------------------------------------------
    def statement(self, budget):
        r = self.rng
        kind = r.randrange(16)
        if kind <= 2:
            self.emit(f"{r.choice(self.numeric)} = {self.short_number()}")
        elif kind == 3:
            self.emit(f"{r.choice(self.strings)} = {self.string()}")
        elif kind == 4:
            self.emit(f"a[{r.randrange(0, 4)}] = {self.short_number()}")
        elif kind <= 6:
            items = [self.short_number() if r.random() < 0.6 else self.string() for _ in range(r.randrange(1, 4))]
            self.emit("PRINT " + ", ".join(items))
        elif kind == 7:
            self.emit(f"IF {self.short_number()} THEN PRINT {self.string()} ELSE {r.choice(self.numeric)} = {self.short_number()}")
        elif kind == 8 and budget > 1:
            self.if_block(budget)
        elif kind == 9 and budget > 1:
            self.counted_loop(budget)
        elif kind == 10 and budget > 1:
            self.while_loop(budget)
        elif kind == 11 and budget > 1:
            self.select_block(budget)
        elif kind == 12:
            self.made_and_erased()
        elif kind == 13 and self.subs and self.in_sub is None:
            name, params = r.choice(self.subs)
            self.emit(f"{name} {', '.join(self.argument(p) for p in params)}".rstrip())
        elif kind == 14 and self.in_sub is None:
            switch = r.choice(["off", "on"])
            self.emit(f'AUTODIM "{switch}"')
            # With AUTODIM off a new name is an error: only now and then.
            fresh = switch == "on" or r.random() < 0.02
            self.emit(f"{self.fresh('auto') if fresh else r.choice(self.numeric)} = {self.short_number()}")
            self.emit('AUTODIM "on"')
        else:
            self.emit(f"{r.choice(self.numeric)} = {self.short_number()}")

    def guard(self):
        # Every jump back lands on a loop's head, whose next line is either
        # its body's first or the one after its end: a guard on both bounds
        # the run, even when frames left by jumps send loops astray.
        self.emit("guard = guard + 1")
        self.emit("IF guard > 3000 THEN END")

    def body(self, budget):
        self.depth += 1
        self.guard()
        for _ in range(self.rng.randrange(1, 4)):
            self.statement(budget - 1)
        self.depth -= 1

    def if_block(self, budget):
        self.emit(f"IF {self.number()} THEN")
        self.body(budget)
        if self.rng.random() < 0.5:
            self.emit("ELSE")
            self.body(budget)
        self.emit("END IF")

    def jump_out(self, label):
        # Only at the top level: labels belong to the main program.
        if label is not None and self.rng.random() < 0.3:
            self.depth += 1
            self.emit(f"IF {self.number()} THEN GOTO {label}")
            self.depth -= 1

    def counted_loop(self, budget):
        counter = self.fresh("i")
        label = self.fresh("out") if self.in_sub is None else None
        self.emit(f"FOR {counter} = 1 TO {self.rng.randrange(1, 4)}")
        self.body(budget)
        self.jump_out(label)
        self.emit(f"NEXT {counter}")
        self.guard()
        if label:
            self.emit(f"{label}:")

    def while_loop(self, budget):
        counter = self.fresh("c")
        label = self.fresh("out") if self.in_sub is None else None
        self.emit(f"{counter} = 0")
        repeat = self.rng.random() < 0.5
        self.emit("DO" if repeat else f"WHILE {counter} < {self.rng.randrange(1, 4)}")
        self.depth += 1
        self.emit(f"{counter} = {counter} + 1")
        self.depth -= 1
        self.body(budget)
        self.jump_out(label)
        self.emit(f"LOOP UNTIL {counter} >= {self.rng.randrange(1, 4)}" if repeat else "WEND")
        self.guard()
        if label:
            self.emit(f"{label}:")

    def select_block(self, budget):
        label = self.fresh("out") if self.in_sub is None else None
        self.emit(f"SELECT {self.number()}")
        for value in self.rng.sample(range(-2, 6), self.rng.randrange(1, 4)):
            self.emit(f"CASE {value}")
            self.body(budget)
            self.jump_out(label)
        if self.rng.random() < 0.5:
            self.emit("CASE ELSE")
            self.body(budget)
        self.emit("END SELECT")
        if label:
            self.emit(f"{label}:")

    def made_and_erased(self):
        name = self.fresh("v")
        type_name = self.rng.choice(NUMERIC_TYPES + ["STRING"])
        self.emit(f"DIM {name}: {type_name}")
        self.emit(f"{name} = {self.argument(type_name)}")
        self.emit(f"PRINT {name}")
        self.emit(f"ERASE {name}")

    # The whole program -----------------------------------------------------
    def write(self):
        r = self.rng
        for i in range(r.randrange(1, 4)):
            params = [r.choice(["INT", "DOUBLE", "STRING", "FLOAT"]) for _ in range(r.randrange(0, 4))]
            self.subs.append((f"sub{i}", params))
        for name, params in self.subs:
            listed = ", ".join(f"p{k}: {t}" for k, t in enumerate(params))
            self.emit(f"DECLARE {name}({listed})")
        self.emit("DIM n0, n1: INT")
        self.emit("DIM f0: FLOAT")
        self.emit("DIM d0: DOUBLE")
        self.emit("DIM w0: INT64")
        self.emit("DIM u0: UINT")
        self.emit("DIM s0, s1: STRING")
        self.emit("DIM a[4]: INT")
        self.emit("DIM guard: INT")
        self.emit("DIM t[3]: STRING")
        if r.random() < 0.5:
            self.emit(f"DECIMALS {r.randrange(0, 8)}")
        for _ in range(r.randrange(8, 30)):
            self.statement(4)
        self.emit('PRINT "end", n0, n1, f0, d0, w0, u0, s0, s1')
        self.emit("END")
        for name, params in self.subs:
            self.in_sub = name
            self.emit(f"SUB {name}")
            self.depth += 1
            saved = self.numeric
            self.numeric = saved + [f"p{k}" for k, t in enumerate(params) if t != "STRING"]
            self.strings += [f"p{k}" for k, t in enumerate(params) if t == "STRING"]
            if r.random() < 0.5:
                self.emit(f"DIM local: {r.choice(NUMERIC_TYPES)}")
                self.numeric = self.numeric + ["local"]
            for _ in range(r.randrange(1, 6)):
                self.statement(3)
            self.emit(f"RETURN {self.number()}")
            self.numeric = saved
            self.strings = ["s0", "s1"]
            self.depth -= 1
        return "\n".join(self.lines) + "\n"


def run(tool, program, reference):
    env = dict(os.environ)
    env.pop("LINERUN_REFERENCE", None)
    if reference:
        env["LINERUN_REFERENCE"] = "1"
    with tempfile.TemporaryDirectory() as work:
        try:
            done = subprocess.run([tool, "run", program], cwd=work, env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            return None
    return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--keep")
    options = parser.parse_args()
    if options.long:
        options.seed = int(time.time())
        options.count = max(options.count, 3000)
        print(f"seed {options.seed}, {options.count} programs")
    differing = 0
    errors = 0
    with tempfile.TemporaryDirectory() as scratch:
        for k in range(options.count):
            seed = options.seed + k
            text = ProgramWriter(seed).write()
            program = os.path.join(scratch, f"differential_{seed}.bas")
            with open(program, "w") as out:
                out.write(text)
            if options.keep:
                os.makedirs(options.keep, exist_ok=True)
                with open(os.path.join(options.keep, f"differential_{seed}.bas"), "w") as out:
                    out.write(text)
            normal = run(options.tool, program, False)
            reference = run(options.tool, program, True)
            if normal is None or reference is None:
                print(f"seed {seed}: a run took longer than {RUN_SECONDS} s")
                differing += 1
            elif normal != reference:
                print(f"seed {seed}: runs differ (status {normal[0]} / {reference[0]})")
                differing += 1
            else:
                errors += b"Error\n" in normal[2]
                continue
            with open(f"differential_{seed}.bas", "w") as out:
                out.write(text)
    print(f"{options.count} programs, {errors} stopped on an error, {differing} differing")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
