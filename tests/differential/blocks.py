"""The blocks of a generated program: IF, the three loops and SELECT, with
their jumps out, and the blocks that declare a name again between runs of
the same lines."""
from scope import GONE, INDEX_VARIABLE


class Blocks:
    """Part of ProgramWriter: each block's body is a few random statements
    after a step of the guard that bounds the run."""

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

    def counted_body(self, counter, label, budget):
        # A loop's body: its round counted first, so that it always ends,
        # and a jump out of it now and then.
        self.loops += 1
        with self.indented():
            self.emit(f"{counter} = {counter} + 1")
        with self.names({counter: "INT"}, frozen=[counter]):
            self.body(budget)
            self.jump_out(label)
        self.loops -= 1

    def while_loop(self, budget):
        counter = self.fresh("c")
        label = self.fresh("out")
        self.emit(f"{counter} = 0")
        condition = f"{counter} < {self.rng.randrange(1, 4)}"
        if self.rng.random() < 0.2:
            # A text comparison joined in: the condition still reads as a number.
            condition += f" & {self.expr.text_comparison()}"
        self.emit(f"WHILE {condition}")
        self.counted_body(counter, label, budget)
        self.emit(self.spelling("WEND", "WEND", "END WHILE", "ENDWHILE"))
        self.guard()
        self.emit(f"{label}:")

    def repeat_loop(self, budget):
        counter = self.fresh("c")
        label = self.fresh("out")
        self.emit(f"{counter} = 0")
        self.emit("DO")
        self.counted_body(counter, label, budget)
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

    def erased_by_call(self, budget):
        """A global that a SUB called from a line erases, declared again
        afterwards with another type: the same lines then find another
        record. Naming it on the calling line before the call holds it
        (ERASE fails, error 21); after the call it is gone (error 10)."""
        if self.scope.sub is not None:
            return self.print_values(budget)
        r = self.rng
        first, second = r.sample(["INT", "STRING", "DOUBLE", "[3]: INT", "CHAR"], 2)
        self.emit(self.declaration(GONE, first))
        self.emit(f"{GONE} = {self.expr.text_literal() if first in ('STRING', 'CHAR') else self.expr.leaf_number()}")
        self.emit(f"PRINT {GONE}, LEN({GONE})")
        calls = ["PRINT drop()", "n1 = drop()", "IF drop() THEN PRINT 1", "CALL drop"]
        if self.risky(3):
            calls += [f"PRINT {GONE}, drop()", f"PRINT drop(), {GONE}", f"PRINT {GONE} + drop()"]
        self.emit(r.choice(calls))
        self.emit(self.declaration(GONE, second))
        self.emit(f"PRINT {GONE}, LEN({GONE})")
        self.emit(f"ERASE {GONE}")

    def declaration(self, name, kind):
        return f"DIM {name}{kind}" if kind.startswith("[") else f"DIM {name}: {kind}"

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
