"""Random expressions over a scope: numbers and texts, names, elements,
built-in and SUB calls, groups, and now and then something that stops the
program with an error (which must then be the same error in both runs)."""
import string

from scope import CHARACTER, FRACTION, INDEX_VARIABLE, TEXT, WHOLE, passes_by_value

COMPARISONS = ["=", "==", "<>", "~", "<", ">", "<=", ">=", "=<"]
NUMERIC_OPERATORS = ["+", "-", "*", "/", "%", "^", "||", "&", "|"] + COMPARISONS
CONSTANTS = ["@TRUE", "@FALSE", "@MB_YESNO", "@true", "{const 5}", "{const 12}", "{const 0}"]
NAMED_VALUES = ["@LIM", "@lim", "@Idx", "@NEG"]   # defined by every program's DEFNAME lines
NUMBER_SCRATCH = ["SYSTEM_INT0", "SYSTEM_FLOAT0", "SYSTEM_DOUBLE0", "(SYSTEM_INT64 + 0)"]
TEXT_CHARACTERS = "abcXYZ 12,.()[]+-=<>:#@$';{}\\" + "\u00e9"
NUMBER_FUNCTIONS = [
    "ABS({n})", "INT({n})", "SGN({n})", "FLOOR({n})", "CEIL({n})", "SQR(ABS({n}))", "SIN({n})",
    "COS({n})", "EXP(SGN({n}))", "NOT({n})", "ATAN({n})", "LOG(ABS({n}) + 1)", "RND(0 * ({n}))",
]
TEXT_MEASURES = [
    "LEN({t})", "ASC({t})", "INSTR({t}, {lit})", "INSTR({at}, {t}, {t})", "VAL(STR$({n}))", "VAL({t})",
    'VAL(" -12.5e1x")', "LEN({v})", "LEN({t} + {t})",
]
TEXT_FUNCTIONS = [
    "UCASE$({t})", "LCASE$({t})", "LEFT$({t}, {c})", "RIGHT$({t}, {c})", "MID$({t}, {p})",
    "MID$({t}, {p}, {c})", "CHR$({code})", "STR$({n})", "HEX$({n})", "STRING$({c}, {fill})",
    "SPACE$({c}) + {t}", "LTRIM$(SPACE$(2) + {t})", "RTRIM$({t} + SPACE$(1))", "LTRIM$({t})",
    'FORMAT$("##.#", {n})', 'FORMAT$("0###", {n})', 'FORMAT$("& #", {t}, {n})', 'FORMAT$("-##|", {n})',
]
# Lines hold 255 characters and an argument as many; longer ones are rarely wanted.
LONGEST = 150


class ExpressionWriter:
    def __init__(self, rng, program):
        self.rng = rng
        self.program = program

    @property
    def scope(self):
        return self.program.scope

    def risky(self, factor=1.0):
        """True now and then: the place for a construct that may stop the run."""
        return self.rng.random() < self.program.risk * factor

    def pick(self, table, depth):
        """One writer from (weight, leaf?, function) rows; past depth 2 leaves only."""
        rows = [row for row in table if row[1] or depth < 3]
        weights = [row[0] for row in rows]
        return self.rng.choices(rows, weights)[0][2]

    def short(self, writer):
        for _ in range(8):
            text = writer()
            if len(text) <= LONGEST:
                return text
        return writer(3)

    def short_number(self):
        return self.short(self.number)

    def short_text(self):
        return self.short(self.text)

    # Numbers ---------------------------------------------------------------
    def number(self, depth=0):
        table = [
            (4, True, self.number_literal),
            (6, True, self.number_name),
            (1, True, self.negated_name),
            (3, True, self.number_element),
            (1, True, self.constant),
            (1, True, self.named_value),
            (1, True, self.number_scratch),
            (0.5, True, self.other_cell),
            (1, True, self.reached_number),
            (3, False, self.number_function),
            (2, False, self.text_measure),
            (2, False, self.number_call),
            (2, False, self.group),
            (6, False, self.chain),
            (2, False, self.text_comparison),
            (1, False, self.mixed_kinds),
        ]
        return self.pick(table, depth)(depth + 1)

    def number_literal(self, depth=0):
        r = self.rng
        kind = r.randrange(7)
        if kind == 0:
            return str(r.randrange(-50, 50))
        if kind == 1:
            return f"{r.uniform(-100, 100):.{r.randrange(1, 4)}f}"
        if kind == 2:
            return r.choice(["0x", "&H"]) + f"{r.randrange(0, 4096):X}"
        if kind == 3:
            if self.risky():
                return "1e3"  # 1, then a name e3: error 10 beside an operator
            if self.risky():
                return "3000000000"  # an INT64 literal, refused by narrower parameters
            return r.choice(["0", "1", "2", "010", "0.1", ".5", "1.", "1.5e2", "1.0e3", "-0.5", "ZERO", "2.5E-1"])
        return str(r.randrange(0, 10))

    def spelled(self, name):
        """Names are matched in any case: now and then one in another case."""
        if self.rng.random() < 0.1:
            return "".join(c.upper() if self.rng.random() < 0.5 else c.lower() for c in name)
        return name

    def number_name(self, depth=0):
        names = self.scope.numbers() or ["ZERO"]
        name = self.rng.choice(names)
        return self.widened(self.spelled(name))

    def widened(self, name):
        # A bare INT64 stored into a narrower variable is an error: mostly
        # read it through an operator.
        if self.scope.variables.get(name.lower()) in ("INT64", "UINT64") and not self.risky(3):
            return f"({name} + 0)"
        return name

    def negated_name(self, depth=0):
        """A name with signs before it: a second sign changes nothing, after
        an operator it negates (1 - -x)."""
        r = self.rng
        name = self.spelled(r.choice(self.scope.numbers() or ["ZERO"]))
        return r.choice([f"-{name}", f"-{name}", f"- -{name}", f"--{name}", f"-(-{name})", f"1 - -{name}"])

    def number_element(self, depth=0):
        arrays = self.scope.arrays_of(WHOLE, FRACTION, CHARACTER)
        if not arrays:
            return self.number_literal()
        array = self.rng.choice(arrays)
        if array.kind == CHARACTER and not self.risky(3):
            # A CHAR element alone is refused by FLOAT and DOUBLE parameters.
            return f"({self.element(array)} + 0)"
        return self.element(array)

    def element(self, array, top_level=False):
        indexes = ", ".join(self.index(size, top_level) for size in array.dims)
        spaced = self.rng.random() < 0.1
        name = self.spelled(array.name)
        return f"{name} [{indexes}]" if spaced else f"{name}[{indexes}]"

    def target_element(self, array):
        # The first "=" of an assignment line ends its target: none in an index.
        for _ in range(8):
            element = self.element(array, top_level=True)
            if "=" not in element:
                return element
        return self.element(array)

    def index(self, size, top_level=False):
        """An index within 0 .. size - 1; now and then one that fails: out of
        range, a variable of the wrong type, an unknown name, or parentheses,
        which an element read inside an expression does not survive."""
        r = self.rng
        if self.risky(0.5):
            return r.choice([str(size), "-1", "kf", "kz", f"({INDEX_VARIABLE})", f"{INDEX_VARIABLE} + {size}"])
        choice = r.randrange(9)
        if choice <= 2:
            return str(r.randrange(size))
        if choice <= 4:
            return INDEX_VARIABLE
        if choice == 5 and size >= 2:
            return r.choice([f"{INDEX_VARIABLE} * {size - 1}", f"{size - 1} - {INDEX_VARIABLE}", f" {INDEX_VARIABLE} "])
        if choice == 6:
            return r.choice(["@TRUE", "@FALSE", "@Idx" if size >= 2 else "@FALSE", "0x0", "00"])
        if choice == 7 and top_level:
            # A whole element argument reads its index through the evaluator.
            return f"ABS({self.number(2)}) % {size}"
        return str(r.randrange(size))

    def constant(self, depth=0):
        return self.rng.choice(CONSTANTS)

    def named_value(self, depth=0):
        if self.risky():
            return "@UNDEFINED"
        return self.rng.choice(NAMED_VALUES)

    def number_scratch(self, depth=0):
        return self.rng.choice(NUMBER_SCRATCH)

    def fill(self, form, depth):
        """A form's fields written by their writers: {n} a number, {t} a
        text, {c} a count, {p} a position, {code} a character code, {fill} a
        text or character for STRING$, {v} a variable whose size LEN gives."""
        writers = {
            "n": lambda: self.number(depth),
            "t": lambda: self.text(depth),
            "c": lambda: self.count(),
            "p": lambda: self.count(1),  # a position: 1 or more
            "code": lambda: self.rng.choice([str(self.rng.randrange(32, 127)), self.number_name(), self.char_name(), "321"]),
            "fill": lambda: self.rng.choice([self.text(depth), self.char_name(), str(self.rng.randrange(65, 70))]),
            "v": self.sized_variable,
            "lit": self.text_literal,
            "at": lambda: str(self.rng.randrange(-1, 5)),
        }
        fields = [field for _, field, _, _ in string.Formatter().parse(form) if field]
        return form.format(**{field: writers[field]() for field in fields})

    def reached_number(self, depth=0):
        """A number the lookup reaches in another way: a member of a record,
        the variable a pointer points at, a built-in record's value."""
        r = self.rng
        # A pointer's target and DECIMAL_PREC are numbers beside an operator only.
        return r.choice(["pt.x", "pt.y", f"pts[{self.index(3)}].x", "(#pp + 0)", "(DECIMAL_PREC + 0)",
                         f"pts[{INDEX_VARIABLE}].y"])

    def other_cell(self, depth=0):
        """A name whose variable holds no number of its own, read beside an
        operator: a pointer, a file, a SUB's label, the command CLS (written
        as its opcode: it leaves no result), or a variable called as a SUB."""
        r = self.rng
        if self.risky(2):
            return f"{r.choice(self.scope.numbers() or ['n0'])}(1)"
        cells = ["pp", "fh", "SYSTEM_STDOUT0", "{op 86}"] + [s.name for s in self.scope.callable_subs()]
        return f"({r.choice(cells)} + 0)"

    def number_function(self, depth=0):
        form = self.rng.choice(NUMBER_FUNCTIONS)
        if self.risky():
            form = form.replace("{n}", "{t}")  # a text where a number is wanted
        return self.fill(form, depth)

    def text_measure(self, depth=0):
        return self.fill(self.rng.choice(TEXT_MEASURES), depth)

    def sized_variable(self):
        # A variable's storage size, its element written or not.
        arrays = self.scope.arrays
        if arrays and self.rng.random() < 0.5:
            return self.element(self.rng.choice(arrays))
        return self.rng.choice(self.scope.numbers() or ["n0"])  # an expression is no variable: error 10

    def number_call(self, depth=0):
        subs = [s for s in self.scope.callable_subs() if s.gives_number or s.returns == "none"]
        if not subs or depth > 2:
            return self.number_literal()
        sub = self.rng.choice(subs)
        if not sub.params and self.rng.random() < 0.1:
            # A SUB's name beside an operator reads its label's cell.
            return f"({sub.name} + 0)"
        return self.call(sub, depth)

    def group(self, depth=0):
        r = self.rng
        choice = r.randrange(6)
        inner = self.number(depth)
        if choice == 0:
            return f"(({inner}))"
        if choice == 1 and r.random() < 0.3:
            # An empty group reads as nothing: 0 beside an operator.
            return f"{inner} + {r.choice(['()', '( )', '(())'])}"
        if choice == 2:
            return f"({r.choice(self.scope.numbers() or ['ZERO'])})"  # a lone name, resolved last
        return f"({inner})"

    def chain(self, depth=0, operators=None):
        r = self.rng
        count = operators if operators is not None else r.choice([1, 1, 1, 2, 2, 3, 4])
        # Blanks between operators and operands are optional.
        spacing = r.choices([" ", "", "\t"], [85, 12, 3])[0]
        parts = [self.number(depth + 1)]
        for _ in range(count):
            op = r.choice(NUMERIC_OPERATORS)
            right = self.number(depth + 1)
            if op == "^":
                right = str(r.randrange(0, 4))
            elif op in ("/", "%") and not self.risky(2):
                right = f"(ABS({right}) + 1)"  # a divisor that cannot be 0
            parts += [op, right]
        if r.random() < 0.03:
            # Operands side by side, or an operator with nothing after it:
            # the first result is the value, a missing operand reads as 0.
            parts += r.choice([[self.leaf_number()], ["+"], ["*", "()"]])
        return spacing.join(parts)

    def text_comparison(self, depth=0, bare=False):
        """Two texts compared. Among numbers it stands in parentheses: a
        chain that starts with a text stays one of texts, and a comparison
        after a join leaves a string result."""
        r = self.rng
        left = self.text(depth + 1)
        right = self.text(depth + 1)
        if r.random() < 0.3:
            left = f"{left} + {self.text_literal()}"
        comparison = f"{left} {r.choice(COMPARISONS)} {right}"
        return comparison if bare or self.risky(2) else f"({comparison})"

    def mixed_kinds(self, depth=0):
        if not self.risky(4):
            return self.chain(depth)
        left, right = self.text(depth + 1), self.number(depth + 1)
        return f"{left} + {right}" if self.rng.random() < 0.5 else f"{right} - {left}"

    # Texts -----------------------------------------------------------------
    def text(self, depth=0):
        table = [
            (4, True, self.text_literal),
            (6, True, self.text_name),
            (2, True, self.text_element),
            (1, True, self.character_of_text),
            (1, True, self.text_scratch),
            (5, False, self.text_function),
            (2, False, self.text_call),
            (3, False, self.join),
            (1, False, self.text_group),
        ]
        return self.pick(table, depth)(depth + 1)

    def text_literal(self, depth=0):
        r = self.rng
        body = "".join(r.choice(TEXT_CHARACTERS) for _ in range(r.randrange(0, 6)))
        return f'"{body}"'

    def text_name(self, depth=0):
        names = self.scope.texts()
        return self.spelled(self.rng.choice(names)) if names else self.text_literal()

    def text_element(self, depth=0):
        arrays = self.scope.arrays_of(TEXT)
        if not arrays:
            return self.text_literal()
        array = self.rng.choice(arrays)
        if array.name == "r":
            # Rows of a sized string: the first index picks a character.
            return f"r[0, {self.index(array.dims[1])}]"
        return self.element(array)

    def character_of_text(self, depth=0):
        # One index on a plain string picks one character.
        names = self.scope.texts()
        if not names:
            return self.text_literal()
        return f"{self.rng.choice(names)}[{self.rng.choice(['0', '1', '3', INDEX_VARIABLE])}]"

    def text_scratch(self, depth=0):
        return "SYSTEM_STRING0"

    def text_function(self, depth=0):
        if self.risky():
            # A text of more than 253 characters passed on from one call to another: error 1.
            return f"MID$(STRING$({self.rng.choice([253, 254, 300])}, {self.text_literal()}), 2)"
        return self.fill(self.rng.choice(TEXT_FUNCTIONS), depth)

    def char_name(self):
        names = self.scope.names_of(CHARACTER)
        return self.rng.choice(names) if names else '"c"'

    def count(self, lowest=0):
        """A count or position argument; now and then a negative one (error 46)."""
        r = self.rng
        if self.risky():
            return "-1"
        if r.random() < 0.2:
            return r.choice([f"{INDEX_VARIABLE} + 1", "@Idx", "@TRUE"] + ([INDEX_VARIABLE] if lowest == 0 else []))
        return str(r.randrange(lowest, 5))

    def text_call(self, depth=0):
        subs = [s for s in self.scope.callable_subs() if s.gives_text]
        if not subs or depth > 2:
            return self.text_literal()
        return self.call(self.rng.choice(subs), depth)

    def join(self, depth=0):
        r = self.rng
        if r.random() < 0.15:
            return self.join_function(depth)
        parts = [self.text(depth + 1) for _ in range(r.randrange(2, 4))]
        return " + ".join(parts)

    def join_function(self, depth=0):
        r = self.rng
        # The commas between arguments count among a group's 14 operators.
        count = r.choice([1, 2, 3, 14, 15]) if not self.risky(3) else 16
        names = self.scope.texts() or ['""']
        return f"JOIN$({', '.join(r.choice(names) for _ in range(count))})"

    def text_group(self, depth=0):
        return f"({self.text(depth)})"

    # Calls -----------------------------------------------------------------
    def call(self, sub, depth):
        r = self.rng
        if not sub.params and depth <= 1 and r.random() < 0.2:
            # A whole expression that is a SUB's name runs it; as a whole
            # argument the name alone is an error (1).
            return f"({sub.name})" if not self.risky(3) else sub.name
        arguments = [self.argument(sub, position, type_name, depth) for position, (_, type_name) in enumerate(sub.params)]
        if self.risky() and arguments:
            arguments.pop()  # one argument short
        return f"{sub.name}({', '.join(arguments)})"

    def argument(self, sub, position, type_name, depth):
        """An argument for one parameter: a value, a name passed as it is
        (a STRING or array parameter then works on the caller's variable), a
        negated name, or a lone name in a group."""
        r = self.rng
        if sub.recursive and position == 0:
            return str(r.randrange(0, 5))
        if type_name.endswith("[]"):
            return self.array_argument(type_name[:-2])
        if type_name == "STRING":
            if r.random() < 0.4 and self.scope.texts():
                return r.choice(self.scope.texts())
            return self.text(depth + 1)
        choice = r.randrange(6)
        numbers = [n for n in self.scope.numbers() if passes_by_value(self.scope.variables[n], type_name)]
        numbers = numbers or ["ZERO"]
        if self.risky():
            numbers = self.scope.numbers() or numbers
        if choice == 0:
            return r.choice(numbers)
        if choice == 1:
            return "-" + r.choice(numbers)
        if choice == 2:
            return f"({r.choice(numbers)})"
        if self.risky():
            return self.text(depth + 1)
        return self.number(depth + 1)

    def array_argument(self, type_name):
        arrays = [a for a in self.scope.arrays if a.type_name == type_name]
        if not arrays or self.risky():
            return self.rng.choice([a.name for a in self.scope.arrays] or ["ZERO"])
        return self.rng.choice(arrays).name

    # Near the evaluator's limits ------------------------------------------------
    def long_chain(self):
        """One group with 12 to 15 operators: 14 is the most a group holds."""
        count = self.rng.choice([12, 13, 14, 14, 15] if self.risky(5) else [12, 13, 14])
        r = self.rng
        parts = [self.leaf_number()]
        for _ in range(count):
            parts += [r.choice(["+", "-", "*", "&", "|", "<", "=", "||"]), self.leaf_number()]
        return " ".join(parts)

    def many_results(self):
        """Parenthesised leaves in nested groups, about 28 results in all:
        the most an expression keeps (28 texts or names, 29 numbers)."""
        r = self.rng
        leaves = r.choice([20, 24, 26, 27, 28] + ([29, 30] if self.risky(5) else []))
        groups, current = [], []
        for _ in range(leaves):
            current.append(f"({self.leaf_number()})")
            if len(current) == 9:
                groups.append("(" + " + ".join(current) + ")")
                current = []
        if current:
            groups.append(" + ".join(current))
        return " + ".join(groups)

    def leaf_number(self):
        """A short operand: the limits tests must stay within one argument's 255 characters."""
        r = self.rng
        choice = r.randrange(4)
        if choice == 0:
            return str(r.randrange(0, 9))
        if choice == 1:
            short = [n for n in self.scope.numbers() if len(n) <= 2 and self.scope.variables[n] not in ("INT64", "UINT64")]
            return r.choice(short or ["1"])
        if choice == 2:
            return r.choice(["-1", "0.5", ".5", "ZERO"])
        return r.choice(["@LIM", "@TRUE", "k"])

