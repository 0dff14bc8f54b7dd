// RichEditSearch: find and replace in a rich edit, as the Find and Replace dialogs ask for them.
#pragma once

#include "rtl/AnsiString.h"

class TRichEdit;

struct TSearchRequest {
  AnsiString Text;
  bool Down = true;
  bool MatchCase = false;
  bool WholeWord = false;
};

// Searches from the caret (down: from the end of the selection; up: from its start) and selects
// the hit. False, with the selection unchanged, when there is none.
bool FindNextMatch(TRichEdit& edit, const TSearchRequest& request);
// Replaces the selection with replacement when it is a match of the request, with the colouring
// of what it put in (through OnEdited) in the same undo step.
bool ReplaceSelectedMatch(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement);
// Replaces every match in the page, as one undo step with the colouring of what it put in
// (through OnEdited, once a line with every replacement on it); returns how many.
int ReplaceAllMatches(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement);
