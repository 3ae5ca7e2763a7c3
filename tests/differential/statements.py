"""The statements of a generated program that stand on one line: assignments
of every kind, PRINT, single-line IF, SUB calls, settings, files, pointers
and members, and lines near the decoder's and the evaluator's limits."""
from expression_writer import COMPARISONS
from scope import CHARACTER, FRACTION, INDEX_VARIABLE, TEXT, WHOLE, WIDE, copies_into


class Statements:
    """Part of ProgramWriter: each method writes one statement through
    self.emit, from the names of self.scope."""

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

    def input_line(self, budget):
        target = self.target(TEXT, WHOLE, FRACTION)
        if target is None or self.loops:
            return self.print_values(budget)
        self.emit(f'INPUT "? ", {target}' if self.rng.random() < 0.5 else f"INPUT {target}")
