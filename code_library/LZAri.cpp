// LZAri: header checks, the lazy line reader and whole-file writing of SCR containers.
#include "code_library/LZAri.h"

#include <cstring>
#include <optional>

#include "code_library/LZAriEncoder.h"
#include "code_library/ProgressScope.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"

namespace {

// The three bytes every container starts with: Encode writes them and ReadHeader refuses any other
// start with "Not a valid SCR file."
constexpr char kMagic[3] = {'S', 'C', 'R'};
// Three magic bytes plus the four-byte length; what follows them is the LZARI stream.
constexpr uint64_t kHeaderSize = 7;

}  // namespace

std::unique_ptr<LZAri> LZAri::Open(const std::string& hostPath) {
  Result<OpenedFile> opened = OpenRegularFile(hostPath);
  if (!opened) return nullptr;
  std::FILE* file = ::fdopen(opened->handle.Get(), "rb");
  if (file == nullptr) return nullptr;
  // The handle gives up the descriptor only once fdopen has taken it, so a failed fdopen leaves it
  // to the handle to close; after that FileCloser closes it through the FILE.
  opened->handle.Release();
  return std::unique_ptr<LZAri>(new LZAri(file, opened->size));
}

// FInFile is declared before m_source and built first, so if ReadHeader throws, the file is still
// closed.
LZAri::LZAri(std::FILE* file, uint64_t fileSize) : FInFile(file), m_source(file) { ReadHeader(fileSize); }

LZAri::LZAri(std::string_view bytes) : m_source(bytes) { ReadHeader(bytes.size()); }

LZAri::~LZAri() = default;

void LZAri::ReadHeader(uint64_t containerSize) {
  uint8_t magic[3];
  if (m_source.Read(magic, 3) != 3 || std::memcmp(magic, kMagic, 3) != 0) {
    throw Exception("Not a valid SCR file.");
  }
  uint8_t length[4];
  if (m_source.Read(length, 4) != 4) throw Exception("Read Error");
  // The length is read low byte first: bytes 10 27 00 00 (hex) give 10000.
  FTextSize = static_cast<uint32_t>(length[0]) | static_cast<uint32_t>(length[1]) << 8 |
              static_cast<uint32_t>(length[2]) << 16 | static_cast<uint32_t>(length[3]) << 24;
  // An empty text gets no decoder, so ReadLine and DecodeToken give nothing from the start.
  if (FTextSize == 0) {
    FAtEnd = 1;
    return;
  }
  // A length the stream cannot produce would only be found out once the stream runs dry, after
  // decoding as many characters as those bytes give: hundreds of times their size.
  const uint64_t streamBytes = containerSize > kHeaderSize ? containerSize - kHeaderSize : 0;
  // A 17-byte file holds 10 stream bytes and can give at most (10 + 2) * 580 = 6960 characters, so
  // a declared 7000 is refused here.
  if (FTextSize > LZAriDecoder::MostTextFrom(streamBytes)) throw Exception("Read Error");
  m_decoder = std::make_unique<LZAriDecoder>(m_source, FTextSize);
}

int LZAri::DecodeToken(uint8_t* out) {
  if (m_decoder == nullptr || m_decoder->Decoded() >= FTextSize) return 0;
  return m_decoder->DecodeToken(out);
}

void LZAri::ReadLine(std::string& line) {
  line.clear();
  bool lineFeed = false;
  while (m_decoder && m_decoder->Decoded() < FTextSize && !lineFeed) {
    // A new token is decoded into the ring only once everything the last one gave has been handed
    // out.
    if (FRingOut == FRingIn) {
      FRingIn = m_decoder->DecodeToken(FRing);
      FRingOut = 0;
    }
    // When this token completed the text, its characters are handed out below, and later calls
    // skip the loop and take one more line of the ring each.
    if (m_decoder->Decoded() < FTextSize)
      lineFeed = CopyRingLine(line);
    else
      FAtEnd = 1;
    // No layout holds such a line: a stream that makes one would have it grow to its length.
    if (line.size() > kLongestScrLine) throw Exception("Read Error");
  }
  if (FAtEnd) CopyRingLine(line);
}

// Ring "ab\ncd" with FRingOut 0 appends "ab\n", moves FRingOut to 3 and returns true.
bool LZAri::CopyRingLine(std::string& line) {
  const uint8_t* start = FRing + FRingOut;
  const uint8_t* end = FRing + FRingIn;
  const void* found = std::memchr(start, '\n', static_cast<size_t>(end - start));
  const uint8_t* stop = found ? static_cast<const uint8_t*>(found) + 1 : end;
  line.append(reinterpret_cast<const char*>(start), static_cast<size_t>(stop - start));
  FRingOut = static_cast<int>(stop - FRing);
  return found != nullptr;
}

std::string LZAri::Encode(std::string_view text, std::function<void()> step) {
  if (text.size() > UINT32_MAX) throw Exception("Write Error");
  const auto size = static_cast<uint32_t>(text.size());
  std::string bytes(kMagic, 3);
  // Length bytes go low byte first, as ReadHeader expects them.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(size >> shift));
  // An empty text is the seven header bytes alone; with no encoder, step is never called.
  if (size > 0) {
    auto encoder = std::make_unique<LZAriEncoder>(bytes, std::move(step));
    encoder->Compress(text);
  }
  return bytes;
}

std::string LZAri::Encode(std::string_view text) { return Encode(text, nullptr); }

namespace {

bool HasLineLongerThanTheLayoutHolds(std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    const size_t feed = text.find('\n', start);
    // The line's feed counts toward its length; a last line without one runs to the end of the
    // text.
    const size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
    if (end - start > kLongestScrLine) return true;
    start = end;
  }
  return false;
}

}  // namespace

void LZAri::WriteFile(const std::string& fileName, std::string_view text) {
  if (HasLineLongerThanTheLayoutHolds(text)) throw Exception("Write Error");
  std::string bytes;
  {
    // Only a non-empty text gets the progress window, and only then can step run, so the optional
    // is never empty when it is stepped. The window closes before the file is written.
    std::optional<ProgressScope> progress;
    if (!text.empty()) progress.emplace();
    bytes = Encode(text, [&progress] { progress->Step(); });
  }
  // Compressed in memory first, so a file that exists is replaced only by a whole new one.
  try {
    WriteFileAtomically(fileName, bytes);
  } catch (const EInOutError&) {
    // Only EInOutError becomes "Write Error"; other exceptions pass through unchanged.
    throw Exception("Write Error");
  }
}
