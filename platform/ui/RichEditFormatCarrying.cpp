// RichEditFormatCarrying: the stretches of a document's text a change of formats changes.
#include "ui/RichEditFormatCarrying.h"

#include <QTextDocument>
#include <algorithm>
#include <climits>

namespace {

// How many lines the walk steps forward before it looks the line up instead.
constexpr int kMaxLinesStepped = 16;

}  // namespace

// A line's position is looked up in the document's tree; stepping forward adds lengths instead.
QTextBlock RichEditFormatCarrying::BlockAt(int position) {
  // The cached line is reused when the position lies at or after its start: each step adds the
  // line's length, so a walk forward from the last line asked about avoids the tree, but only up
  // to kMaxLinesStepped lines.
  if (m_block.isValid() && m_blockStart <= position) {
    for (int stepped = 0; stepped < kMaxLinesStepped; ++stepped) {
      int next = m_blockStart + m_block.length();
      if (position < next) return m_block;
      m_block = m_block.next();
      m_blockStart = next;
      // A new line makes the fragments taken from the old one stale.
      ForgetFragments();
      if (!m_block.isValid()) break;
    }
  }
  // A position before the cached line, a walk past kMaxLinesStepped lines or a walk off the end
  // falls back to the document's lookup; an invalid block gets start 0.
  m_block = m_document.findBlock(position);
  m_blockStart = m_block.isValid() ? m_block.position() : 0;
  ForgetFragments();
  return m_block;
}

void RichEditFormatCarrying::ForgetFragments() {
  m_fragments.clear();
  m_fragmentsTaken = false;
  // An empty range (INT_MAX to INT_MIN) overlaps no stretch, so nothing counts as changed.
  m_changedFrom = INT_MAX;
  m_changedTo = INT_MIN;
}

// A line's fragments follow one another from its first position.
void RichEditFormatCarrying::TakeFragments() {
  m_fragments.clear();
  // Each entry keeps where its fragment ends, not where it starts: fragment starts come from the
  // previous entry's end.
  int fragmentStart = m_blockStart;
  for (auto it = m_block.begin(); !it.atEnd(); ++it) {
    QTextFragment fragment = it.fragment();
    int index = fragment.charFormatIndex();
    // A format index is remembered the first time any line shows it, so Unchanged and Changed can
    // work on the stored format later.
    if (index >= 0 && (static_cast<size_t>(index) >= m_storedFormats.size() || !m_storedFormats[index]))
      Remember(index, fragment.charFormat());
    fragmentStart += fragment.length();
    m_fragments.push_back({fragmentStart, index});
  }
  m_fragmentsTaken = true;
  m_changedFrom = INT_MAX;
  m_changedTo = INT_MIN;
}

void RichEditFormatCarrying::Remember(int index, const QTextCharFormat& format) {
  if (static_cast<size_t>(index) >= m_storedFormats.size()) m_storedFormats.resize(index + 1);
  m_storedFormats[index] = format;
}

bool RichEditFormatCarrying::Unchanged(int index, int changeId, const Change& change) {
  // A negative change id or format index is never treated as unchanged, so its stretch is always
  // handed out.
  if (changeId < 0 || index < 0) return false;
  if (static_cast<size_t>(changeId) >= m_unchanged.size()) m_unchanged.resize(changeId + 1);
  std::vector<signed char>& known = m_unchanged[changeId];
  if (static_cast<size_t>(index) >= known.size()) known.resize(index + 1, -1);
  // The answer is cached per change id and format index (-1 unknown, 1 unchanged, 0 changed), so
  // each format is compared once per change.
  if (known[index] < 0) known[index] = Changed(index, changeId, change) == *m_storedFormats[index] ? 1 : 0;
  return known[index] == 1;
}

const QTextCharFormat& RichEditFormatCarrying::Changed(int index, int changeId, const Change& change) {
  if (static_cast<size_t>(changeId) >= m_changed.size()) m_changed.resize(changeId + 1);
  auto& changed = m_changed[changeId];
  if (static_cast<size_t>(index) >= changed.size()) changed.resize(index + 1);
  if (!changed[index]) changed[index] = change(*m_storedFormats[index]);
  return *changed[index];
}

void RichEditFormatCarrying::Lack(int from, int to, int index) {
  // A stretch that starts where the last ended, with the same format index, lengthens the last one
  // instead of adding another.
  if (!m_stretches.empty() && m_stretches.back().To == from && m_stretches.back().StoredIndex == index)
    m_stretches.back().To = to;
  else
    m_stretches.push_back({from, to, index});
}

// The fragments taken from a line stay true outside the stretches handed out since: the caller
// changes those alone.
const std::vector<RichEditFormatCarrying::Stretch>& RichEditFormatCarrying::StretchesChanged(int start, int end,
                                                                                             int changeId,
                                                                                             const Change& change) {
  m_stretches.clear();
  for (int position = start; position < end;) {
    QTextBlock block = BlockAt(position);
    if (!block.isValid()) {
      // Past the document's end the rest of the range becomes one stretch with no format index.
      Lack(position, end, -1);
      break;
    }
    int blockEnd = m_blockStart + block.length();
    // The fragments are taken again when this part of the line overlaps stretches handed out
    // earlier, since the caller has changed those.
    if (!m_fragmentsTaken || (position < m_changedTo && std::min(end, blockEnd) > m_changedFrom)) TakeFragments();
    // The first fragment ending after position holds it: for a line at 10 with fragment ends 13
    // and 15, position 12 finds the one ending at 13, which starts at 10.
    auto fragment = std::upper_bound(m_fragments.begin(), m_fragments.end(), position,
                                     [](int p, const Fragment& f) { return p < f.End; });
    int fragmentStart = fragment == m_fragments.begin() ? m_blockStart : std::prev(fragment)->End;
    for (; fragment != m_fragments.end() && fragmentStart < end; ++fragment) {
      int from = std::max(fragmentStart, position);
      int to = std::min(fragment->End, end);
      if (from < to && !Unchanged(fragment->FormatIndex, changeId, change)) Lack(from, to, fragment->FormatIndex);
      fragmentStart = fragment->End;
    }
    // The line's last position (its break) is always handed out with no format index when it lies
    // in the range.
    if (blockEnd - 1 >= position && blockEnd - 1 < end) Lack(blockEnd - 1, blockEnd, -1);
    // Taking at least one step keeps an empty block from looping forever.
    position = std::max(position + 1, blockEnd);
  }
  if (!m_stretches.empty()) {
    // The changed range grows to cover what was handed out, so the next call takes fragments again
    // where they may now be wrong.
    m_changedFrom = std::min(m_changedFrom, m_stretches.front().From);
    m_changedTo = std::max(m_changedTo, m_stretches.back().To);
  }
  return m_stretches;
}
