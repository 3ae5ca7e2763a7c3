"""One random program from a seed: declarations, a main program of random
statements and blocks, and SUBs called from lines and from expressions.

Every program is bounded in time: each loop body and each SUB starts by
counting one step in `guard` and ends the program past 3000 steps, and SUBs
call only SUBs of a higher rank (a recursive one calls itself with a depth
that shrinks to 0)."""
import contextlib
import random

from blocks import Blocks
from expression_writer import ExpressionWriter
from scope import ARRAYS, BOOKKEEPING, GLOBALS, Scope
from statements import Statements
from subs import Subs

STEP_LIMIT = 3000
# What INPUT reads, the same for both runs.
STANDARD_INPUT = b"42\nhello, world\n3.5\n-7\n"


class ProgramWriter(Statements, Blocks, Subs):
    def __init__(self, seed):
        self.rng = random.Random(seed)
        # How often a construct that may stop the run is written: some
        # programs run long, others stop early on an error.
        self.risk = self.rng.choice([0.0, 0.004, 0.012, 0.03])
        self.lines = []
        self.depth = 0
        self.selects = 0
        self.serial = 0
        self.loops = 0
        self.scope = None
        self.expr = ExpressionWriter(self.rng, self)

    def fresh(self, stem):
        self.serial += 1
        return f"{stem}{self.serial}"

    def emit(self, text):
        self.lines.append("  " * self.depth + text)

    @contextlib.contextmanager
    def indented(self):
        self.depth += 1
        try:
            yield
        finally:
            self.depth -= 1

    @contextlib.contextmanager
    def names(self, variables, frozen=()):
        """Extra names readable inside a block (a loop's counter, ...)."""
        saved = self.scope
        self.scope = Scope({**saved.variables, **variables}, saved.arrays, saved.subs, saved.sub,
                           saved.frozen | set(frozen))
        try:
            yield
        finally:
            self.scope = saved

    def guard(self):
        # Every jump back lands on a loop's head, whose next line is either
        # its body's first or the one after its end: a guard on both bounds
        # the run, even when frames left by jumps send loops astray.
        self.emit("guard = guard + 1")
        self.emit(f"IF guard > {STEP_LIMIT} THEN END")

    def risky(self, factor=1.0):
        return self.expr.risky(factor)

    def statement(self, budget):
        table = [
            (8, self.assign_number), (3, self.assign_text), (1, self.assign_character),
            (3, self.assign_element), (1, self.assign_list), (1, self.assign_text_character),
            (1, self.set_index), (6, self.print_values), (4, self.single_line_if),
            (2, self.if_block), (2, self.counted_loop), (1, self.while_loop), (1, self.repeat_loop),
            (2, self.select_block), (1, self.made_and_erased), (1, self.retyped_in_loop),
            (2, self.call_statement), (0.5, self.autodim), (0.3, self.define_name),
            (0.3, self.decimals), (0.5, self.overwrite), (0.5, self.file_round_trip),
            (0.3, self.constant), (1, self.near_limits), (1, self.scratch_after_call),
            (0.5, self.pointer), (0.5, self.member), (1, self.skip_forward), (0.2, self.input_line),
            (0.5, self.erased_by_call),
        ]
        blocks = (self.if_block, self.counted_loop, self.while_loop, self.repeat_loop, self.select_block,
                  self.retyped_in_loop, self.skip_forward)
        rows = [row for row in table if budget > 1 or row[1] not in blocks]
        writer = self.rng.choices(rows, [row[0] for row in rows])[0][1]
        writer(budget)

    def body(self, budget, count=None):
        with self.indented():
            self.guard()
            for _ in range(count if count is not None else self.rng.randrange(1, 4)):
                self.statement(budget - 1)

    def target(self, *kinds):
        names = self.scope.targets_of(*kinds)
        names = [name for name in names if name not in BOOKKEEPING]
        return self.rng.choice(names) if names else None

    def write(self):
        r = self.rng
        subs = self.make_subs()
        variables = {}
        for names, type_name in GLOBALS:
            for name in names.split(", "):
                variables[name] = type_name
        main = Scope(variables, ARRAYS, subs)
        self.scope = main
        for sub in subs:
            self.declare(sub)
        self.emit("DECLARE drop()")
        self.emit("TYPE PT")
        self.emit("  DIM x, y: INT")
        self.emit("END TYPE")
        for names, type_name in GLOBALS:
            self.emit(f"DIM {names}: {type_name}")
        self.emit("DIM a1[4]: INT")
        self.emit("DIM g2[3, 2]: DOUBLE")
        self.emit("DIM m3[2, 2, 2]: INT")
        self.emit("DIM t[3]: STRING")
        self.emit("DIM r[8, 3]: ISTRING")
        self.emit("DIM cs[4]: CHAR")
        self.emit("DIM guard, hits: INT")
        self.emit("DIM lab$: STRING")
        self.emit("DIM fh: FILE")
        self.emit("DIM pp: POINTER")
        self.emit("DIM pt: PT")
        self.emit("DIM pts[3]: PT")
        self.emit('DEFNAME "lim", 7')
        self.emit('DEFNAME "idx", 1')
        self.emit('DEFNAME "neg", -1')
        for k in range(r.randrange(0, 3)):
            self.emit(f"CONST q{k} = {self.expr.number_literal()}, q{k}b = 2.5")
            main.variables[f"q{k}"] = "FLOAT"
            main.variables[f"q{k}b"] = "FLOAT"
            main.frozen |= {f"q{k}", f"q{k}b"}
        self.emit('s0 = "start"')
        self.emit('t[1] = "t1"')
        self.emit('c0 = "A"')
        self.emit("pp = n0")
        if r.random() < 0.5:
            self.emit(f"DECIMALS {r.randrange(0, 8)}")
        for _ in range(r.randrange(8, 30)):
            self.statement(4)
        self.emit('PRINT "end ", n0, n1, f0, d0, w0, u0, wd, c0, s0, s1, a1[1], g2[2, 1], t[2], hits')
        self.emit("END")
        for sub in subs:
            self.write_sub(sub, main)
        self.write_drop()
        return "\n".join(self.lines) + "\n"
