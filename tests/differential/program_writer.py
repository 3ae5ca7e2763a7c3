"""One random program from a seed: declarations, a main program of random
statements and blocks, and SUBs called from lines and from expressions.

Every program is bounded in time: each loop body and each SUB starts by
counting one step in `guard` and ends the program past 3000 steps, and SUBs
call only SUBs of a higher rank (a recursive one calls itself with a depth
that shrinks to 0)."""
import contextlib
import random

from expression_writer import COMPARISONS, INDEX_VARIABLE, ExpressionWriter
from scope import CHARACTER, FRACTION, TEXT, WHOLE, WIDE, Array, Scope, Sub, copies_into

GLOBALS = [
    ("n0, n1", "INT"), (INDEX_VARIABLE, "INT"), ("kf", "FLOAT"), ("f0", "FLOAT"), ("d0", "DOUBLE"),
    ("w0", "INT64"), ("ul", "UINT64"), ("u0", "UINT"), ("wd", "WORD"), ("c0", "CHAR"), ("s0, s1", "STRING"),
]
ARRAYS = [
    Array("a1", "INT", (4,)), Array("g2", "DOUBLE", (3, 2)), Array("m3", "INT", (2, 2, 2)),
    Array("t", "STRING", (3,)), Array("r", "STRING", (8, 3)), Array("cs", "CHAR", (4,)),
]
# Counted, but never assigned by random statements.
BOOKKEEPING = ["guard", "hits", INDEX_VARIABLE]
PARAMETER_TYPES = ["INT", "DOUBLE", "STRING", "FLOAT", "INT64", "UINT", "WORD", "INT[]"]
RETURN_TYPES = ["INT", "FLOAT", "DOUBLE", "INT64", "STRING", "STRING", "CHAR", "WORD", "UINT", "POINTER", "none"]
# Global scalars a SUB may hide with a local of another type.
SHADOWABLE = ["n0", "n1", "f0", "d0", "s1", "u0", "a1", "t"]
STEP_LIMIT = 3000
# What INPUT reads, the same for both runs.
STANDARD_INPUT = b"42\nhello, world\n3.5\n-7\n"


class ProgramWriter:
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

    # Writing lines -----------------------------------------------------------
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

    # Statements --------------------------------------------------------------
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

    def assign_number(self, budget):
        name = self.target(WHOLE, FRACTION, WIDE, CHARACTER)
        if name is None:
            return self.print_values(budget)
        value = self.expr.short_number()
        if self.risky():
            value = self.expr.short_text()  # a text into a number: error 11
        self.emit(f"{self.let()}{name} = {self.copyable(value, name)}")

    def let(self):
        # LET makes the assignment a command line, decoded like any other.
        return "LET " if self.rng.random() < 0.2 else ""

    def copyable(self, value, target):
        """A variable's name alone is copied by its type, and some pairs are
        refused (error 11): mostly such a name is read through an operator."""
        source = self.scope.variables.get(value)
        target_type = self.scope.variables.get(target)
        if source in (None, "STRING") or target_type is None or copies_into(source, target_type) or self.risky(3):
            return value
        return f"({value} + 0)"

    def assign_text(self, budget):
        name = self.target(TEXT)
        if name is None:
            return self.print_values(budget)
        self.emit(f"{self.let()}{name} = {self.expr.short_text()}")

    def assign_character(self, budget):
        name = self.target(CHARACTER)
        if name is None:
            return self.assign_number(budget)
        r = self.rng
        value = r.choice([self.expr.text_literal(), str(r.randrange(33, 127)), r.choice(self.scope.texts() or ['"q"']),
                          self.expr.short_number()])
        self.emit(f"{name} = {value}")

    def assign_element(self, budget):
        array = self.rng.choice(self.scope.arrays) if self.scope.arrays else None
        if array is None:
            return self.assign_number(budget)
        if array.name == "r":
            self.emit(f"{self.let()}r[0, {self.expr.index(3)}] = {self.expr.short_text()}")
            return
        value = self.expr.short_text() if array.kind == TEXT else self.expr.short_number()
        self.emit(f"{self.let()}{self.expr.target_element(array)} = {value}")

    def assign_list(self, budget):
        # Values into consecutive elements, from the first or from an index;
        # running past the end is an error.
        r = self.rng
        arrays = self.scope.arrays_of(WHOLE, FRACTION)
        if not arrays:
            return self.assign_number(budget)
        array = r.choice(arrays)
        total = 1
        for size in array.dims:
            total *= size
        start = r.randrange(array.dims[0]) if len(array.dims) == 1 else 0
        count = r.randrange(1, total - start + 1) + (1 if self.risky(3) else 0)
        values = ", ".join(self.expr.number(2) for _ in range(count))
        target = f"{array.name}[{start}]" if start or r.random() < 0.5 and len(array.dims) == 1 else array.name
        self.emit(f"LET {target} = {values}")

    def assign_text_character(self, budget):
        # One index on a plain string picks one character.
        name = self.target(TEXT)
        if name is None:
            return self.assign_text(budget)
        self.emit(f"{name}[{self.rng.randrange(0, 4)}] = {self.expr.text_literal()}")

    def set_index(self, budget):
        r = self.rng
        value = r.choice(["0", "1", f"ABS({self.expr.short_number()}) % 2", f"1 - {INDEX_VARIABLE}"])
        self.emit(f"{INDEX_VARIABLE} = {value}")

    def print_values(self, budget):
        r = self.rng
        items = [self.print_item() for _ in range(r.randrange(1, 4))]
        trailing = "," if r.random() < 0.1 else ""
        comment = " ' a comment" if r.random() < 0.05 else ""
        self.emit("PRINT " + ", ".join(items) + trailing + comment)

    def print_item(self):
        r = self.rng
        choice = r.randrange(10)
        if choice <= 4:
            return self.expr.short_number()
        if choice <= 7:
            return self.expr.short_text()
        if choice == 8 and self.scope.arrays:
            return self.expr.element(r.choice(self.scope.arrays), top_level=True)
        return r.choice(list(self.scope.variables))

    def single_line_if(self, budget):
        condition = self.condition()
        then = self.simple_statement()
        line = f"IF {condition} THEN {then}"
        if self.rng.random() < 0.5:
            line += f" ELSE {self.simple_statement()}"
        self.emit(line)

    def condition(self):
        r = self.rng
        choice = r.randrange(5)
        if choice == 0:
            return self.expr.text_comparison(bare=True)
        if choice == 1:
            return f"{self.expr.number(1)} {r.choice(COMPARISONS)} {self.expr.number(1)}"
        return self.expr.short_number()

    def simple_statement(self, nested=False):
        """A statement that fits after THEN or ELSE: it runs as a line of its own."""
        r = self.rng
        choice = r.randrange(10)
        if choice == 3 and not nested:
            # The first ELSE of the line belongs to the outer IF.
            return f"IF {self.condition()} THEN {self.simple_statement(nested=True)}"
        if choice == 4:
            return r.choice([f"DECIMALS {r.randrange(0, 5)}", f'DEFNAME "lim", {self.expr.leaf_number()}',
                             f"{INDEX_VARIABLE} = 1 - {INDEX_VARIABLE}", "PRINT"])
        if choice == 0 and self.scope.sub is not None:
            return self.return_statement(self.scope.sub)
        if choice == 1:
            sub = self.callable_sub()
            if sub is not None:
                return self.call_line(sub)
        if choice == 2 and self.risky(3):
            return "END"
        saved = len(self.lines)
        self.rng.choice([self.assign_number, self.assign_text, self.print_values, self.assign_element])(1)
        statement = self.lines.pop().strip()
        del self.lines[saved:]
        # After THEN, LET and a trailing comma read otherwise than on a line of their own.
        return statement.removeprefix("LET ").rstrip(",")

    def if_block(self, budget):
        self.emit(f"IF {self.condition()} THEN")
        self.body(budget)
        if self.rng.random() < 0.5:
            self.emit("ELSE")
            self.body(budget)
        self.emit(self.spelling("END IF", "ENDIF"))

    def spelling(self, *spellings):
        """One of a keyword's spellings: all of them are the same command."""
        return self.rng.choice(spellings)

    def jump_out(self, label, selects=0):
        # A jump leaves every selection it is in: only one out of all of them
        # keeps the CASE and END SELECT lines after it from failing.
        if label is not None and self.selects == selects and self.rng.random() < 0.3:
            with self.indented():
                self.emit(f"IF {self.condition()} THEN GOTO {label}")

    def counted_loop(self, budget):
        r = self.rng
        counter = self.fresh("i")
        label = self.fresh("out")
        bound = self.fresh("b")
        start, stop, step = self.loop_range(bound)
        step_text = f" STEP {step}" if step is not None else ""
        self.emit(f"{bound} = {r.randrange(0, 4)}")
        if self.risky():
            counter = self.rng.choice(["f0", "kf", "s0"])  # a counter that is no INT: error 20
        self.emit(f"FOR {counter} = {start} TO {stop}{step_text}")
        self.loops += 1
        with self.names({counter: "INT", bound: "INT"}, frozen=[counter]):
            self.body(budget)
            with self.indented():
                if r.random() < 0.2:
                    self.emit(f"{bound} = {bound} + 1")  # the limit was read at the head
                if r.random() < 0.1:
                    self.emit(f"{counter} = {counter} + {r.choice(['1', '-1', bound])}")
            self.jump_out(label)
        self.loops -= 1
        self.emit(f"NEXT {counter}")
        self.guard()
        self.emit(f"{label}:")

    def loop_range(self, bound):
        r = self.rng
        choice = r.randrange(5)
        if choice == 0:
            return str(r.randrange(3, 5)), "1", r.choice(["-1", "-2"])
        if choice == 1:
            return "1", bound, None
        if choice == 2:
            return f"{INDEX_VARIABLE} + 1", f"{self.expr.leaf_number()} % 3", r.choice([None, "1", bound + " + 1"])
        if choice == 3 and self.risky(3):
            return "1", "3", "0"  # a step of 0: error 14
        if choice == 3:
            # Bounds read once, at the head: bump() counts how often.
            return "bump()", "bump() + 1", r.choice([None, "1"])
        return "1", str(r.randrange(1, 4)), r.choice([None, None, "1", "2"])

    def while_loop(self, budget):
        counter = self.fresh("c")
        label = self.fresh("out")
        self.emit(f"{counter} = 0")
        condition = f"{counter} < {self.rng.randrange(1, 4)}"
        if self.rng.random() < 0.2:
            # A text comparison joined in: the condition still reads as a number.
            condition += f" & {self.expr.text_comparison()}"
        self.emit(f"WHILE {condition}")
        self.loops += 1
        with self.indented():
            self.emit(f"{counter} = {counter} + 1")
        with self.names({counter: "INT"}, frozen=[counter]):
            self.body(budget)
            self.jump_out(label)
        self.loops -= 1
        self.emit(self.spelling("WEND", "WEND", "END WHILE", "ENDWHILE"))
        self.guard()
        self.emit(f"{label}:")

    def repeat_loop(self, budget):
        counter = self.fresh("c")
        label = self.fresh("out")
        self.emit(f"{counter} = 0")
        self.emit("DO")
        self.loops += 1
        with self.indented():
            self.emit(f"{counter} = {counter} + 1")
        with self.names({counter: "INT"}, frozen=[counter]):
            self.body(budget)
            self.jump_out(label)
        self.loops -= 1
        until = self.rng.choice([f"{counter} >= {self.rng.randrange(1, 4)}", f"{counter} > 1.5", f"({counter} >= 2) + 0.5",
                                 f"{counter} >= bump()"])
        # LOOP alone ends the loop after one round; UNTIL alone is LOOP UNTIL.
        self.emit(self.spelling(f"LOOP UNTIL {until}", f"LOOP UNTIL {until}", f"UNTIL {until}", "LOOP"))
        self.guard()
        self.emit(f"{label}:")

    def select_block(self, budget):
        r = self.rng
        label = self.fresh("out")
        texts = r.random() < 0.3
        if texts:
            selector = r.choice([self.expr.text_name(), self.expr.text_call(), self.expr.text_function()])
            cases = [self.expr.text_literal() for _ in range(r.randrange(1, 4))] + [f'"{s}"' for s in ("", "t1")]
        else:
            # bump() counts its calls: the selector runs again for every case tested.
            selector = r.choice(["bump()", "bump() + 1", self.expr.short_number(), self.expr.number_name()])
            cases = [str(v) for v in range(-1, 5)] + ["1 + 1", self.expr.number_name(), "bump()"]
        if texts:
            cases.append(f"LEFT$({self.expr.text_name()}, 1)")
        # Each case is the text after "selector=": "1, 2" holds for every
        # value (the comma starts a second result), "> 5" for none.
        cases += r.sample(["1, 2", "> 5", "(1)", "ZERO"], 1) if not texts else []
        if self.risky(3):
            cases.append(self.expr.text_literal() if not texts else "1")  # a text beside a number: error 1
        self.emit(f"SELECT {selector}")
        self.selects += 1
        chosen = r.sample(cases, min(len(cases), r.randrange(1, 4)))
        else_at = r.randrange(len(chosen) + 1) if r.random() < 0.5 else None
        for position, value in enumerate(chosen):
            if position == else_at:
                self.case_else(budget, label)
            self.emit(f"CASE {value}")
            if r.random() < 0.2:
                continue  # shares the next case's body
            self.body(budget)
            self.jump_out(label, selects=1)
        if else_at == len(chosen):
            self.case_else(budget, label)
        self.selects -= 1
        self.emit(self.spelling("END SELECT", "ENDSELECT"))
        self.emit(f"{label}:")

    def case_else(self, budget, label):
        self.emit(self.spelling("CASE ELSE", "CASEELSE"))
        self.body(budget)
        self.jump_out(label, selects=1)

    def made_and_erased(self, budget):
        name = self.fresh("v")
        type_name = self.rng.choice(["INT", "FLOAT", "DOUBLE", "INT64", "UINT", "WORD", "STRING", "CHAR"])
        self.emit(f"DIM {name}: {type_name}")
        if type_name == "STRING":
            value = self.expr.short_text()
        elif type_name == "CHAR" and self.rng.random() < 0.5:
            value = self.expr.text_literal()  # a CHAR takes a text's first character, not a text result
        else:
            value = self.expr.short_number()
        self.emit(f"{name} = {value}")
        with self.names({name: type_name}):
            self.emit(f"PRINT {name}, {self.expr.short_number() if type_name != 'STRING' else self.expr.short_text()}")
        self.emit(f"ERASE {name}")

    def retyped_in_loop(self, budget):
        """The same lines read a name that each round declares anew, with
        another type or shape: what a line keeps of a lookup must not
        outlive the variable it found."""
        r = self.rng
        counter = self.fresh("i")
        name = self.fresh("z")
        kinds = r.sample(["INT", "STRING", "DOUBLE", "CHAR", "INT64", "[3]: INT", "[2, 2]: STRING", "[4]: FLOAT"], 2)
        self.emit(f"FOR {counter} = 1 TO {r.randrange(2, 4)}")
        with self.indented():
            self.guard()
            self.emit(f"IF {counter} % 2 THEN")
            with self.indented():
                self.emit(self.declaration(name, kinds[0]))
            self.emit("ELSE")
            with self.indented():
                self.emit(self.declaration(name, kinds[1]))
            self.emit("END IF")
            uses = [f"PRINT {name}", f"PRINT {name} + {name}", f"PRINT LEN({name})", f"PRINT {name}[1]",
                    f"PRINT {name}, {counter}", f'IF {name} = {name} THEN PRINT "same"', f"{name} = {name}",
                    f"PRINT {name}[1] + {name}"]
            for use in r.sample(uses, r.randrange(2, 4)):
                self.emit(use)
            self.emit(f"ERASE {name}")
        self.emit(f"NEXT {counter}")

    def declaration(self, name, kind):
        return f"DIM {name}{kind}" if kind.startswith("[") else f"DIM {name}: {kind}"

    def callable_sub(self):
        subs = [s for s in self.scope.callable_subs() if s.name != "bump"]
        return self.rng.choice(subs) if subs else None

    def call_statement(self, budget):
        sub = self.callable_sub()
        if sub is None:
            return self.print_values(budget)
        r = self.rng
        if r.random() < 0.15:
            # CALL and GOSUB also take the SUB's name from a STRING's text.
            self.emit(f'lab$ = "{sub.name}"')
            self.emit(self.call_line(sub, f"{self.spelling('CALL', 'GOSUB')} $lab$"))
        elif r.random() < 0.1 and self.scope.sub is not None:
            self.hidden_sub(sub)
        else:
            self.emit(self.call_line(sub))

    def hidden_sub(self, sub):
        """Every other call of this SUB makes a local of the name of the SUB
        it calls next: the same call line then names a variable (error 1)."""
        self.emit(f"IF guard % 2 THEN DIM {sub.name}: INT")
        self.emit(self.call_line(sub))

    def call_line(self, sub, keyword=None):
        """A SUB called as a statement: by its name alone (the line is
        rewritten into a call), or with CALL."""
        r = self.rng
        arguments = [self.expr.argument(sub, k, t, 1) for k, (_, t) in enumerate(sub.params)]
        listed = ", ".join(arguments)
        if keyword is not None:
            return f"{keyword}, {listed}" if arguments else keyword
        # A line without a keyword that holds "=" is an assignment.
        form = r.randrange(3) if "=" not in listed or self.risky(3) else 2
        if form == 0:
            return f"{self.expr.spelled(sub.name)} {listed}".rstrip()
        if form == 1:
            return f"{sub.name}({listed})"
        return f"{self.spelling('CALL', 'GOSUB')} {sub.name}, {listed}" if arguments else f"CALL {sub.name}"

    def autodim(self, budget):
        if self.scope.sub is not None:
            return self.assign_number(budget)
        switch = self.rng.choice(["off", "on", "OFF"])
        self.emit(f'AUTODIM "{switch}"')
        # With AUTODIM off a new name is an error: only now and then.
        fresh = switch == "on" or self.risky(2)
        self.emit(f"{self.fresh('auto') if fresh else self.target(WHOLE, FRACTION)} = {self.expr.short_number()}")
        self.emit('AUTODIM "on"')

    def define_name(self, budget):
        # @LIM may change; @IDX stays 1, as indexes rely on it.
        self.emit(f'DEFNAME "lim", {self.expr.short_number()}')

    def decimals(self, budget):
        r = self.rng
        self.emit(f"DECIMALS {r.choice([0, 1, 2, 3, 5, 8, -1, 17, self.expr.leaf_number()])}")

    def overwrite(self, budget):
        name = self.target(TEXT)
        if name is None:
            return self.print_values(budget)
        r = self.rng
        self.emit(f"OVERWRITE {name}, {self.expr.count(1)}, {self.expr.count()}, {self.expr.short_text()}")

    def file_round_trip(self, budget):
        r = self.rng
        file_name = f'"data{r.randrange(2)}.txt"'
        self.emit(f'OPEN fh, {file_name}, "{r.choice(["a", "a", "w"])}"')
        self.emit(f"WRITE fh, {self.print_item()}, {self.print_item()}")
        self.emit("CLOSE fh")
        if r.random() < 0.5:
            target = self.target(TEXT, WHOLE, CHARACTER)
            if target is not None:
                self.emit(f'OPEN fh, {file_name}, "r"')
                self.emit(f"READ fh, {target}")
                self.emit("CLOSE fh")
                self.emit(f"PRINT {target}, @FILESTATUS")

    def constant(self, budget):
        """A constant of the prologue: readable everywhere, never stored into
        but now and then (error 23)."""
        names = self.scope.names_of(FRACTION)
        names = [name for name in names if name.startswith("q")]
        if not names:
            return self.assign_number(budget)
        name = self.rng.choice(names)
        if self.risky(3):
            self.emit(f"{name} = {self.expr.short_number()}")
        else:
            self.emit(f"PRINT {name}, {name} * 2")

    def near_limits(self, budget):
        r = self.rng
        choice = r.randrange(6)
        if choice == 0:
            self.emit(f"PRINT {self.expr.long_chain()}")
        elif choice == 1:
            self.emit(f"{self.target(FRACTION) or 'd0'} = {self.expr.many_results()}")
        elif choice == 2:
            self.emit(f"PRINT {self.expr.join_function()}")
        elif choice == 3:
            self.many_arguments()
        elif choice == 4:
            # Commas in a condition end it; past 25 arguments the rest of the line is dropped.
            count = r.choice([26, 27]) if self.risky(5) else r.choice([2, 24, 25])
            items = ", ".join(self.expr.leaf_number() for _ in range(count))
            self.emit(f"IF {items} THEN PRINT {self.expr.leaf_number()} ELSE PRINT {self.expr.leaf_number()}")
        else:
            self.emit(f"IF {self.expr.long_chain()} THEN PRINT {self.expr.leaf_number()}")

    def many_arguments(self):
        """A line of 24 to 27 arguments: a line holds 25, the rest is dropped."""
        r = self.rng
        items = ", ".join(self.expr.leaf_number() if r.random() < 0.7 else self.expr.text_name()
                          for _ in range(r.choice([24, 25, 26, 27])))
        self.emit(f"PRINT {items}")

    def scratch_after_call(self, budget):
        """A call's result read back by the scratch variable's name."""
        r = self.rng
        choice = r.randrange(4)
        if choice == 0:
            self.emit(f"PRINT {self.expr.text_function()}, SYSTEM_STRING0")
        elif choice == 1:
            self.emit(f"{self.target(WHOLE, FRACTION) or 'n0'} = {self.expr.text_measure()} + SYSTEM_INT0")
        elif choice == 2:
            self.emit(f"PRINT {self.expr.number_call()}, SYSTEM_INT0, SYSTEM_DOUBLE0, SYSTEM_STRING0")
        else:
            self.emit(f"s1 = {self.expr.text_call()} + SYSTEM_STRING0" if "s1" in self.scope.texts()
                      else f"PRINT {self.expr.text_call()} + SYSTEM_STRING0")

    def pointer(self, budget):
        r = self.rng
        if self.scope.sub is not None:
            return self.print_values(budget)
        target = r.choice(["n0", "n1", "f0", "d0", "u0"])
        self.emit(f"pp = {target}")
        self.emit(r.choice([f"PRINT #pp + 1, #pp", f"#pp = {self.expr.short_number()}", f"n1 = #pp * 2"]))

    def member(self, budget):
        r = self.rng
        member = r.choice(["pt.x", "pt.y", f"pts[{self.expr.index(3)}].x", f"pts[{INDEX_VARIABLE}].y"])
        if r.random() < 0.5:
            self.emit(f"{member} = {self.expr.short_number()}")
        else:
            self.emit(f"PRINT {member} + {self.expr.number(2)}, {member}")

    def skip_forward(self, budget):
        """A jump over a few statements; the label may also be named by a
        STRING variable's text."""
        if self.selects:
            return self.single_line_if(budget)
        r = self.rng
        label = self.fresh("skip")
        if r.random() < 0.3:
            self.emit(f'lab$ = "{label}"')
            self.emit(f"IF {self.condition()} THEN GOTO $lab$")
        else:
            self.emit(f"IF {self.condition()} THEN {r.choice(['GOTO', 'JUMP'])} {label}")
        for _ in range(r.randrange(1, 3)):
            self.statement(budget - 1)
        self.emit(f"{label}:" if r.random() < 0.7 else f"LABEL {label}")

    def input_line(self, budget):
        target = self.target(TEXT, WHOLE, FRACTION)
        if target is None or self.loops:
            return self.print_values(budget)
        self.emit(f'INPUT "? ", {target}' if self.rng.random() < 0.5 else f"INPUT {target}")

    # SUBs --------------------------------------------------------------------
    def return_statement(self, sub):
        r = self.rng
        if sub.returns == "none":
            return "RETURN"
        if sub.returns == "STRING":
            value = self.expr.short_text()
        elif sub.returns == "CHAR":
            value = r.choice(self.scope.names_of(CHARACTER) or ["c0"])
        elif sub.returns == "POINTER":
            value = "pp"
        else:
            same = [n for n, t in self.scope.variables.items() if t == sub.returns]
            choice = r.randrange(3)
            if choice == 0 and same:
                value = r.choice(same)  # the variable's own type
            elif choice == 1:
                value = self.expr.number_literal()
            else:
                value = self.expr.short_number()
        if self.risky(2):
            value = self.expr.short_text() if sub.returns != "STRING" else self.expr.short_number()
        return f"RETURN {value}"

    def make_subs(self):
        r = self.rng
        subs = []
        for rank in range(r.randrange(1, 5)):
            # A parameter may take a global's name: it hides the global in the SUB.
            params = [(r.choice(["n1", "s1", "f0"]) if r.random() < 0.1 else f"p{k}", r.choice(PARAMETER_TYPES))
                      for k in range(r.randrange(0, 4))]
            params = list(dict(params).items())
            subs.append(Sub(f"sub{rank}", params, r.choice(RETURN_TYPES), rank))
        if r.random() < 0.6:
            returns = r.choice(["INT", "DOUBLE", "STRING"])
            params = [("depth", "INT")] + [(f"p{k}", r.choice(PARAMETER_TYPES)) for k in range(r.randrange(0, 2))]
            subs.append(Sub("rec", params, returns, len(subs), recursive=True))
        subs.append(Sub("bump", [], "INT", 100))
        return subs

    def declare(self, sub):
        listed = ", ".join(f"{name}[]: {t[:-2]}" if t.endswith("[]") else f"{name}: {t}" for name, t in sub.params)
        self.emit(f"DECLARE {sub.name}({listed})")

    def sub_scope(self, sub, main):
        variables, arrays, frozen = {}, list(main.arrays), ["depth"] if sub.recursive else []
        for name, type_name in sub.params:
            if type_name.endswith("[]"):
                arrays.append(Array(name, type_name[:-2], (2,)))
            else:
                variables[name] = type_name
        scope = main.child(sub, variables, frozen)
        scope.arrays = arrays
        return scope

    def write_sub(self, sub, main):
        r = self.rng
        self.scope = self.sub_scope(sub, main)
        self.emit(f"SUB {sub.name}")
        with self.indented():
            self.guard()
            if sub.name == "bump":
                self.emit("hits = hits + 1")
                self.emit('PRINT "bump ", hits')
                self.emit("RETURN hits % 4")
                return
            if r.random() < 0.4:
                self.shadow()
            if r.random() < 0.5:
                type_name = r.choice(["INT", "FLOAT", "DOUBLE", "STRING", "CHAR", "INT64"])
                self.emit(f"DIM local: {type_name}")
                self.scope.variables["local"] = type_name
            if sub.recursive:
                self.emit(f"IF depth <= 0 THEN {self.return_statement(sub)}")
            for _ in range(r.randrange(1, 6)):
                self.statement(3)
            if r.random() < 0.15:
                self.parameter_declared_again(sub)
            if r.random() < 0.3:
                self.emit(f"IF {self.condition()} THEN {self.return_statement(sub)}")
            self.emit(self.recursive_return(sub) if sub.recursive else self.return_statement(sub))

    def parameter_declared_again(self, sub):
        """A parameter released inside its SUB and the name declared again."""
        r = self.rng
        names = [name for name, t in sub.params if not t.endswith("[]") and name != "depth"]
        if not names:
            return
        name = r.choice(names)
        type_name = r.choice(["STRING", "INT", "DOUBLE"])
        self.emit(f"ERASE {name}")
        self.emit(f"DIM {name}: {type_name}")
        self.scope.variables[name] = type_name
        self.emit(f"PRINT {name}, {self.expr.short_text() if type_name == 'STRING' else self.expr.short_number()}")

    def shadow(self):
        """A local that hides a global of the same name, with another type."""
        r = self.rng
        name = r.choice(SHADOWABLE)
        type_name = r.choice(["STRING", "INT", "DOUBLE", "CHAR"])
        if self.scope.variables.get(name) == type_name:
            type_name = "FLOAT"
        self.emit(f"DIM {name}: {type_name}")
        self.scope.arrays = [a for a in self.scope.arrays if a.name != name]
        self.scope.variables[name] = type_name

    def recursive_return(self, sub):
        arguments = ["depth - 1"] + [self.expr.argument(sub, k + 1, t, 2) for k, (_, t) in enumerate(sub.params[1:])]
        call = f"{sub.name}({', '.join(arguments)})"
        if sub.returns == "STRING":
            return f"RETURN STR$(depth) + {call}"
        return f"RETURN depth {self.rng.choice(['+', '*', '-'])} {call}"

    # The whole program ---------------------------------------------------------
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
        return "\n".join(self.lines) + "\n"
