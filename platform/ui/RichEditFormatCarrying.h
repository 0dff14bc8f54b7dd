// RichEditFormatCarrying: which stretches of a document's text do not yet carry a character
// format, found by walking the lines forward from one range to the next.
#pragma once

#include <QTextBlock>
#include <QTextCharFormat>
#include <optional>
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
  struct Stretch {
    int From, To;
    int StoredIndex;  // the one stored format all of it has, -1 when not known
  };
  const std::vector<Stretch>& StretchesLacking(int start, int end, int formatId, const QTextCharFormat& format);
  // The stored format of index with format merged in, made once per format id.
  const QTextCharFormat& Merged(int index, int formatId, const QTextCharFormat& format);

private:
  struct Fragment {
    int End;          // one past its last position
    int FormatIndex;  // its stored format's index, -1 for none
  };
  // The line holding position; m_blockStart is its first position.
  QTextBlock BlockAt(int position);
  void ForgetFragments();
  void TakeFragments();
  void Remember(int index, const QTextCharFormat& format);
  bool Carries(int index, int formatId, const QTextCharFormat& format);
  void Lack(int from, int to, int index);

  const QTextDocument& m_document;
  QTextBlock m_block;
  int m_blockStart = 0;
  // The current line's fragments as taken, and the span of positions changed since.
  std::vector<Fragment> m_fragments;
  bool m_fragmentsTaken = false;
  int m_changedFrom = 0;
  int m_changedTo = 0;
  // The stored formats met so far, by index.
  std::vector<std::optional<QTextCharFormat>> m_storedFormats;
  // Per format id, per stored format index: -1 not known yet, 0 lacking, 1 carrying.
  std::vector<std::vector<signed char>> m_carries;
  // Per format id, per stored format index: the two merged, once made.
  std::vector<std::vector<std::optional<QTextCharFormat>>> m_merged;
  std::vector<Stretch> m_stretches;
};
