// Marks what the code library exports: its three document classes and nothing else.
#pragma once

#define CODEVAULT_EXPORT __attribute__((visibility("default")))
// Private helpers of the exported classes stay inside the library.
#define CODEVAULT_INTERNAL __attribute__((visibility("hidden")))
