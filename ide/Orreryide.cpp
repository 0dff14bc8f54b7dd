// Orreryide: the Orrery+ development environment.
#include "IdeStartup.h"

int main() { return RunIde(); }
