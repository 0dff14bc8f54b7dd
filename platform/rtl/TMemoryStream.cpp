// TMemoryStream.
#include "rtl/TMemoryStream.h"

#include <algorithm>
#include <cstring>

#include "rtl/FileContent.h"

// The count is clamped to the bytes between the position and the end, and a negative count reads
// nothing; e.g. Size 10, position 8, count 5 copies 2 bytes and leaves the position at 10.
std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  std::int64_t available = std::clamp<std::int64_t>(Size() - m_position, 0, std::max<std::int64_t>(count, 0));
  if (available > 0) std::memcpy(buffer, m_bytes.data() + m_position, static_cast<size_t>(available));
  m_position += available;
  return available;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  // A write that reaches past the end grows the bytes to exactly position plus count; a write
  // inside the stream only overwrites.
  if (m_position + count > Size()) m_bytes.resize(static_cast<size_t>(m_position + count));
  std::memcpy(m_bytes.data() + m_position, buffer, static_cast<size_t>(count));
  m_position += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  // The origin picks the base: 0, the position or the size; e.g. Seek(-5, soFromBeginning) gives 0
  // and Seek(3, soFromEnd) gives Size().
  std::int64_t base = origin == soFromBeginning ? 0 : (origin == soFromCurrent ? m_position : Size());
  m_position = std::clamp<std::int64_t>(base + offset, 0, Size());
  return m_position;
}

void TMemoryStream::SetSize(std::int64_t size) {
  m_bytes.resize(static_cast<size_t>(std::max<std::int64_t>(size, 0)));
  // Cutting below the position pulls the position back to the new end, so Read's length stays
  // within the bytes.
  m_position = std::min(m_position, Size());
}

void TMemoryStream::Clear() {
  m_bytes.clear();
  m_position = 0;
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName) {
  m_bytes = LoadWholeFile(fileName);
  // The bytes are replaced as a whole, so the old position means nothing; reading starts again at
  // the start.
  m_position = 0;
}

void TMemoryStream::SaveToFile(const AnsiString& fileName) const { WriteWholeFile(fileName, m_bytes); }
