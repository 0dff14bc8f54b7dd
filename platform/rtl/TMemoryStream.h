// TMemoryStream: a growable block of bytes with a read/write position, as the class library's
// memory stream. Reads never go past the end; writes past the end grow the stream.
#pragma once

#include <cstdint>
#include <string_view>

#include "rtl/AnsiString.h"

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TMemoryStream {
public:
  TMemoryStream() = default;
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;

  // Bytes copied out; fewer than `count` at the end of the stream.
  std::int64_t Read(void* buffer, std::int64_t count);
  std::int64_t Write(const void* buffer, std::int64_t count);
  // The new position, clamped to 0..Size().
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);

  std::int64_t Position() const { return m_position; }
  void SetPosition(std::int64_t position) { Seek(position, soFromBeginning); }
  std::int64_t Size() const { return static_cast<std::int64_t>(m_bytes.size()); }
  // Grows with zero bytes or cuts; the position stays within the stream.
  void SetSize(std::int64_t size);
  void Clear();

  char* Memory() { return m_bytes.data(); }
  const char* Memory() const { return m_bytes.data(); }
  std::string_view Bytes() const { return m_bytes; }

  // The whole file; the position goes to 0. "Cannot open file %s" when it cannot be read.
  void LoadFromFile(const AnsiString& fileName);
  // The whole stream, whatever the position. "Cannot create file %s" / "Unable to write to %s".
  void SaveToFile(const AnsiString& fileName) const;

private:
  AnsiString m_bytes;
  std::int64_t m_position = 0;
};
