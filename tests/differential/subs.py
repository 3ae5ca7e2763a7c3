"""The SUBs of a generated program: their parameters and RETURN values,
locals that hide globals, parameters released and declared again,
recursion, and the SUBs every program has (bump, drop)."""
from scope import CHARACTER, GONE, SHADOWABLE, Array, Sub

PARAMETER_TYPES = ["INT", "DOUBLE", "STRING", "FLOAT", "INT64", "UINT", "WORD", "INT[]"]
RETURN_TYPES = ["INT", "FLOAT", "DOUBLE", "INT64", "STRING", "STRING", "CHAR", "WORD", "UINT", "POINTER", "none"]


class Subs:
    """Part of ProgramWriter: declares and writes the SUBs, each in a scope
    of its own."""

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

    def write_drop(self):
        self.emit("SUB drop")
        with self.indented():
            self.emit(f"ERASE {GONE}")
            self.emit("RETURN 1")
