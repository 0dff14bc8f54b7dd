// Generated assembler source for the benchmarks: varied like real code (many mnemonics,
// registers, labels, numbers, strings, directives and comments of many words), not a few lines
// repeated, so that colouring, compressing and opening it do the work a real file asks for.
#pragma once

#include <cstddef>
#include <string>

// About `bytes` bytes of assembler, whole lines ended by CR LF; the same bytes for the same size.
std::string VariedAssembler(std::size_t bytes);
