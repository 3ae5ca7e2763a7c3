' stackvm: a small stack machine run by a label-driven loop: GOTO back
' to the fetch label, and GOTO $name$ through a table of handler labels.
DIM handlers[9]: STRING
LET handlers = "op_push", "op_load", "op_store", "op_add", "op_mul", "op_mod", "op_jle", "op_halt", "op_sub"
DIM code[40], operand[40], stack[16], memory[4]: INT
DIM limit, pc, sp, op, a, b, steps: INT
DIM handler$: STRING
limit = 40000 ' size 300
' acc = (acc * 3 + i * i % 7) % 100003 for i = 1 to limit, then acc - i;
' a line holds 25 arguments, so each list is given in two halves.
LET code[0], 0, 2, 0, 2, 1, 0, 4, 1, 1, 4, 0, 5, 3, 0
LET code[14], 5, 2, 1, 0, 3, 2, 1, 0, 6, 1, 1, 8, 7
LET operand[0], 0, 0, 1, 1, 0, 3, 0, 1, 1, 0, 7, 0, 0, 100003
LET operand[14], 0, 0, 1, 1, 0, 1, 1, 0, 4, 0, 1, 0, 0
operand[21] = limit
pc = 0
sp = 0
steps = 0
fetch:
op = code[pc]
handler$ = handlers[op]
pc = pc + 1
steps = steps + 1
GOTO $handler$
op_push:
stack[sp] = operand[pc - 1]
sp = sp + 1
GOTO fetch
op_load:
stack[sp] = memory[operand[pc - 1]]
sp = sp + 1
GOTO fetch
op_store:
sp = sp - 1
memory[operand[pc - 1]] = stack[sp]
GOTO fetch
op_add:
sp = sp - 1
stack[sp - 1] = stack[sp - 1] + stack[sp]
GOTO fetch
op_sub:
sp = sp - 1
stack[sp - 1] = stack[sp - 1] - stack[sp]
GOTO fetch
op_mul:
sp = sp - 1
stack[sp - 1] = stack[sp - 1] * stack[sp]
GOTO fetch
op_mod:
sp = sp - 1
stack[sp - 1] = stack[sp - 1] % stack[sp]
GOTO fetch
op_jle:
sp = sp - 2
IF stack[sp] <= stack[sp + 1] THEN pc = operand[pc - 1]
GOTO fetch
op_halt:
PRINT "stackvm ", memory[0], memory[1], steps, sp, stack[0]
