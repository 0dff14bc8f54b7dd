// RichEditFormatCarrying: which stretches of a document's text a change of character formats
// changes, found by walking the lines forward from one range to the next.
#pragma once

#include <QTextBlock>
#include <QTextCharFormat>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

class RichEditFormatCarrying {
public:
  explicit RichEditFormatCarrying(const QTextDocument& document) : m_document(document) {}

  // A change of character formats: what it makes of a stored format. changeId names a change
  // for as long as this object lives (the same id, the same change), so each stored format is
  // changed only once.
  using Change = std::function<QTextCharFormat(const QTextCharFormat& stored)>;
  // The longest stretches of [start, end), in order, holding a character whose format the
  // change changes; a line break in the range always counts as changed.
  struct Stretch {
    int From, To;
    int StoredIndex;  // the one stored format all of it has, -1 when not known
  };
  const std::vector<Stretch>& StretchesChanged(int start, int end, int changeId, const Change& change);
  // The stored format of index as the change makes it.
  const QTextCharFormat& Changed(int index, int changeId, const Change& change);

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
  bool Unchanged(int index, int changeId, const Change& change);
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
  // Per change id, per stored format index: -1 not known yet, 0 changed, 1 unchanged.
  std::vector<std::vector<signed char>> m_unchanged;
  // Per change id, per stored format index: the format the change makes of it, once made.
  std::vector<std::vector<std::optional<QTextCharFormat>>> m_changed;
  std::vector<Stretch> m_stretches;
};
