// RichEditFormatCarrying: the stretches of a document's text lacking a character format.
#include "ui/RichEditFormatCarrying.h"

#include <QTextDocument>
#include <algorithm>

namespace {

// How many lines the walk steps forward before it looks the line up instead.
constexpr int kMaxLinesStepped = 16;

bool HasAll(const QTextCharFormat& stored, const QTextCharFormat& format) {
  const QMap<int, QVariant> wanted = format.properties();
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
    if (!stored.hasProperty(it.key()) || stored.property(it.key()) != it.value()) return false;
  return true;
}

}  // namespace

// A line's position is looked up in the document's tree; stepping forward adds lengths instead.
QTextBlock RichEditFormatCarrying::BlockAt(int position) {
  if (m_block.isValid() && m_blockStart <= position) {
    for (int stepped = 0; stepped < kMaxLinesStepped; ++stepped) {
      int next = m_blockStart + m_block.length();
      if (position < next) return m_block;
      m_block = m_block.next();
      m_blockStart = next;
      if (!m_block.isValid()) break;
    }
  }
  m_block = m_document.findBlock(position);
  m_blockStart = m_block.isValid() ? m_block.position() : 0;
  return m_block;
}

bool RichEditFormatCarrying::Carries(const QTextFragment& fragment, int formatId, const QTextCharFormat& format) {
  if (formatId < 0) return false;
  if (static_cast<size_t>(formatId) >= m_carries.size()) m_carries.resize(formatId + 1);
  std::vector<signed char>& known = m_carries[formatId];
  int index = fragment.charFormatIndex();
  if (index < 0) return false;
  if (static_cast<size_t>(index) >= known.size()) known.resize(index + 1, -1);
  if (known[index] < 0) known[index] = HasAll(fragment.charFormat(), format) ? 1 : 0;
  return known[index] == 1;
}

void RichEditFormatCarrying::Lack(int from, int to) {
  if (!m_stretches.empty() && m_stretches.back().second == from)
    m_stretches.back().second = to;
  else
    m_stretches.emplace_back(from, to);
}

const std::vector<std::pair<int, int>>& RichEditFormatCarrying::StretchesLacking(int start, int end, int formatId,
                                                                               const QTextCharFormat& format) {
  m_stretches.clear();
  for (int position = start; position < end;) {
    QTextBlock block = BlockAt(position);
    if (!block.isValid()) {
      Lack(position, end);
      break;
    }
    // A line's fragments follow one another from its first position.
    int fragmentStart = m_blockStart;
    for (auto it = block.begin(); !it.atEnd() && fragmentStart < end; ++it) {
      QTextFragment fragment = it.fragment();
      int fragmentEnd = fragmentStart + fragment.length();
      int from = std::max(fragmentStart, position);
      int to = std::min(fragmentEnd, end);
      if (from < to && !Carries(fragment, formatId, format)) Lack(from, to);
      fragmentStart = fragmentEnd;
    }
    int blockEnd = m_blockStart + block.length();
    if (blockEnd - 1 >= position && blockEnd - 1 < end) Lack(blockEnd - 1, blockEnd);
    position = std::max(position + 1, blockEnd);
  }
  return m_stretches;
}
