// Editor window speed: the time from a key press to idle in a 1 MB assembler page opened as
// File > Open opens it (coloured), and in an empty page; File > Open of 5 MB of varied assembler
// against the same text loaded plain into the same control and against a bare QPlainTextEdit
// with a QSyntaxHighlighter marking the same keywords and comments; and inserting a 5 KB module
// at the top of the 1 MB page (opened coloured, and loaded plain); and a blink of the caret on a
// page of one 1 MB line against a bare QPlainTextEdit and against the same words in lines; and a
// Replace All over the 1 MB page against the same replacement not recoloured. Run with
// QT_QPA_PLATFORM=offscreen. The comparisons take the best processor time of alternating runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <vector>

#include <QPlainTextEdit>
#include <QSet>
#include <QSyntaxHighlighter>
#include <functional>
#include <memory>

#include "BenchSummary.h"
#include "DataFile.h"
#include "Unit2.h"
#include "VariedAssembler.h"
#include "colouring/ParserKeywords.h"
#include "colouring/SourceFileToRtf.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditSearch.h"
#include "ui/RichEditWidget.h"
#include "ui/TApplication.h"
#include "ui/TPageControl.h"
#include "ui/testing/UserInput.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSamples = 300;
constexpr int kLongLine = 8000;

// About 30,000 lines, 1 MB, with three long lines well away from the start, middle and end
// (where the other keys are measured).
std::string AssemblerPage(size_t bytes) {
  static const char* const kLines[] = {
      "    mov eax, [ebx+4]        ; load the count\r\n",
      "    add eax, 1\r\n",
      "loop_%d:\r\n",
      "    push ebp\r\n",
      "    db 'text', 0\r\n",
      "    cmp ecx, edx\r\n",
  };
  std::string page;
  page.reserve(bytes + 3 * kLongLine);
  size_t longAt[] = {bytes / 4, (bytes * 3) / 5, (bytes * 17) / 20};
  int next = 0;
  for (int i = 0; page.size() < bytes; ++i) {
    if (next < 3 && page.size() >= longAt[next]) {
      page += "    dd " + std::string(kLongLine, '1') + "\r\n";
      ++next;
    }
    std::string line = kLines[i % 6];
    if (line.find("%d") != std::string::npos) line.replace(line.find("%d"), 2, std::to_string(i));
    page += line;
  }
  return page;
}

void EnsureApplication() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UserInput::EnsureApplication();
}

struct EditorWindow {
  EditorWindow() {
    EnsureApplication();
    window = new TForm2(nullptr);
    window->AfterConstruction();
    window->Show();
  }
  ~EditorWindow() { delete window; }
  TRichEdit& editor() { return *window->ActiveEditor(); }
  TForm2* window;
};

void SendKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Press to idle: the key's events, then every event it left behind (repaints included). The
// processor time of the same span shows the work alone when other programs share the machine.
struct KeyTime {
  double wall;
  double cpu;
};

KeyTime KeyToIdle(TRichEdit& edit, int key, const QString& text) {
  auto start = Clock::now();
  double cpuStart = ThreadCpuMicroseconds();
  SendKey(edit.Editor(), key, text);
  QApplication::processEvents();
  return {.wall = std::chrono::duration<double, std::micro>(Clock::now() - start).count(),
          .cpu = ThreadCpuMicroseconds() - cpuStart};
}

enum class Key { Letter, Delimiter, Digit, Backspace, Semicolon };
enum class Where { Start, Middle, End };

// The caret for the samples: at the start, middle or end of the page; ';' at a long line's start.
int CaretFor(TRichEdit& edit, Where where, Key key) {
  int length = edit.GetTextLen();
  int target = where == Where::Start ? 0 : where == Where::Middle ? length / 2 : length;
  if (key == Key::Semicolon) {
    const std::string needle = "    dd 1111";
    QString all = edit.Editor()->toPlainText();
    int from = where == Where::Start ? 0 : where == Where::Middle ? length / 2 : (length * 7) / 10;
    int at = static_cast<int>(all.indexOf(QString::fromStdString(needle), from));
    return at < 0 ? target : at + 7;
  }
  int line = edit.LineFromChar(target);
  return edit.LineIndex(line) + std::min(4, edit.LineLength(edit.LineIndex(line)));
}

// A page with nothing but one long line, the comparison for ';' on a long line.
std::string LongLinePage() { return "    dd " + std::string(kLongLine, '1') + "\r\n"; }

enum class Page { Empty, LongLine, Large };

// Every sample starts from the same page: what it typed is undone before the next one (undo
// steps are the keys, so one undo per key typed), outside the measured span.
KeyTime Sample(TRichEdit& edit, Key key) {
  KeyTime time{};
  int steps = 1;
  switch (key) {
    case Key::Letter: time = KeyToIdle(edit, Qt::Key_A, "a"); break;
    case Key::Delimiter:
      edit.SetSelText("mov");
      QApplication::processEvents();
      time = KeyToIdle(edit, Qt::Key_Space, " ");
      steps = 2;
      break;
    case Key::Digit: time = KeyToIdle(edit, Qt::Key_1, "1"); break;
    case Key::Backspace:
      edit.SetSelText("x");
      QApplication::processEvents();
      time = KeyToIdle(edit, Qt::Key_Backspace, "\b");
      steps = 2;
      break;
    case Key::Semicolon: time = KeyToIdle(edit, Qt::Key_Semicolon, ";"); break;
  }
  for (int i = 0; i < steps; ++i) edit.Undo();
  QApplication::processEvents();
  return time;
}

double Percentile(std::vector<double> samples, int percent) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() * percent / 100];
}

void KeyBenchmark(benchmark::State& state, Key key, Where where, Page page) {
  EditorWindow window;
  if (page != Page::Empty) {
    // Opened as File > Open opens an .asm file: coloured.
    const bench::DataFile file("orrery_bench_keys.asm", page == Page::Large ? AssemblerPage(1 << 20) : LongLinePage());
    window.window->OpenEditorFile(file.Path());
  }
  TRichEdit& edit = window.editor();
  QApplication::processEvents();
  int caret = CaretFor(edit, where, key);
  const int length = edit.GetTextLen();
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    wall.clear();
    cpu.clear();
    for (int i = 0; i < kSamples; ++i) {
      // The caret is placed and its repaint done before the key is measured.
      edit.SetSelStart(caret);
      QApplication::processEvents();
      KeyTime time = Sample(edit, key);
      wall.push_back(time.wall);
      cpu.push_back(time.cpu);
    }
  }
  if (edit.GetTextLen() != length) state.SkipWithError("undoing the samples did not give the page back");
  state.counters["p50_us"] = Percentile(wall, 50);
  state.counters["p99_us"] = Percentile(wall, 99);
  state.counters["cpu_p50_us"] = Percentile(cpu, 50);
  state.counters["cpu_p99_us"] = Percentile(cpu, 99);
}

void RegisterKeyBenchmarks() {
  const std::pair<Key, const char*> keys[] = {{Key::Letter, "letter"},
                                              {Key::Delimiter, "delimiter_after_keyword"},
                                              {Key::Digit, "digit"},
                                              {Key::Backspace, "backspace"},
                                              {Key::Semicolon, "semicolon_long_line"}};
  const std::pair<Where, const char*> places[] = {
      {Where::Start, "start"}, {Where::Middle, "middle"}, {Where::End, "end"}};
  for (const auto& [key, keyName] : keys) {
    benchmark::RegisterBenchmark((std::string("KeyToIdle/empty_page/") + keyName).c_str(),
                                 [key = key](benchmark::State& s) { KeyBenchmark(s, key, Where::Start, Page::Empty); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    if (key == Key::Semicolon)
      benchmark::RegisterBenchmark(
          (std::string("KeyToIdle/long_line_page/") + keyName).c_str(),
          [key = key](benchmark::State& s) { KeyBenchmark(s, key, Where::Start, Page::LongLine); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    for (const auto& [where, whereName] : places)
      benchmark::RegisterBenchmark(
          (std::string("KeyToIdle/1MB_page/") + keyName + "/" + whereName).c_str(),
          [key = key, where = where](benchmark::State& s) { KeyBenchmark(s, key, where, Page::Large); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  }
}

// The bare Qt editor: the keywords bold and the comments italic, found line by line as the
// highlighter is asked to.
class AsmHighlighter : public QSyntaxHighlighter {
public:
  explicit AsmHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    for (const char* word : AsmKeywords()) m_keywords.insert(QString::fromLatin1(word).toLower());
    m_bold.setFontWeight(QFont::Bold);
    m_italic.setFontItalic(true);
  }

protected:
  void highlightBlock(const QString& text) override {
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
      const QChar c = text[i];
      if (c == u';') {
        setFormat(static_cast<int>(i), static_cast<int>(length - i), m_italic);
        return;
      }
      if (c == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        i = close < 0 ? length : close + 1;
        continue;
      }
      if (c.isLetter() || c == u'_') {
        qsizetype end = i + 1;
        while (end < length && (text[end].isLetterOrNumber() || text[end] == u'_')) ++end;
        if (m_keywords.contains(text.mid(i, end - i).toLower()))
          setFormat(static_cast<int>(i), static_cast<int>(end - i), m_bold);
        i = end;
        continue;
      }
      ++i;
    }
  }

private:
  QSet<QString> m_keywords;
  QTextCharFormat m_bold;
  QTextCharFormat m_italic;
};

struct BareEditor {
  BareEditor() : highlighter(editor.document()) {
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    editor.setFont(font);
    editor.resize(800, 600);
    editor.show();
  }
  QPlainTextEdit editor;
  AsmHighlighter highlighter;
};

double CpuSeconds(const std::function<void()>& action) {
  const double start = ThreadCpuMicroseconds();
  action();
  return (ThreadCpuMicroseconds() - start) / 1e6;
}

// File > Open of a file to idle, the processor time it took; the page it made is closed after.
double OpenToIdleSeconds(EditorWindow& window, const bench::DataFile& file) {
  const double seconds = CpuSeconds([&] {
    window.window->OpenEditorFile(file.Path());
    QApplication::processEvents();
  });
  window.window->ActiveEditor()->SetModified(false);
  window.window->ClosePage();
  QApplication::processEvents();
  return seconds;
}

// File > Open of 5 MB of varied assembler (coloured, to idle) against loading the same text plain
// into the same control and into a bare QPlainTextEdit with a highlighter, alternately. Each side
// starts from a control of its own made for it (File > Open makes a new page), and what it made
// is taken down after the measured span.
void OpenAgainstPlainAndBareQt(benchmark::State& state) {
  EditorWindow window;
  const std::string text = VariedAssembler(5 << 20);
  const bench::DataFile file("orrery_bench_open_5mb.asm", text);
  const QString decoded = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  auto open = [&] { return OpenToIdleSeconds(window, file); };
  auto plain = [&] {
    const double seconds = CpuSeconds([&] {
      window.window->NewPage();
      window.editor().LoadBytes(text);
      QApplication::processEvents();
    });
    window.window->ActiveEditor()->SetModified(false);
    window.window->ClosePage();
    QApplication::processEvents();
    return seconds;
  };
  auto bareQt = [&] {
    std::unique_ptr<BareEditor> bare;
    const double seconds = CpuSeconds([&] {
      bare = std::make_unique<BareEditor>();
      bare->editor.setPlainText(decoded);
      QApplication::processEvents();
    });
    bare.reset();
    QApplication::processEvents();
    return seconds;
  };
  bench::Timings againstPlain, againstBare;
  for (auto _ : state) {
    againstPlain = bench::TimeAlternately(5, open, plain);
    againstBare = bench::TimeAlternately(5, open, bareQt);
  }
  state.counters["coloured_ms"] = std::min(againstPlain.product, againstBare.product) * 1e3;
  state.counters["plain_ms"] = againstPlain.reference * 1e3;
  state.counters["bare_qt_ms"] = againstBare.reference * 1e3;
  bench::Record("File > Open, 5 MB varied asm coloured (the same text loaded plain, same control)",
                againstPlain.product * 1e3, againstPlain.reference * 1e3, "ms cpu", bench::Goal::TimeAtMost, 1.3);
  bench::Record("File > Open, 5 MB varied asm coloured (bare QPlainTextEdit + QSyntaxHighlighter)",
                againstBare.product * 1e3, againstBare.reference * 1e3, "ms cpu", bench::Goal::TimeAtMost, 1.0);
}

// The text of a page of one long line: words without keywords, as in a data dump.
std::string OneLongLine(size_t bytes) {
  std::string line;
  line.reserve(bytes + 16);
  while (line.size() < bytes) line += "abcdefghij ";
  return line;
}

// The same words in lines of 88 characters.
std::string ShortLinesOf(const std::string& line) {
  std::string lines;
  for (size_t i = 0; i < line.size(); i += 88) lines += line.substr(i, 88) + "\r\n";
  return lines;
}

constexpr int kBlinksPerRound = 20;

// What one blink of the caret costs: the caret's rectangle painted again, at once.
double BlinkSeconds(QPlainTextEdit& editor) {
  return CpuSeconds([&] {
    for (int i = 0; i < kBlinksPerRound; ++i) editor.viewport()->repaint(editor.cursorRect().adjusted(-2, -2, 2, 2));
  });
}

// The caret blinking at the start of a 1 MB page that is one line, opened as File > Open opens
// it, against a bare QPlainTextEdit holding the same line and against the same words opened in
// lines of 88 characters. A blink while nobody types is all an open page costs.
void CaretBlinkOnOneLongLine(benchmark::State& state) {
  EditorWindow window;
  const std::string line = OneLongLine(1 << 20);
  const bench::DataFile longFile("orrery_bench_one_line.asm", line);
  const bench::DataFile linesFile("orrery_bench_short_lines.asm", ShortLinesOf(line));
  auto openedAt = [&](const bench::DataFile& file) {
    window.window->OpenEditorFile(file.Path());
    TRichEdit& edit = window.editor();
    edit.SetSelStart(0);
    QApplication::processEvents();
    return static_cast<QPlainTextEdit*>(edit.Editor());
  };
  QPlainTextEdit* longPage = openedAt(longFile);
  QPlainTextEdit* linesPage = openedAt(linesFile);
  BareEditor bare;
  bare.editor.setPlainText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  QApplication::processEvents();
  auto onLongPage = [&] {
    window.window->EditorPageControl->SetActivePageIndex(window.window->EditorPageControl->PageCount() - 2);
    QApplication::processEvents();
    return BlinkSeconds(*longPage);
  };
  auto onLinesPage = [&] {
    window.window->EditorPageControl->SetActivePageIndex(window.window->EditorPageControl->PageCount() - 1);
    QApplication::processEvents();
    return BlinkSeconds(*linesPage);
  };
  bench::Timings againstBare, againstLines;
  for (auto _ : state) {
    againstBare = bench::TimeAlternately(5, onLongPage, [&] { return BlinkSeconds(bare.editor); });
    againstLines = bench::TimeAlternately(5, onLongPage, onLinesPage);
  }
  const double perBlink = 1e6 / kBlinksPerRound;
  state.counters["one_line_us_per_blink"] = std::min(againstBare.product, againstLines.product) * perBlink;
  state.counters["bare_qt_us_per_blink"] = againstBare.reference * perBlink;
  state.counters["short_lines_us_per_blink"] = againstLines.reference * perBlink;
  bench::Record("Caret blink on a 1 MB one-line page (bare QPlainTextEdit, same line)", againstBare.product * perBlink,
                againstBare.reference * perBlink, "us cpu", bench::Goal::TimeAtMost, 0.1);
  bench::Record("Caret blink on a 1 MB one-line page (the same words in lines of 88)", againstLines.product * perBlink,
                againstLines.reference * perBlink, "us cpu", bench::Goal::TimeAtMost, 5.0);
}

// File > Open of a 20 MB file of one line against the same bytes in lines of 80 characters, in
// one run and alternately, each into a page of its own; then on each page the caret's blink and
// a key typed at the far end of the text. Opening, showing and typing cost about the same per
// byte whatever the lines' lengths.
void OpenOneLineAgainstLines(benchmark::State& state) {
  EditorWindow window;
  const std::string line = OneLongLine(20 << 20);
  std::string lines;
  for (size_t i = 0; i < line.size(); i += 78) lines += line.substr(i, 78) + "\r\n";
  const bench::DataFile longFile("orrery_bench_20mb_one_line.txt", line);
  const bench::DataFile linesFile("orrery_bench_20mb_lines.txt", lines);
  bench::Timings opening;
  for (auto _ : state)
    opening = bench::TimeAlternately(
        3, [&] { return OpenToIdleSeconds(window, longFile); }, [&] { return OpenToIdleSeconds(window, linesFile); });
  // Both pages open, the caret at the end of each.
  auto openedAtEnd = [&](const bench::DataFile& file) {
    window.window->OpenEditorFile(file.Path());
    TRichEdit& edit = window.editor();
    edit.SetSelStart(edit.GetTextLen());
    QApplication::processEvents();
    return &edit;
  };
  TRichEdit* longPage = openedAtEnd(longFile);
  TRichEdit* linesPage = openedAtEnd(linesFile);
  if (longPage->LineCount() != 1 || longPage->GetTextLen() != static_cast<int>(line.size()))
    state.SkipWithError("the one-line page does not hold its line");
  auto show = [&](int fromEnd) {
    window.window->EditorPageControl->SetActivePageIndex(window.window->EditorPageControl->PageCount() - fromEnd);
    QApplication::processEvents();
  };
  auto blink = [&](TRichEdit* page, int fromEnd) {
    show(fromEnd);
    return BlinkSeconds(*page->Editor());
  };
  const bench::Timings blinks = bench::TimeAlternately(
      5, [&] { return blink(longPage, 2); }, [&] { return blink(linesPage, 1); });
  auto typeKey = [&](TRichEdit* page, int fromEnd) {
    show(fromEnd);
    const double cpu = KeyToIdle(*page, Qt::Key_A, "a").cpu;
    page->Undo();
    QApplication::processEvents();
    return cpu / 1e6;
  };
  const bench::Timings keys = bench::TimeAlternately(
      20, [&] { return typeKey(longPage, 2); }, [&] { return typeKey(linesPage, 1); });
  const double perBlink = 1e6 / kBlinksPerRound;
  state.counters["open_one_line_ms"] = opening.product * 1e3;
  state.counters["open_lines_ms"] = opening.reference * 1e3;
  state.counters["blink_one_line_us"] = blinks.product * perBlink;
  state.counters["blink_lines_us"] = blinks.reference * perBlink;
  state.counters["key_one_line_us"] = keys.product * 1e6;
  state.counters["key_lines_us"] = keys.reference * 1e6;
  bench::Record("File > Open, 20 MB of one line (the same bytes in lines of 80)", opening.product * 1e3,
                opening.reference * 1e3, "ms cpu", bench::Goal::TimeAtMost, 1.5);
  bench::Record("Caret blink at the end of a 20 MB one-line page (the same bytes in lines of 80)",
                blinks.product * perBlink, blinks.reference * perBlink, "us cpu", bench::Goal::TimeAtMost, 5.0);
  bench::Record("Key press to idle at the end of a 20 MB one-line page (the same bytes in lines of 80)",
                keys.product * 1e6, keys.reference * 1e6, "us cpu", bench::Goal::TimeAtMost, 5.0);
}

std::string Module() {
  std::string module;
  while (module.size() < 5 * 1024) module += "    mov eax, [ebp+8] ; argument\r\n    call Function\r\n";
  return module;
}

// The page a user has open: the 1 MB .asm file opened through File > Open, so coloured at load.
// With earlier set, a module was inserted at the top once before, so the page already carries
// the colours of typing from there to its end.
void InsertModuleAtTopOfOpenedPage(benchmark::State& state, bool earlier) {
  EditorWindow window;
  const bench::DataFile module("orrery_bench_module.ins", Module());
  const bench::DataFile page("orrery_bench_1mb.asm", AssemblerPage(1 << 20));
  for (auto _ : state) {
    state.PauseTiming();
    window.window->OpenEditorFile(page.Path());
    QApplication::processEvents();
    window.editor().SetSelStart(0);
    if (earlier) {
      window.window->InsertFileAtCaret(module.Path());
      QApplication::processEvents();
      window.editor().SetSelStart(0);
    }
    state.ResumeTiming();
    window.window->InsertFileAtCaret(module.Path());
    QApplication::processEvents();
    state.PauseTiming();
    window.editor().SetModified(false);
    window.window->ClosePage();
    state.ResumeTiming();
  }
}

// The same text loaded as plain uncoloured bytes.
void InsertModuleAtTopOfPlainPage(benchmark::State& state) {
  EditorWindow window;
  const bench::DataFile module("orrery_bench_module.ins", Module());
  std::string page = AssemblerPage(1 << 20);
  for (auto _ : state) {
    state.PauseTiming();
    window.editor().LoadBytes(page);
    window.editor().SetSelStart(0);
    state.ResumeTiming();
    window.window->InsertFileAtCaret(module.Path());
    QApplication::processEvents();
  }
}

// Replace All of a register over the 1 MB page opened coloured (about 10,000 of its 30,000
// lines change), colouring what it put in, against the same replacement with no colouring,
// alternately; each run opens the page afresh, untimed. Colouring a line costs a few
// replacements of it (about 2.5 times the replacement alone here).
void ReplaceAllOverOpenedPage(benchmark::State& state) {
  EditorWindow window;
  const bench::DataFile page("orrery_bench_replace_1mb.asm", AssemblerPage(1 << 20));
  const TSearchRequest request{.Text = "eax", .Down = true, .MatchCase = false, .WholeWord = true};
  auto replaceAll = [&](bool recolour) {
    window.window->OpenEditorFile(page.Path());
    QApplication::processEvents();
    TRichEdit& editor = window.editor();
    auto edited = editor.OnEdited;
    if (!recolour) editor.OnEdited = nullptr;
    const double seconds = CpuSeconds([&] {
      ReplaceAllMatches(editor, request, "ebx");
      QApplication::processEvents();
    });
    editor.OnEdited = edited;
    editor.SetModified(false);
    window.window->ClosePage();
    QApplication::processEvents();
    return seconds;
  };
  bench::Timings timings;
  for (auto _ : state)
    timings = bench::TimeAlternately(
        3, [&] { return replaceAll(true); }, [&] { return replaceAll(false); });
  state.counters["recoloured_ms"] = timings.product * 1e3;
  state.counters["uncoloured_ms"] = timings.reference * 1e3;
  bench::Record("Replace All over a 1 MB page opened coloured (the same replacement not recoloured)",
                timings.product * 1e3, timings.reference * 1e3, "ms cpu", bench::Goal::TimeAtMost, 6.0);
}

}  // namespace

int main(int argc, char** argv) {
  EnsureApplication();
  RegisterKeyBenchmarks();
  benchmark::RegisterBenchmark("CaretBlink/1MB_one_line_page_against_bare_Qt_and_short_lines", CaretBlinkOnOneLongLine)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("Open/20MB_one_line_against_80_character_lines", OpenOneLineAgainstLines)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("Open/5MB_varied_asm_against_plain_and_bare_Qt", OpenAgainstPlainAndBareQt)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("InsertFileAtCaret/5KB_module_top_of_1MB_page",
                               [](benchmark::State& s) { InsertModuleAtTopOfOpenedPage(s, false); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("InsertFileAtCaret/5KB_module_top_of_1MB_page_after_an_earlier_insert",
                               [](benchmark::State& s) { InsertModuleAtTopOfOpenedPage(s, true); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("InsertFileAtCaret/5KB_module_top_of_1MB_plain_page", InsertModuleAtTopOfPlainPage)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("ReplaceAll/register_over_1MB_page_against_no_recolouring", ReplaceAllOverOpenedPage)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
