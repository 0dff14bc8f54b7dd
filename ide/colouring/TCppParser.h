// TCppParser: the tokenizer for C and C++ source.
#pragma once

#include "colouring/TParser.h"

class TCppParser : public TParser {
public:
  TCppParser();
  void ProcessChar(char Ch, char Next) override;
};
