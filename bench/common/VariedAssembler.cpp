// VariedAssembler: lines drawn from a fixed seed, so every run measures the same text.
#include "VariedAssembler.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace {

// Each array's size equals its number of entries; Any picks from them uniformly, so an entry left
// out would become an empty view that could still be picked.
constexpr std::array<std::string_view, 84> kMnemonics = {
    "mov",   "push",  "pop",   "add",   "sub",  "cmp",  "jne",  "je",    "call",  "lea",    "xor",    "test",
    "jmp",   "inc",   "dec",   "ret",   "and",  "or",   "not",  "neg",   "shl",   "shr",    "sar",    "rol",
    "ror",   "imul",  "mul",   "idiv",  "div",  "cdq",  "cbw",  "cwd",   "ja",    "jae",    "jb",     "jbe",
    "jg",    "jge",   "jl",    "jle",   "jz",   "jnz",  "js",   "jns",   "loop",  "xchg",   "nop",    "int",
    "lodsb", "stosb", "movsb", "rep",   "cld",  "std",  "clc",  "stc",   "adc",   "sbb",    "movzx",  "movsx",
    "setz",  "setnz", "cmovz", "bswap", "bt",   "bts",  "btr",  "leave", "enter", "pushad", "popad",  "fld",
    "fstp",  "fadd",  "fmul",  "fdiv",  "fxch", "movd", "movq", "pxor",  "paddd", "emms",   "invoke", "cpuid"};
constexpr std::array<std::string_view, 24> kRegisters = {"eax", "ebx", "ecx", "edx", "esi", "edi", "ebp", "esp",
                                                         "ax",  "bx",  "cx",  "dx",  "al",  "bl",  "cl",  "dl",
                                                         "ah",  "dh",  "mm0", "mm1", "mm7", "es",  "ds",  "fs"};
constexpr std::array<std::string_view, 64> kWords = {
    "the",      "window", "handle", "message", "count",  "buffer", "length", "pointer",  "next",    "entry",  "table",
    "index",    "value",  "result", "error",   "string", "byte",   "word",   "offset",   "loop",    "start",  "end",
    "flag",     "mask",   "shift",  "carry",   "stack",  "frame",  "local",  "argument", "return",  "caller", "saved",
    "register", "clear",  "copy",   "compare", "found",  "skip",   "last",   "first",    "line",    "column", "cursor",
    "text",     "file",   "size",   "read",    "write",  "close",  "open",   "device",   "context", "brush",  "paint",
    "rect",     "width",  "height", "colour",  "font",   "timer",  "thread", "queue",    "node"};
// Five of the eight entries are empty, so three memory operands in eight carry a size prefix.
constexpr std::array<std::string_view, 8> kSizes = {"byte ptr ", "word ptr ", "dword ptr ", "", "", "", "", ""};

// Builds the text line by line in m_text. Make moves the text out, so each object serves one call.
class Lines {
public:
  // The extra 256 bytes allow for the last line, which can run past the requested size.
  explicit Lines(std::size_t bytes) { m_text.reserve(bytes + 256); }

  std::string Make(std::size_t bytes) {
    while (m_text.size() < bytes) Line();
    return std::move(m_text);
  }

private:
  // A value in [0, n), taken from the generator's output by modulo.
  unsigned Pick(unsigned n) { return static_cast<unsigned>(m_random() % n); }
  template <std::size_t N>
  std::string_view Any(const std::array<std::string_view, N>& list) {
    return list[Pick(N)];
  }

  std::string Name() {
    std::string name(Any(kWords));
    // Capitalizing by ASCII offset works because every entry of kWords begins with a lowercase
    // letter. Half the names join a second capitalized word, and a third of them end in 0 to 99:
    // for example "WindowHandle42".
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    if (Pick(2)) {
      std::string_view second = Any(kWords);
      name += static_cast<char>(second[0] - 'a' + 'A');
      name += second.substr(1);
    }
    if (Pick(3) == 0) name += std::to_string(Pick(100));
    return name;
  }

  std::string Number() {
    // Four equally likely forms: a decimal below 256, a hex value such as "0A3h" (a leading 0, one
    // to seven digits, then h), a decimal below 65536, or a power of two from 1 to 2048.
    switch (Pick(4)) {
      case 0: return std::to_string(Pick(256));
      case 1: {
        static const char kHex[] = "0123456789ABCDEF";
        std::string hex = "0";
        for (unsigned i = 0, n = 1 + Pick(7); i < n; ++i) hex += kHex[Pick(16)];
        return hex + "h";
      }
      case 2: return std::to_string(Pick(65536));
      default: return std::to_string(1u << Pick(12));
    }
  }

  // A base register and, a third of the time, an index scaled by 1, 2, 4 or 8; half of these
  // operands also take a displacement that is a multiple of 4 up to 252, negative once in four, as
  // in "dword ptr [ebx+esi*4-12]".
  std::string Memory() {
    std::string operand(kSizes[Pick(kSizes.size())]);
    operand += "[";
    // substr(0, 3) leaves every register name whole, since none is longer than three letters.
    operand += Any(kRegisters).substr(0, 3);
    if (Pick(3) == 0) operand += "+" + std::string(Any(kRegisters).substr(0, 3)) + "*" + std::to_string(1u << Pick(4));
    if (Pick(2)) operand += (Pick(4) ? "+" : "-") + std::to_string(4 * Pick(64));
    return operand + "]";
  }

  std::string Operand() {
    // Cases 3 to 5 fall to the default, so half of all operands are plain registers.
    switch (Pick(6)) {
      case 0: return Number();
      case 1: return Memory();
      case 2: return "offset " + Name();
      default: return std::string(Any(kRegisters));
    }
  }

  void Comment(unsigned words) {
    m_text += "; ";
    for (unsigned i = 0; i < words; ++i) {
      if (i) m_text += ' ';
      m_text += Any(kWords);
      // About one word in 24 is followed by a braced number or a literal backslash-n.
      if (Pick(24) == 0) m_text += Pick(2) ? " {" + Number() + "}" : " \\n";
    }
  }

  void Instruction() {
    m_text += Pick(2) ? "\t" : "        ";
    std::string_view mnemonic = Any(kMnemonics);
    m_text += mnemonic;
    if (mnemonic == "invoke") {
      m_text += ' ';
      m_text += Name();
      for (unsigned i = 0, n = Pick(5); i < n; ++i) m_text += ", " + (Pick(2) ? "addr " + Name() : Operand());
    } else if (Pick(8)) {
      // A mnemonic shorter than four letters is padded to five columns: "mov" gets two spaces and
      // "or" gets three. Longer ones get a single space.
      m_text.append(mnemonic.size() < 4 ? 5 - mnemonic.size() : 1, ' ');
      m_text += Operand();
      if (Pick(3)) m_text += ", " + Operand();
    }
    if (Pick(3) == 0) {
      m_text += Pick(2) ? "\t\t" : "    ";
      Comment(1 + Pick(8));
    }
  }

  void Line() {
    // Ten of the 32 cases make labels, comments, blank lines, procedures, data and directives; the
    // other 22 make instructions.
    switch (Pick(32)) {
      case 0: m_text += Name() + ":"; break;
      case 1: m_text += "@@" + std::to_string(Pick(1000)) + ":"; break;
      case 2: Comment(3 + Pick(10)); break;
      case 3: break;  // a blank line
      case 4: m_text += Name() + " proc uses ebx esi edi, " + Name() + ":DWORD"; break;
      case 5: m_text += Name() + " endp"; break;
      case 6:
        m_text += "sz" + Name() + "\tdb \"";
        for (unsigned i = 0, n = 1 + Pick(6); i < n; ++i)
          m_text += std::string(i ? " " : "") + std::string(Any(kWords));
        m_text += "\", 13, 10, 0";
        break;
      case 7: m_text += "h" + Name() + "\tdd " + Number(); break;
      case 8: m_text += Pick(2) ? "\t.data" : "\t.code"; break;
      case 9: m_text += "include \\masm32\\include\\" + std::string(Any(kWords)) + ".inc"; break;
      default: Instruction(); break;
    }
    m_text += "\r\n";
  }

  // A fixed seed makes the same sequence of picks, so the same bytes always give the same text.
  std::mt19937 m_random{20240518};
  std::string m_text;
};

}  // namespace

// A temporary Lines is used for exactly one Make.
std::string VariedAssembler(std::size_t bytes) { return Lines(bytes).Make(bytes); }
