// TAsmParser: the tokenizer for assembler source.
#pragma once

#include "colouring/TParser.h"

class TAsmParser : public TParser {
public:
  TAsmParser();
  void ProcessChar(char Ch, char Next) override;
};
