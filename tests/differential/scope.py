"""What a part of a generated program can name: its variables by kind, its
arrays, and the SUBs it may call."""
import dataclasses

# A variable's kind, as the expression writer sees it: what it reads as and
# what may be stored into it without an error.
WHOLE = "whole"      # INT, UINT, WORD
FRACTION = "frac"    # FLOAT, DOUBLE
WIDE = "wide"        # INT64, UINT64: a bare one stored into a narrower variable is an error
CHARACTER = "char"   # CHAR: a number in expressions that also carries its character
TEXT = "text"        # STRING

KIND_OF_TYPE = {
    "INT": WHOLE, "UINT": WHOLE, "WORD": WHOLE, "FLOAT": FRACTION, "DOUBLE": FRACTION,
    "INT64": WIDE, "UINT64": WIDE, "CHAR": CHARACTER, "STRING": TEXT,
}
NUMERIC_KINDS = (WHOLE, FRACTION, WIDE, CHARACTER)

# The one whole-number variable kept at 0 or 1: an index into every dimension.
INDEX_VARIABLE = "k"
# Counted, but never assigned by random statements.
BOOKKEEPING = ["guard", "hits", INDEX_VARIABLE]
# The global that drop() erases.
GONE = "gz"
# Global scalars and arrays a SUB may hide with a local of another type.
SHADOWABLE = ["n0", "n1", "f0", "d0", "s1", "u0", "a1", "t"]


@dataclasses.dataclass
class Array:
    name: str
    type_name: str
    dims: tuple

    @property
    def kind(self):
        return KIND_OF_TYPE[self.type_name]


# Every program's variables: scalars of each type (kf is the FLOAT an
# index must not be), and arrays of one to three dimensions.
GLOBALS = [
    ("n0, n1", "INT"), (INDEX_VARIABLE, "INT"), ("kf", "FLOAT"), ("f0", "FLOAT"), ("d0", "DOUBLE"),
    ("w0", "INT64"), ("ul", "UINT64"), ("u0", "UINT"), ("wd", "WORD"), ("c0", "CHAR"), ("s0, s1", "STRING"),
]
ARRAYS = [
    Array("a1", "INT", (4,)), Array("g2", "DOUBLE", (3, 2)), Array("m3", "INT", (2, 2, 2)),
    Array("t", "STRING", (3,)), Array("r", "STRING", (8, 3)), Array("cs", "CHAR", (4,)),
]


@dataclasses.dataclass
class Sub:
    """A SUB: its parameters as (name, type) pairs and what its RETURN gives
    (a type name, "none" for a bare RETURN). `rank` orders the SUBs: one may
    call only those of a higher rank, so calls cannot recurse without end;
    a recursive SUB calls itself with a smaller first argument."""
    name: str
    params: list
    returns: str
    rank: int
    recursive: bool = False

    @property
    def gives_text(self):
        return self.returns == "STRING"

    @property
    def gives_number(self):
        return self.returns not in ("STRING", "none")


class Scope:
    """The names visible at one place: the main program's, or a SUB's with
    its parameters and locals (which may hide a global of another type)."""

    def __init__(self, variables, arrays, subs, sub=None, frozen=()):
        self.variables = dict(variables)  # name -> type name
        self.arrays = list(arrays)
        self.subs = subs
        self.sub = sub                    # the SUB being written, or None
        self.frozen = set(frozen)         # readable, never assigned (a recursion's depth)

    def child(self, sub, variables, frozen=()):
        merged = dict(self.variables)
        merged.update(variables)
        return Scope(merged, self.arrays, self.subs, sub, self.frozen | set(frozen))

    def names_of(self, *kinds):
        return [name for name, type_name in self.variables.items() if KIND_OF_TYPE[type_name] in kinds]

    def numbers(self):
        return self.names_of(*NUMERIC_KINDS)

    def texts(self):
        return self.names_of(TEXT)

    def targets_of(self, *kinds):
        return [name for name in self.names_of(*kinds) if name not in self.frozen]

    def arrays_of(self, *kinds):
        return [array for array in self.arrays if array.kind in kinds]

    def callable_subs(self):
        """The SUBs a call from here may name without recursing for ever."""
        if self.sub is None:
            return list(self.subs)
        return [s for s in self.subs if s.rank > self.sub.rank]

# The variable types a by-value parameter of each type takes when it is
# given a variable's name; any other is an error (14).
BY_VALUE = {
    "INT": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE", "CHAR"},
    "UINT": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE", "CHAR"},
    "WORD": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE", "CHAR"},
    "FLOAT": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE"},
    "DOUBLE": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE", "INT64", "UINT64"},
    "INT64": {"INT", "WORD", "UINT", "FLOAT", "DOUBLE", "INT64", "UINT64", "CHAR"},
}

# The variable types an assignment copies into a target of each type when
# the value is a variable's name alone; any other is an error (11).
COPIED = {
    "CHAR": {"CHAR", "STRING", "INT", "WORD", "UINT", "FLOAT", "DOUBLE"},
    "INT": {"INT", "CHAR", "WORD", "UINT", "FLOAT", "DOUBLE"},
    "FLOAT": {"FLOAT", "CHAR", "INT", "WORD", "UINT", "DOUBLE"},
    "WORD": {"WORD", "CHAR", "INT", "FLOAT", "DOUBLE"},
    "DOUBLE": {"DOUBLE", "CHAR", "INT", "WORD", "INT64", "UINT64", "UINT", "FLOAT"},
    "INT64": {"INT64", "UINT64", "CHAR", "WORD", "UINT", "INT", "FLOAT", "DOUBLE"},
    "UINT64": {"INT64", "UINT64", "CHAR", "WORD", "UINT", "INT", "FLOAT", "DOUBLE"},
    "UINT": {"UINT", "CHAR", "WORD", "INT", "FLOAT", "DOUBLE"},
    "STRING": {"STRING", "CHAR"},
}


def passes_by_value(variable_type, parameter_type):
    return variable_type in BY_VALUE.get(parameter_type, ())


def copies_into(variable_type, target_type):
    return variable_type in COPIED.get(target_type, ())
