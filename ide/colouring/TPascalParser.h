// TPascalParser: the tokenizer for Pascal source.
#pragma once

#include "colouring/TParser.h"

class TPascalParser : public TParser {
public:
  TPascalParser();
  void ProcessChar(char Ch, char Next) override;
};
