// LZAri: the SCR container, "SCR", the text's length as 32-bit little-endian, then the LZARI
// stream; it writes a whole file at once and reads one lazily, line by line.
//
// Reading never holds the whole text: only the decoder's window and models, one token of at
// most 60 characters and the line being handed out, which is never longer than kLongestScrLine.
// A damaged file raises Exception ("Not a valid SCR file." for a bad magic, "Read Error" for a
// short header, a declared length that the stream's bytes cannot produce, a line longer than the
// layout holds or a stream that cannot make the declared text), and a declared length or a line
// that cannot be is refused before the text is decoded that far.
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
  // Characters decoded so far, and bytes of the container taken from its file or memory.
  uint32_t Decoded() const { return m_decoder ? m_decoder->Decoded() : 0; }
  uint64_t BytesTaken() const { return m_source.Taken(); }
  // Decodes the next token straight into out (at least 60 bytes); 0 at the end of the text.
  int DecodeToken(uint8_t* out);

  // Writes text as an SCR file, with the progress window while it compresses. fileName is a
  // system path, mapped to the host's file system as the file is replaced. The file is
  // replaced whole (through a temporary file beside it): on a failed write the old file, if
  // any, stays as it was, and "Write Error" is raised. A text with a line longer than
  // kLongestScrLine, which no reader would take back, is refused the same way before anything
  // is written.
  static void WriteFile(const std::string& fileName, std::string_view text);
  // The SCR container of text, made in memory.
  static std::string Encode(std::string_view text);

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  LZAri(std::FILE* file, uint64_t fileSize);
  // containerSize: the bytes the file or memory holds, header included.
  void ReadHeader(uint64_t containerSize);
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
