# Calls a function with argument words in the Windows x64 convention.
#
#   void linerun_call_win64(void* function, const uint64_t* words,
#                           uint64_t count, uint64_t results[2]);
#
# The convention has one rule for every signature: the first four
# arguments travel in RCX, RDX, R8, R9 when they are integers or pointers
# and in XMM0 to XMM3 when they are floating point, the rest on the stack
# in 8-byte slots above a 32-byte shadow space, with the stack 16-byte
# aligned at the call. Each of the first four words is loaded into both its
# integer and its float register, so the callee finds it wherever its type
# says (variadic functions read the integer register for floats too). A
# float occupies the low 32 bits of its word. results[0] receives RAX,
# results[1] the low 64 bits of XMM0.
        .text
        .globl  linerun_call_win64
        .def    linerun_call_win64; .scl 2; .type 32; .endef
        .seh_proc linerun_call_win64
linerun_call_win64:
        pushq   %rbp
        .seh_pushreg %rbp
        pushq   %rsi
        .seh_pushreg %rsi
        pushq   %rdi
        .seh_pushreg %rdi
        pushq   %rbx
        .seh_pushreg %rbx
        movq    %rsp, %rbp
        .seh_setframe %rbp, 0
        .seh_endprologue
        movq    %rcx, %rax              # the function
        movq    %rdx, %rsi              # the words
        movq    %r9, %rbx               # the results
        movq    %r8, %rcx               # the count
        # Room for max(count, 4) slots; the first four are the shadow space.
        movq    %rcx, %rdx
        cmpq    $4, %rdx
        jae     1f
        movq    $4, %rdx
1:      shlq    $3, %rdx
        subq    %rdx, %rsp
        andq    $-16, %rsp
        movq    %rsp, %rdi
        cld
        rep movsq                       # count words to the stack
        movq    0(%rsp), %rcx
        movq    8(%rsp), %rdx
        movq    16(%rsp), %r8
        movq    24(%rsp), %r9
        movq    %rcx, %xmm0
        movq    %rdx, %xmm1
        movq    %r8, %xmm2
        movq    %r9, %xmm3
        callq   *%rax
        movq    %rax, 0(%rbx)
        movq    %xmm0, 8(%rbx)
        movq    %rbp, %rsp
        popq    %rbx
        popq    %rdi
        popq    %rsi
        popq    %rbp
        retq
        .seh_endproc
