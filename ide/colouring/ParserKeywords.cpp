// ParserKeywords: the keyword sets of the Pascal, assembler and C/C++ tokenizers.
#include "colouring/ParserKeywords.h"

// clang-format off
const char* const ParserKeywords[292] = {
    // Pascal
    "AND", "ARRAY", "AS", "ASM", "BEGIN", "CASE", "CLASS", "CONST", "CONSTRUCTOR", "DESTRUCTOR",
    "DIV", "DO", "DOWNTO", "ELSE", "END", "EXCEPT", "EXPORTS", "FILE", "FINALIZATION", "FINALLY",
    "FOR", "FUNCTION", "GOTO", "IF", "IMPLEMENTATION", "INHERITED", "INITIALIZATION", "INLINE",
    "INTERFACE", "IS", "LABEL", "LIBRARY", "MOD", "NIL", "NOT", "OBJECT", "OF", "PACKED",
    "PROCEDURE", "PUBLIC", "PUBLISHED", "PROGRAM", "PRIVATE", "PROTECTED", "PROPERTY", "RAISE",
    "RECORD", "REPEAT", "SET", "SHL", "SHR", "STRING", "THEN", "THREADVAR", "TRY", "TYPE", "UNIT",
    "UNTIL", "USES", "WHILE", "WITH", "VAR", "XOR", "VIRTUAL", "ABSTRACT", "OVERRIDE", "READ",
    "WRITE", "DEFAULT", "INDEX",
    // Assembler (the 8086 instruction set)
    "aaa", "aam", "adc", "aad", "aas", "add", "and", "call", "cbw", "clc", "cld", "cli", "cmc",
    "cmp", "cmpsb", "cmpsw", "cwd", "daa", "das", "dec", "div", "esc", "hlt", "idiv", "imul", "in",
    "inc", "int", "into", "iret", "ja", "jae", "jb", "jbe", "jc", "jcxz", "je", "jg", "jge", "jl",
    "jle", "jmp", "jna", "jnae", "jnb", "jnbe", "jnc", "jne", "jng", "jnl", "jnle", "jno", "jnp",
    "jns", "jnz", "jo", "jp", "jpe", "jpo", "js", "jz", "lahf", "lds", "lea", "les", "lock",
    "lodsb", "lodsw", "loop", "loope", "loopne", "loopnz", "loopz", "mov", "movsb", "movsw", "mul",
    "neg", "nop", "not", "or", "out", "pop", "popf", "push", "pushf", "rcl", "rcr", "rep", "repe",
    "repne", "repnz", "repz", "ret", "rol", "ror", "sahf", "sal", "sar", "sbb", "scasb", "scasw",
    "shl", "shr", "stc", "std", "sti", "stosb", "stosw", "sub", "test", "wait", "xchg", "xlat",
    "xor",
    // C/C++
    "__ASM", "__CDECL", "__CS", "__DECLSPEC", "__DS", "__ES", "__EXCEPT", "__EXPORT", "__FAR",
    "__FASTCALL", "__FASTTHIS", "__FINALLY", "__HUGE", "__IMPORT", "__INTERRUPT", "__LOADDS",
    "__NEAR", "__PASCAL", "__RTTI", "__SAVEREGS", "__SEG", "__SLOWTHIS", "__SS", "__TRY", "_ASM",
    "_CDECL", "_CS", "_DS", "_ES", "_EXPORT", "_FAR", "_FASTCALL", "_HUGE", "_IMPORT", "_INTERRUPT",
    "_LOADDS", "_NEAR", "_PASCAL", "_SAVEREGS", "_SEG", "_SS", "ASM", "AUTO", "BOOL", "BREAK",
    "CASE", "CATCH", "CDECL", "CHAR", "CLASS", "CONST", "CONST_CAST", "CONTINUE", "DEFAULT",
    "DELETE", "DO", "DOUBLE", "DYNAMIC_CAST", "ELSE", "ENUM", "EXTERN", "FALSE", "FAR", "FLOAT",
    "FOR", "FRIEND", "GOTO", "HUGE", "IF", "INLINE", "INT", "INTERRUPT", "LONG", "MUTABLE",
    "NAMESPACE", "NEAR", "NEW", "OPERATOR", "PASCAL", "PRIVATE", "PROTECTED", "PUBLIC", "REGISTER",
    "REINTERPRET_CAST", "RETURN", "SHORT", "SIGNED", "SIZEOF", "STATIC", "STATIC_CAST", "STRUCT",
    "SWITCH", "TEMPLATE", "THIS", "THROW", "TRUE", "TRY", "TYPEDEF", "TYPEID", "UNION", "UNSIGNED",
    "USING", "VIRTUAL", "VOID", "VOLATILE", "WCHAR_T", "WHILE",
};
// clang-format on
