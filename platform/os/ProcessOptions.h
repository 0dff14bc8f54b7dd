// What a started program gets: its file, its arguments, its folder and where its output goes.
#pragma once

#include <string>

// Where one of the child's standard output streams goes.
enum class ProcessStream { Null, Capture };

// Whether the child stays in the IDE's session or is started detached in a session of its own.
enum class ProcessSession { Same, Detached };

struct ProcessOptions {
  // The exact file to start, as the system spells it; a relative name is taken from the
  // current folder (never searched for on PATH).
  std::string program;
  // One string, split into arguments by SplitCommandLine.
  std::string arguments;
  // The child's working folder; empty keeps the current one.
  std::string folder;
  // Open file or pipe that receives the streams marked Capture; both share it, so their lines
  // interleave as written.
  int captureFd = -1;
  ProcessStream output = ProcessStream::Null;
  ProcessStream error = ProcessStream::Null;
  ProcessSession session = ProcessSession::Same;
};
