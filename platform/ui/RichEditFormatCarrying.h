// RichEditFormatCarrying: which stretches of a document's text do not yet carry a character
// format, found by walking the lines forward from one range to the next.
#pragma once

#include <QTextBlock>
#include <QTextCharFormat>
#include <utility>
#include <vector>

class QTextDocument;

class RichEditFormatCarrying {
public:
  explicit RichEditFormatCarrying(const QTextDocument& document) : m_document(document) {}

  // The longest stretches of [start, end), in order, holding a character that lacks one of the
  // properties format sets or has it with another value; a line break in the range always
  // counts as lacking. formatId names format for as long as this object lives (the same id,
  // the same format), so each stored format is compared with it only once.
  const std::vector<std::pair<int, int>>& StretchesLacking(int start, int end, int formatId, const QTextCharFormat& format);

private:
  // The line holding position; m_blockStart is its first position.
  QTextBlock BlockAt(int position);
  bool Carries(const QTextFragment& fragment, int formatId, const QTextCharFormat& format);
  void Lack(int from, int to);

  const QTextDocument& m_document;
  QTextBlock m_block;
  int m_blockStart = 0;
  // Per format id, per stored format index: -1 not known yet, 0 lacking, 1 carrying.
  std::vector<std::vector<signed char>> m_carries;
  std::vector<std::pair<int, int>> m_stretches;
};
