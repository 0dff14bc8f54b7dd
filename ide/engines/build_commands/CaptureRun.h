// The start of a build tool, or of any program, with its output captured into a file made afresh
// for each run: the part of the command-line window's Run that needs no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "os/Process.h"
#include "os/ProcessCaptureFile.h"
#include "rtl/AnsiString.h"
#include "rtl/Result.h"

// The most a capture file takes. A build's own output stays far below it (an assembler listing
// or a verbose make of a large project writes some megabytes), and a runaway program writing at
// disk speed is stopped within a second, before a small file system is full.
inline constexpr std::uint64_t kCaptureFileLimit = std::uint64_t{256} << 20;

struct CaptureRequest {
  // The exact file to start; a relative name is taken from the current folder.
  AnsiString program;
  // One string, split into arguments by the Windows rules.
  AnsiString arguments;
  // The capture file, as the system spells it.
  AnsiString capturePath;
  // The most the capture file takes; a program whose output passes it is ended.
  std::uint64_t limit = kCaptureFileLimit;
};

struct CaptureStart {
  std::unique_ptr<Process> process;
  // The started program's capture, while it runs and until the pane has shown it.
  std::unique_ptr<ProcessCaptureFile> capture;
};

// The most of a capture that the message pane shows: a runaway program writes hundreds of
// megabytes in seconds, and a text view takes in a few megabytes of long lines, or some ten
// thousands of short ones, in a fraction of a second.
inline constexpr std::size_t kPaneCaptureBytes = std::size_t{4} << 20;
inline constexpr std::size_t kPaneCaptureLines = 50000;

// What the message pane shows of a capture file: all of it when it holds at most `maxBytes`
// bytes in at most `maxLines` lines; else a first line saying how many bytes are left out and
// naming the file that holds the whole capture, then the capture from the first line that starts
// within its last `maxBytes` bytes (the last bytes themselves when no line starts there), and of
// those at most the last `maxLines` lines. A file that cannot be read fails (Missing or
// Unreadable) with "Cannot open file %s", the text of the error the window raises for it.
Result<AnsiString> CaptureForPane(const AnsiString& capturePath, std::size_t maxBytes = kPaneCaptureBytes,
                                  std::size_t maxLines = kPaneCaptureLines);

// The capture file of the install folder: Tools/out.txt below installDir.
AnsiString CaptureFilePath(const AnsiString& installDir);

// What the message pane shows of a started program's capture: CaptureForPane's text, led by a
// line saying the program was stopped after so many MiB of output when its output passed the
// capture's limit. Fails as CaptureForPane does.
Result<AnsiString> RunOutputForPane(const ProcessCaptureFile& capture, const AnsiString& capturePath);

// Creates the capture file's folder when it is missing and replaces the capture file with a new
// empty one, then starts the program with its standard output and standard error both captured
// (Linux gives a program no console window of its own to show either). A capture file that
// cannot be made starts nothing (CannotCreate, "Cannot create file %s"); a program that does not
// start leaves the new empty file behind (NotStarted, "Process did not start!"). The failure's
// message is the line for the message pane that says why. Only the capture's copying writes
// into the file, at most request.limit bytes.
Result<CaptureStart> StartCapturedProgram(const CaptureRequest& request);
