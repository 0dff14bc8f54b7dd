// LZAri: the SCR container, "SCR", the text's length as 32-bit little-endian, then the LZARI
// stream; it writes a whole file at once and reads one lazily, line by line.
//
// Reading never holds the whole text: only the decoder's window and models and one token of
// at most 60 characters. A damaged file raises Exception ("Not a valid SCR file." for a bad
// magic, "Read Error" for a short header or a stream that cannot make the declared text).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "code_library/LZAriDecoder.h"
#include "code_library/ScrByteSource.h"
#include "code_library/ScrLineSource.h"

class LZAri : public ScrLineSource {
public:
  // Opens an SCR file for reading and checks its header; null when it is no regular file that
  // can be opened (a FIFO or device is never waited on).
  static std::unique_ptr<LZAri> Open(const std::string& hostPath);
  // Reads an SCR container held in memory, which must outlive the reader.
  explicit LZAri(std::string_view bytes);
  ~LZAri() override;
  LZAri(const LZAri&) = delete;
  LZAri& operator=(const LZAri&) = delete;

  void ReadLine(std::string& line) override;
  // Set by the call that decodes the text's last token, and set from then on.
  int AtEnd() const { return FAtEnd; }
  uint32_t TextSize() const { return FTextSize; }
  // Decodes the next token straight into out (at least 60 bytes); 0 at the end of the text.
  int DecodeToken(uint8_t* out);

  // Writes text as an SCR file, with the progress window while it compresses. fileName is a
  // system path, mapped to the host's file system as the file is replaced. The file is
  // replaced whole (through a temporary file beside it): on a failed write the old file, if
  // any, stays as it was, and "Write Error" is raised.
  static void WriteFile(const std::string& fileName, std::string_view text);
  // The SCR container of text, made in memory.
  static std::string Encode(std::string_view text);

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  explicit LZAri(std::FILE* file);
  void ReadHeader();
  bool CopyRingLine(std::string& line);
  // Encode, with step called as the encoder takes the text.
  static std::string Encode(std::string_view text, std::function<void()> step);

  std::unique_ptr<std::FILE, FileCloser> FInFile;
  ScrByteSource m_source;
  std::unique_ptr<LZAriDecoder> m_decoder;
  uint32_t FTextSize = 0;
  int FAtEnd = 0;
  uint8_t FRing[lzari::kLongestMatch] = {};
  int FRingIn = 0;
  int FRingOut = 0;
};
