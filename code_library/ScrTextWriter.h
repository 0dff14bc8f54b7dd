// ScrTextWriter: lays a document out as the plain text of an SCR file, the layout the reader
// reads back.
#pragma once

#include <string>
#include <string_view>

class TCodeElement;
class TSourceCode;

class ScrTextWriter {
public:
  explicit ScrTextWriter(TSourceCode& document) : m_document(document) {}

  // The whole text, every line ending in CR LF, the last one "// End".
  std::string Text();

private:
  void WriteSection(const char* owner);
  void WriteHeader(TCodeElement& e);
  void WriteCode(TCodeElement& e);
  void Line(std::string_view keyword, const char* value);
  void Line(std::string_view text);

  TSourceCode& m_document;
  std::string m_text;
  bool m_sectionCreatorWritten = false;
  std::string m_sectionCreator;
};
