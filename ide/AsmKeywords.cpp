// AsmKeywords: the assembler keyword tables, each editor window's keyword lists, and the
// keyword colouring of typed and inserted text.
#include "AsmKeywords.h"

#include <algorithm>

#include "richtext/RichEditWordBreak.h"

const char* const EditorFontName = "Courier New";

// Each table is in strictly ascending KeywordCompare order, so the lists built from them hold
// the words in table order.
const std::array<const char*, 487> MnemonicWords = {
    "aaa",       "aad",       "aam",       "aas",      "adc",      "add",      "and",       "arpl",      "bound",
    "bsf",       "bsr",       "bswap",     "bt",       "btc",      "btr",      "bts",       "call",      "cbw",
    "cdq",       "clc",       "cld",       "cli",      "clts",     "cmc",      "cmova",     "cmovae",    "cmovb",
    "cmovbe",    "cmove",     "cmovg",     "cmovge",   "cmovl",    "cmovle",   "cmovne",    "cmovno",    "cmovnp",
    "cmovns",    "cmovo",     "cmovp",     "cmovs",    "cmp",      "cmps",     "cmpsb",     "cmpsd",     "cmpsw",
    "cmpxchg",   "cmpxchg8b", "cpuid",     "cwd",      "cwde",     "daa",      "das",       "dec",       "div",
    "emms",      "enter",     "enterd",    "enterw",   "esc",      "f2xm1",    "fabs",      "fadd",      "faddp",
    "fbld",      "fbstp",     "fchs",      "fclex",    "fcmovb",   "fcmovbe",  "fcmove",    "fcmovnb",   "fcmovnbe",
    "fcmovne",   "fcmovnu",   "fcmovu",    "fcom",     "fcomi",    "fcomip",   "fcomp",     "fcompp",    "fcos",
    "fdecstp",   "fdisi",     "fdiv",      "fdivp",    "fdivr",    "fdivrp",   "femms",     "feni",      "ffree",
    "ffreep",    "fiadd",     "ficom",     "ficomm",   "ficomp",   "fidiv",    "fidivr",    "fild",      "fimul",
    "fincstp",   "finit",     "fist",      "fistp",    "fisub",    "fisubr",   "fld",       "fld1",      "fldcw",
    "fldenv",    "fldl2e",    "fldl2t",    "fldlg2",   "fldln2",   "fldlnz",   "fldpi",     "fldz",      "fmul",
    "fmulp",     "fnclex",    "fndisi",    "fneni",    "fninit",   "fnop",     "fnrstpm",   "fnsave",    "fnsetpm",
    "fnstcw",    "fnstdw",    "fnstenv",   "fnstsg",   "fnstsw",   "fpatan",   "fpreep",    "fprem",     "fprem1",
    "fptan",     "frndint",   "frstor",    "frstpm",   "fsave",    "fscale",   "fsetpm",    "fsin",      "fsincos",
    "fsqrt",     "fst",       "fstcw",     "fstdw",    "fstenv",   "fstp",     "fstsg",     "fstsw",     "fsub",
    "fsubp",     "fsubr",     "fsubrp",    "ftst",     "fucom",    "fucomi",   "fucomip",   "fucomp",    "fucompp",
    "fwait",     "fxam",      "fxch",      "fxrstor",  "fxsave",   "fxtract",  "fyl2x",     "fyl2xp1",   "hlt",
    "idiv",      "imul",      "in",        "inc",      "ins",      "insb",     "insd",      "insw",      "int",
    "int01",     "into",      "invd",      "invlpg",   "iret",     "iretd",    "iretw",     "ja",        "jae",
    "jb",        "jbe",       "jc",        "jcxz",     "je",       "jecxz",    "jg",        "jge",       "jl",
    "jle",       "jmp",       "jna",       "jnae",     "jnb",      "jnbe",     "jnc",       "jne",       "jng",
    "jnge",      "jnl",       "jnle",      "jno",      "jnp",      "jns",      "jnz",       "jo",        "jp",
    "jpe",       "jpo",       "js",        "jz",       "lahf",     "lar",      "lds",       "lea",       "leave",
    "leaved",    "leavew",    "les",       "lfs",      "lgdt",     "lgdtd",    "lgdtw",     "lgs",       "lidt",
    "lidtd",     "lidtw",     "lldt",      "lmsw",     "loadall",  "lock",     "lods",      "lodsb",     "lodsd",
    "lodsw",     "loop",      "loopd",     "loopde",   "loopdne",  "loopdnz",  "loopdz",    "loope",     "loopne",
    "loopnz",    "loopw",     "loopwe",    "loopwne",  "loopwnz",  "loopwz",   "loopz",     "lsl",       "lss",
    "ltr",       "mov",       "movd",      "movq",     "movs",     "movsb",    "movsd",     "movsw",     "movsx",
    "movzx",     "mul",       "neg",       "nop",      "not",      "or",       "out",       "outs",      "outsb",
    "outsd",     "outsw",     "packssdw",  "packsswb", "packuswb", "paddb",    "paddd",     "paddsb",    "paddsiw",
    "paddsw",    "paddusb",   "paddusw",   "paddw",    "pand",     "pandn",    "paveb",     "pavgusb",   "pcmpeqb",
    "pcmpeqd",   "pcmpeqw",   "pcmpgtb",   "pcmpgtd",  "pcmpgtw",  "pdistib",  "pf2id",     "pfacc",     "pfadd",
    "pfcmpeq",   "pfcmpge",   "pfcmpgt",   "pfmax",    "pfmin",    "pfmul",    "pfrcp",     "pfrcpit1",  "pfrcpit2",
    "pfrsqit1",  "pfrsqrt",   "pfsub",     "pfsubr",   "pi2fd",    "pmachriw", "pmaddwd",   "pmagw",     "pmulhriw",
    "pmulhrw",   "pmulhw",    "pmullw",    "pmvgezb",  "pmvlzb",   "pmvnzb",   "pmvzb",     "pop",       "popa",
    "popad",     "popaw",     "popf",      "popfd",    "popfw",    "por",      "prefetch",  "prefetchw", "pslld",
    "psllq",     "psllw",     "psrad",     "psraw",    "psrld",    "psrlq",    "psrlw",     "psubb",     "psubd",
    "psubsb",    "psubsiw",   "psubsw",    "psubusb",  "psubusw",  "psubw",    "punpckhbw", "punpckhdq", "punpckhwd",
    "punpcklbw", "punpckldq", "punpcklwd", "push",     "pusha",    "pushad",   "pushaw",    "pushf",     "pushfd",
    "pushfw",    "pxor",      "rcl",       "rcr",      "rdmsr",    "rdpmc",    "rdshr",     "rdtsc",     "rep",
    "repe",      "repne",     "repnz",     "repz",     "ret",      "retd",     "retf",      "retfd",     "retfw",
    "retn",      "retnd",     "retnw",     "retw",     "rol",      "ror",      "rsdc",      "rsldt",     "rsm",
    "rsts",      "sahf",      "sal",       "salc",     "sar",      "sbb",      "scas",      "scasb",     "scasd",
    "scasw",     "segcs",     "segds",     "seges",    "segfs",    "seggs",    "segss",     "seta",      "setae",
    "setb",      "setbe",     "setc",      "sete",     "setg",     "setge",    "setl",      "setle",     "setna",
    "setnae",    "setnb",     "setnbe",    "setnc",    "setne",    "setng",    "setnge",    "setnl",     "setnle",
    "setno",     "setnp",     "setns",     "setnz",    "seto",     "setp",     "setpe",     "setpo",     "sets",
    "setz",      "sgdt",      "sgdtd",     "sgdtw",    "shl",      "shld",     "shr",       "shrd",      "sidt",
    "sidtd",     "sidtw",     "sldt",      "smint",    "smsw",     "stc",      "std",       "sti",       "stos",
    "stosb",     "stosd",     "stosw",     "str",      "sub",      "svdc",     "svldt",     "svts",      "syscall",
    "sysenter",  "sysexit",   "sysret",    "test",     "ud",       "ud1",      "ud2",       "umov",      "verr",
    "verw",      "wait",      "wbinvd",    "wrmsr",    "wrshr",    "xadd",     "xchg",      "xlat",      "xlatb",
    "xor"};

const std::array<const char*, 63> RegisterWords = {
    "ah",  "al",  "ax",  "bh",  "bl",  "bp",  "bx",  "ch",  "cl",  "cr0", "cr1", "cr2", "cr3", "cr4", "cr5", "cr6",
    "cr7", "cs",  "cx",  "dh",  "di",  "dl",  "dr0", "dr1", "dr2", "dr3", "dr4", "dr5", "dr6", "dr7", "ds",  "dx",
    "eax", "ebp", "ebx", "ecx", "edi", "edx", "es",  "esi", "esp", "fs",  "gs",  "mm0", "mm1", "mm2", "mm3", "mm4",
    "mm5", "mm6", "mm7", "si",  "sp",  "ss",  "st",  "tr0", "tr1", "tr2", "tr3", "tr4", "tr5", "tr6", "tr7"};

const std::array<const char*, 388> DirectiveWords = {
    "%bin",      "%conds",     "%cref",      "%crefall",   "%crefref",   "%crefuref", "%ctls",       "%depth",
    "%incl",     "%linum",     "%list",      "%macs",      "%newpage",   "%noconds",  "%nocref",     "%noctls",
    "%noincl",   "%nolist",    "%nomacs",    "%nosyms",    "%notoc",     "%notrunc",  "%out",        "%pagesize",
    "%pcnt",     "%poplctl",   "%pushlctl",  "%subttl",    "%syms",      "%tabsize",  "%text",       "%title",
    "%toc",      "%trunc",     ".186",       ".286",       ".286c",      ".286p",     ".287",        ".386",
    ".386c",     ".386p",      ".387",       ".486",       ".486c",      ".486p",     ".487",        ".586",
    ".586c",     ".586p",      ".587",       ".8086",      ".8087",      ".alpha",    ".code",       ".const",
    ".cref",     ".data",      ".data?",     ".err",       ".err1",      ".err2",     ".errb",       ".errdef",
    ".errdif",   ".errdifi",   ".erre",      ".erridn",    ".erridni",   ".errnb",    ".errndef",    ".errnz",
    ".exit",     ".fardata",   ".fardata?",  ".lall",      ".lfcond",    ".list",     ".model",      ".msfloat",
    ".radix",    ".sall",      ".seq",       ".sfcond",    ".stack",     ".startup",  ".tfcond",     ".type",
    ".xall",     ".xcref",     ".xlist",     "??date",     "??filename", "??time",    "??version",   "?debug",
    "@32bit",    "@@",         "@b",         "@code",      "@codesize",  "@const",    "@cpu",        "@curseg",
    "@data",     "@data?",     "@datasize",  "@f",         "@fardata",   "@fardata?", "@filename",   "@interface",
    "@model",    "@object",    "@stack",     "@startup",   "@wordsize",  "abs",       "align",       "aln",
    "arg",       "ass",        "assembler",  "assume",     "at",         "basic",     "brk",         "byte",
    "C",         "catstr",     "codeptr",    "codeseg",    "comm",       "comment",   "common",      "compact",
    "const",     "dataptr",    "dataseg",    "db",         "dd",         "df",        "dgroup",      "display",
    "dosseg",    "dp",         "dq",         "dt",         "dup",        "dw",        "dword",       "else",
    "elseif",    "elseif1",    "elseif2",    "elseifb",    "elseifdef",  "elseifdif", "elseifdifi",  "elseife",
    "elseifidn", "elseifidni", "elseifnb",   "elseifndef", "emul",       "end",       "endif",       "endm",
    "endp",      "ends",       "enum",       "eq",         "equ",        "err",       "errif",       "errif1",
    "errif2",    "errifb",     "errifdef",   "errifdif",   "errifdifi",  "errife",    "errifidn",    "errifidni",
    "errifnb",   "errifndef",  "even",       "evendata",   "execonly",   "execread",  "exitcode",    "exitm",
    "extrn",     "far",        "fardata",    "farstack",   "far_bss",    "far_data",  "fastimul",    "flat",
    "flipflag",  "fortran",    "fword",      "ge",         "getfield",   "global",    "goto",        "group",
    "gt",        "gtp",        "high",       "huge",       "icg",        "ideal",     "if",          "if1",
    "if2",       "ifb",        "ifdef",      "ifdif",      "ifdifi",     "ife",       "ifidn",       "ifidni",
    "ifnb",      "ifndef",     "include",    "includelib", "instr",      "irp",       "irpc",        "jumps",
    "label",     "large",      "largestack", "lco",        "le",         "length",    "local",       "locals",
    "low",       "lt",         "m400",       "m500",       "m510",       "m520",      "macro",       "mask",
    "maskflag",  "masm",       "masm51",     "mcp",        "medium",     "memory",    "mempage",     "method",
    "mod",       "model",      "multerrs",   "name",       "ne",         "near",      "nearstack",   "noemul",
    "nojumps",   "nolanguage", "nolocals",   "nomasm51",   "nomulterrs", "normal",    "nosmart",     "nothing",
    "nowarn",    "nowindows",  "oddfar",     "oddnear",    "offset",     "offset32",  "opi",         "opp",
    "ops",       "org",        "ovf",        "p186",       "p286",       "p286n",     "p286p",       "p287",
    "p386",      "p386n",      "p386p",      "p387",       "p486",       "p486n",     "p486p",       "p487",
    "p586",      "p586n",      "p586p",      "p587",       "p8086",      "p8087",     "page",        "para",
    "pascal",    "pdc",        "pno87",      "popstate",   "pqk",        "private",   "pro",         "proc",
    "procdesc",  "proctype",   "prolog",     "ptr",        "public",     "publicdll", "purge",       "pushstate",
    "pword",     "quirks",     "qword",      "radix",      "readonly",   "readwrite", "record",      "rept",
    "res",       "retcode",    "returns",    "seg",        "segment",    "setfield",  "setflag",     "short",
    "size",      "sizestr",    "small",      "smallstack", "smart",      "stack",     "startupcode", "struc",
    "substr",    "subttl",     "symtype",    "t100",       "t101",       "t200",      "t250",        "t300",
    "t310",      "t320",       "t400",       "table",      "tblinit",    "tblinst",   "tblptr",      "tbyte",
    "tchuge",    "testflag",   "this",       "tiny",       "title",      "tpascal",   "tpi",         "type",
    "typedef",   "udata",      "udataseg",   "ufardata",   "uninit",     "union",     "unknown",     "use16",
    "use32",     "uses",       "version",    "virtual",    "warn",       "while",     "width",       "windows",
    "word",      "_bss",       "_data",      "_text"};

const std::array<const char*, 1> ReservedWords = {"StillReserved"};

namespace {

constexpr char kBackspace = 8;
constexpr char kCarriageReturn = '\r';

template <std::size_t N>
std::unique_ptr<TStringList> MakeSortedList(const std::array<const char*, N>& table) {
  auto list = std::make_unique<TStringList>(&KeywordCompare);
  for (const char* word : table) list->Add(word);
  return list;
}

bool IsWordDelimiterKey(char key) { return std::string_view(" \r;.,()[]:").find(key) != std::string_view::npos; }

bool IsNumberKey(char key) { return key == '+' || key == '-' || IsAsciiDigit(key); }

int LineStartOf(const RichEditText& editor, int position) {
  return std::max(0, editor.LineIndex(editor.LineFromChar(position)));
}

int LineEndOf(const RichEditText& editor, int position) {
  return LineStartOf(editor, position) + editor.LineLength(position);
}

}  // namespace

namespace {

// The lists in the order they are searched, with the colour each gives.
std::array<std::pair<const TStringList*, TColor>, 4> SearchOrder(const KeywordLists& lists) {
  return {{{lists.ReservedList.get(), ReservedColour},
           {lists.RegisterList.get(), RegisterColour},
           {lists.DirectiveList.get(), DirectiveColour},
           {lists.MnemonicList.get(), MnemonicColour}}};
}

}  // namespace

void CreateKeywordLists(KeywordLists& window) {
  window.MnemonicList = MakeSortedList(MnemonicWords);
  window.RegisterList = MakeSortedList(RegisterWords);
  window.DirectiveList = MakeSortedList(DirectiveWords);
  window.ReservedList = MakeSortedList(ReservedWords);
  window.ColourByWord.clear();
  window.LongestWord = 0;
  for (const auto& [list, colour] : SearchOrder(window))
    for (int i = 0; i < list->Count(); ++i) {
      window.ColourByWord.emplace(UpperCase(list->Strings(i)), colour);
      window.LongestWord = std::max(window.LongestWord, Length(list->Strings(i)));
    }
}

void FreeKeywordLists(KeywordLists& window) {
  window.MnemonicList.reset();
  window.RegisterList.reset();
  window.DirectiveList.reset();
  window.ReservedList.reset();
  window.ColourByWord.clear();
  window.LongestWord = 0;
}

int KeywordCompare(std::string_view a, std::string_view b) { return CompareText(a, b); }

bool FindKeyword(std::string_view word, const TStringList& list) {
  int low = 0;
  int high = list.Count() - 1;
  bool found = false;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = KeywordCompare(list.Strings(middle), word);
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (order == 0) found = true;
    }
  }
  return found;
}

std::optional<TColor> KeywordColour(std::string_view word, const KeywordLists& lists) {
  if (word.empty()) return std::nullopt;
  if (!lists.ColourByWord.empty()) {
    auto found = lists.ColourByWord.find(UpperCase(word));
    if (found == lists.ColourByWord.end()) return std::nullopt;
    return found->second;
  }
  for (const auto& [list, colour] : SearchOrder(lists))
    if (list && FindKeyword(word, *list)) return colour;
  return std::nullopt;
}

bool InComment(const RichEditText& editor) { return editor.GetTypingAttributes().Color == CommentColour; }

namespace {

int WordStartBefore(const RichEditText& editor, int end) {
  return std::clamp(editor.FindWordBreak(TWordBreak::MoveWordLeft, end), LineStartOf(editor, end), end);
}

struct FoundKeyword {
  int Start;
  TColor Colour;
};

// The keyword that ends at position, if the word WordAtPosition gives there is one. A word
// longer than every keyword is none, so no more of the line is read than the longest keyword
// takes: a word of megabytes costs what a short one does.
std::optional<FoundKeyword> KeywordBefore(const RichEditText& editor, const KeywordLists& lists, int position) {
  const int end = std::clamp(position, 0, editor.GetTextLen());
  const int lineStart = LineStartOf(editor, end);
  const int from = std::max(lineStart, end - lists.LongestWord - 1);
  const AnsiString text = editor.GetTextRange(from, end);
  if (text.empty()) return std::nullopt;
  // The bytes of a character above ASCII are all word characters, and a word holding one is no
  // keyword; a word holding blanks is none either.
  const TCharClass wordClass = CharClassOf(static_cast<unsigned char>(text.back()));
  if (wordClass == TCharClass::Blank || wordClass == TCharClass::LineBreak) return std::nullopt;
  size_t start = text.size();
  while (start > 0 && CharClassOf(static_cast<unsigned char>(text[start - 1])) == wordClass) --start;
  if (start == 0 && from > lineStart) return std::nullopt;
  const std::optional<TColor> colour = KeywordColour(std::string_view(text).substr(start), lists);
  if (!colour) return std::nullopt;
  // A keyword is ASCII: its bytes are its characters.
  return FoundKeyword{end - static_cast<int>(text.size() - start), *colour};
}

}  // namespace

AnsiString WordAtPosition(const RichEditText& editor, int position) {
  int end = std::clamp(position, 0, editor.GetTextLen());
  int start = WordStartBefore(editor, end);
  return start < end ? editor.GetTextRange(start, end) : AnsiString();
}

void ColorWordBeforeCaret(RichEditText& editor, const KeywordLists& lists) {
  if (InComment(editor)) return;
  int caret = editor.GetSelStart();
  if (auto keyword = KeywordBefore(editor, lists, caret))
    ColorRange(editor, keyword->Start, caret, keyword->Colour, fsBold);
}

void RecolorWordAtCaret(RichEditText& editor, const KeywordLists& lists) {
  if (InComment(editor)) return;
  int caret = editor.GetSelStart();
  // Only a bold the colouring gave is its to recolour or take back: a bold word from the file or
  // from the colouring of an opened source keeps its look.
  const TTextAttributes typing = editor.GetTypingAttributes();
  if (typing.Colouring && (typing.Style & fsBold)) {
    if (auto keyword = KeywordBefore(editor, lists, caret))
      ColorRange(editor, keyword->Start, caret, keyword->Colour, fsBold);
    else
      ResetWordFormat(editor, WordStartBefore(editor, caret), caret);
  }
  editor.SetSelStart(caret);
}

void ColorRange(RichEditText& editor, int start, int end, TColor colour, TFontStyles style) {
  editor.FormatRange(start, end, {colour, style, true});
  editor.SetSelStart(end);
  editor.SetTypingAttributes({PlainColour, fsNone});
}

void ResetWordFormat(RichEditText& editor, int start, int end) {
  editor.TakeColouringOff(start, end);
  editor.SetSelStart(end);
}

void ColorCommentToLineEnd(RichEditText& editor, int position, TColor colour) {
  int start = std::clamp(position, 0, editor.GetTextLen());
  editor.FormatRange(start, LineEndOf(editor, start), {colour, fsBold, true});
  editor.SetTypingAttributes({colour, fsBold, true});
}

namespace {

// The formats ColorLine gives one line, in order; true when the line ends in a comment.
bool AppendLineRuns(const RichEditText& editor, const KeywordLists& lists, int lineStart, int lineLength,
                    const AnsiString& text, std::vector<RichEditText::TFormatRun>& runs) {
  int lineEnd = lineStart + lineLength;
  // A line whose bytes are its characters is scanned in one piece with the same word breaks;
  // any other line asks the editor word by word.
  bool local = Length(text) == lineEnd - lineStart;
  auto breakAt = [&](TWordBreak code, int position) {
    if (!local) return editor.FindWordBreak(code, position);
    return lineStart + FindWordBreakIn(code, position - lineStart, Length(text),
                                       [&](int i) { return CharClassOf(static_cast<unsigned char>(text[i])); });
  };
  AnsiString asked;  // a word the editor was asked for
  auto wordOf = [&](int start, int end) {
    if (local) return std::string_view(text).substr(start - lineStart, end - start);
    asked = editor.GetTextRange(start, end);
    return std::string_view(asked);
  };
  int position = lineStart;
  int previous = position - 1;
  while (position > previous) {
    previous = position;
    int wordStart = std::clamp(breakAt(TWordBreak::MoveWordLeft, previous + 1), lineStart, lineEnd);
    int wordEnd = std::clamp(breakAt(TWordBreak::RightBreak, previous), wordStart, lineEnd);
    if (wordStart >= wordEnd) break;
    std::string_view word = wordOf(wordStart, wordEnd);
    if (word[0] == ';') {
      runs.push_back({wordStart, lineEnd, {CommentColour, fsBold, true}});
      return true;
    }
    if (auto colour = KeywordColour(word, lists)) runs.push_back({wordStart, wordEnd, {*colour, fsBold, true}});
    position = breakAt(TWordBreak::MoveWordRight, wordStart);
    if (position > lineEnd) break;
  }
  return false;
}

}  // namespace

void ColorLine(RichEditText& editor, const KeywordLists& lists, int line) {
  int lineStart = editor.LineIndex(line);
  if (lineStart < 0) return;
  std::vector<RichEditText::TFormatRun> runs;
  bool comment = AppendLineRuns(editor, lists, lineStart, editor.LineLength(lineStart), editor.GetLineText(line), runs);
  editor.FormatRanges(runs);
  if (comment) editor.SetTypingAttributes({CommentColour, fsBold, true});
}

void ColourKeyPress(RichEditText& editor, const KeywordLists& lists, char& key) {
  if (IsWordDelimiterKey(key)) {
    ColorWordBeforeCaret(editor, lists);
  } else if (IsNumberKey(key) && !InComment(editor)) {
    editor.SetTypingAttributes({NumberColour, fsBold, true});
    editor.SetSelText(AnsiString(1, key));
    editor.SetTypingAttributes({PlainColour, fsNone});
    key = 0;
  } else if (key == kBackspace) {
    // With a selection the control deletes the selection: there is no word to recolour.
    if (editor.GetSelLength() == 0) RecolorWordAtCaret(editor, lists);
  }
  if (key == ';') {
    editor.SetSelText(";");
    ColorCommentToLineEnd(editor, editor.GetSelStart(), CommentColour);
    key = 0;
  }
  if (key == kCarriageReturn && InComment(editor)) editor.SetTypingAttributes({PlainColour, fsNone});
}

namespace {

// The lines' formats are applied a batch of runs at a time, as they are found: one list of
// every run of a long page would be megabytes of fresh memory.
constexpr size_t kRunsFormattedAtOnce = 4096;

}  // namespace

void InsertColouredLines(RichEditText& editor, const KeywordLists& lists, TStringList& lines) {
  if (lines.Count() > 0 && Pos("extrn", lines[0]) > 0)
    for (int dropped = 0; dropped < 2 && lines.Count() > 0; ++dropped) lines.Delete(0);
  if (lines.Count() == 0) return;
  int firstLine = editor.LineFromChar(editor.GetSelStart());
  RichEditUpdateGuard update(editor);
  editor.SetSelText(lines.Text());
  // The lines' formats are applied as they are found. The caret ends on the page's last line,
  // so only that line says whether typing goes on in a comment.
  std::vector<RichEditText::TFormatRun> runs;
  runs.reserve(kRunsFormattedAtOnce);
  bool lastLineInComment = false;
  editor.ForEachLine(firstLine, [&](int start, int length, const AnsiString& text) {
    lastLineInComment = AppendLineRuns(editor, lists, start, length, text, runs);
    if (runs.size() >= kRunsFormattedAtOnce) {
      editor.FormatRanges(runs);
      runs.clear();
    }
  });
  editor.FormatRanges(runs);
  editor.SetSelStart(editor.GetTextLen());
  if (lastLineInComment)
    editor.SetTypingAttributes({CommentColour, fsBold, true});
  else
    editor.SetTypingAttributes({PlainColour, fsNone});
}

namespace {

// How typing a line afresh leaves its characters: plain, or in one of the colourings.
constexpr TTextAttributes kPlainAttributes{PlainColour, fsNone};
constexpr TTextAttributes kCommentAttributes{CommentColour, fsBold, true};
constexpr TTextAttributes kNumberAttributes{NumberColour, fsBold, true};

// A line's characters by position: its bytes when each is one character; otherwise each ASCII
// character as it is and any other as 0x80, a word character as every character above ASCII.
std::string LineCharacters(const RichEditText& editor, int lineStart, int length, const AnsiString& text) {
  if (Length(text) == length) return text;
  std::string characters(static_cast<size_t>(length), '\x80');
  for (int i = 0; i < length; ++i) {
    AnsiString c = editor.GetTextRange(lineStart + i, lineStart + i + 1);
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) characters[static_cast<size_t>(i)] = c[0];
  }
  return characters;
}

// Gives start..end the attributes over the runs so far, which cover the line up to at most end.
void PaintOver(std::vector<RichEditText::TFormatRun>& runs, int start, int end, TTextAttributes attributes) {
  if (start >= end) return;
  while (!runs.empty() && runs.back().Start >= start) runs.pop_back();
  if (!runs.empty() && runs.back().End > start) runs.back().End = start;
  if (!runs.empty() && runs.back().End == start && runs.back().Attributes == attributes)
    runs.back().End = end;
  else
    runs.push_back({start, end, attributes});
}

// The runs typing a line afresh gives it, key by key as ColourKeyPress colours them, the line
// break after it included when it has one. Typing stays plain outside a comment: every colouring
// step sets it back.
void AppendTypedLineRuns(const KeywordLists& lists, int lineStart, std::string_view characters, bool followedByBreak,
                         std::vector<RichEditText::TFormatRun>& runs) {
  const int length = static_cast<int>(characters.size());
  auto classAt = [&](int i) { return CharClassOf(static_cast<unsigned char>(characters[static_cast<size_t>(i)])); };
  // The word a delimiter typed at position finishes is the word left of it (WordAtPosition):
  // one holding blanks, or longer than any keyword, is none.
  auto colourWordBefore = [&](int position) {
    if (position == 0 || classAt(position - 1) == TCharClass::Blank) return;
    const TCharClass wordClass = classAt(position - 1);
    const int lowest = std::max(0, position - lists.LongestWord - 1);
    int start = position - 1;
    while (start > lowest && classAt(start - 1) == wordClass) --start;
    if (start > 0 && classAt(start - 1) == wordClass) return;
    if (auto colour =
            KeywordColour(characters.substr(static_cast<size_t>(start), static_cast<size_t>(position - start)), lists))
      PaintOver(runs, lineStart + start, lineStart + position, {*colour, fsBold, true});
  };
  for (int i = 0; i < length; ++i) {
    const char key = characters[static_cast<size_t>(i)];
    if (IsWordDelimiterKey(key)) {
      colourWordBefore(i);
      PaintOver(runs, lineStart + i, lineStart + i + 1, kPlainAttributes);
      if (key == ';') {
        PaintOver(runs, lineStart + i + 1, lineStart + length, kCommentAttributes);
        return;
      }
    } else {
      PaintOver(runs, lineStart + i, lineStart + i + 1, IsNumberKey(key) ? kNumberAttributes : kPlainAttributes);
    }
  }
  if (followedByBreak) colourWordBefore(length);
}

// The stretches of a line's colourings that typing the line afresh would not give (a keyword
// colour whose word changed or lost its delimiter, a comment colour whose semicolon went), as
// runs taking them off. wanted are the runs of typing the line afresh: in order, covering it.
void AppendStaleColouring(const std::vector<RichEditText::TFormatRun>& colourings,
                          const std::vector<RichEditText::TFormatRun>& wanted,
                          std::vector<RichEditText::TFormatRun>& runs) {
  auto want = wanted.begin();
  for (const RichEditText::TFormatRun& colouring : colourings) {
    for (int position = colouring.Start; position < colouring.End;) {
      while (want != wanted.end() && want->End <= position) ++want;
      const bool stale = want == wanted.end() || want->Attributes != colouring.Attributes;
      const int end = want == wanted.end() ? colouring.End : std::min(colouring.End, want->End);
      if (stale && !runs.empty() && runs.back().TakesColouringOff && runs.back().End == position)
        runs.back().End = end;
      else if (stale)
        runs.push_back({position, end, {}, true});
      position = end;
    }
  }
}

// The colourings typing a line afresh gives the text an edit put into it (ranges, in order,
// clipped to the line and its line break): its own characters, a keyword word it finishes or
// changes (the whole word), and the comment after a semicolon it brings (to the end of the
// line). wanted are the runs of typing the line afresh, in order.
void AppendInsertedColouring(const std::vector<RichEditText::TFormatRun>& wanted, const std::vector<TTextRange>& ranges,
                             std::vector<RichEditText::TFormatRun>& runs) {
  auto first = wanted.begin();
  for (const TTextRange& range : ranges) {
    if (range.Start >= range.End) continue;
    // A run touching the range ends at its start at the earliest: a keyword is coloured by the
    // delimiter after it, which may be the first character put in.
    while (first != wanted.end() && first->End < range.Start) ++first;
    for (auto run = first; run != wanted.end() && run->Start <= range.End; ++run) {
      if (!run->Attributes.Colouring) continue;
      const bool comment = run->Attributes.Color == CommentColour;
      const bool number = run->Attributes == kNumberAttributes;
      const bool wholeRun =
          comment ? run->Start - 1 >= range.Start && run->Start - 1 < range.End : !number && run->Start < range.End;
      const int start = wholeRun ? run->Start : std::max(run->Start, range.Start);
      const int end = wholeRun ? run->End : std::min(run->End, range.End);
      if (start < end) runs.push_back({start, end, run->Attributes});
    }
  }
}

}  // namespace

namespace {

// The runs typing a line afresh gives its characters, exact from stretch.Start up to
// stretch.End: read from as far before the stretch as a word reaching into it may begin, to as
// far after it as the delimiter after such a word may lie, in the comment the line is in there.
// They cover what was read, and a comment goes on to the end of the line.
void AppendWantedRuns(const RichEditText& editor, const KeywordLists& lists, int lineStart, int lineEnd,
                      bool followedByBreak, TTextRange stretch, std::vector<RichEditText::TFormatRun>& wanted) {
  const int margin = lists.LongestWord + 2;
  const int from = std::max(lineStart, stretch.Start - margin);
  const int to = std::min(lineEnd, stretch.End + margin);
  if (editor.FindCharacter(';', lineStart, from) >= 0) {
    wanted.push_back({from, lineEnd, kCommentAttributes});
    return;
  }
  const std::string characters = LineCharacters(editor, from, to - from, editor.GetTextRange(from, to));
  AppendTypedLineRuns(lists, from, characters, followedByBreak && to == lineEnd, wanted);
  if (!wanted.empty() && wanted.back().Attributes == kCommentAttributes && wanted.back().End == to)
    wanted.back().End = lineEnd;
}

bool CarriesCommentColouring(const RichEditText& editor, int position) {
  const std::vector<RichEditText::TFormatRun> colouring = editor.ColouringRuns(position, position + 1);
  return !colouring.empty() && colouring.front().Attributes == kCommentAttributes;
}

// The stretches of a line whose look an edit can have changed: its ranges on the line with the
// word before and after each (a keyword is no longer than the longest one, and the delimiter
// after it colours it), joined where they meet; past that, a comment colouring whose semicolon
// went, up to the next semicolon of the line. So an edit in a line of megabytes looks at what is
// near it. Without ranges on the line, the whole line.
std::vector<TTextRange> ChangedStretches(const RichEditText& editor, const KeywordLists& lists, int lineStart,
                                         int lineEnd, const std::vector<TTextRange>& ranges) {
  if (ranges.empty()) return {{lineStart, lineEnd}};
  const int reach = lists.LongestWord + 1;
  std::vector<TTextRange> stretches;
  auto add = [&](TTextRange stretch) {
    if (!stretches.empty() && stretch.Start <= stretches.back().End)
      stretches.back().End = std::max(stretches.back().End, stretch.End);
    else
      stretches.push_back(stretch);
  };
  for (const TTextRange& range : ranges) {
    TTextRange stretch{std::max(lineStart, range.Start - reach), std::min(lineEnd, range.End + reach)};
    if (stretch.End < lineEnd && CarriesCommentColouring(editor, stretch.End) &&
        editor.FindCharacter(';', lineStart, stretch.End) < 0) {
      const int next = editor.FindCharacter(';', stretch.End, lineEnd);
      stretch.End = next < 0 ? lineEnd : next + 1;
    }
    add(stretch);
  }
  return stretches;
}

}  // namespace

void ColourEditedLines(RichEditText& editor, const KeywordLists& lists, const TTextEdit& edit) {
  if (edit.Ranges.empty()) return;
  const int first = editor.LineFromChar(edit.Ranges.front().Start);
  const int last = editor.LineFromChar(edit.Ranges.back().End);
  std::vector<RichEditText::TFormatRun> runs, inserted, wanted;
  std::vector<TTextRange> onLine, inStretch;
  auto range = edit.Ranges.begin();
  for (int line = first; line <= last; ++line) {
    const int lineStart = editor.LineIndex(line);
    if (lineStart < 0) break;
    const int lineEnd = lineStart + editor.LineLength(lineStart);
    const bool followedByBreak = line + 1 < editor.LineCount();
    // The ranges on this line, and its line break: one put in after a keyword is the delimiter
    // that colours it. A range that goes on to the next line is met there again.
    while (range != edit.Ranges.end() && range->End < lineStart) ++range;
    onLine.clear();
    for (auto on = range; on != edit.Ranges.end() && on->Start <= lineEnd; ++on)
      onLine.push_back({std::max(on->Start, lineStart), std::min(on->End, lineEnd + 1)});
    // Colourings are taken off first, then the ones put in are given: a comment put in on a
    // line reaches over the rest of it.
    inserted.clear();
    auto onLineRange = onLine.begin();
    for (const TTextRange& stretch : ChangedStretches(editor, lists, lineStart, lineEnd, onLine)) {
      wanted.clear();
      AppendWantedRuns(editor, lists, lineStart, lineEnd, followedByBreak, stretch, wanted);
      AppendStaleColouring(editor.ColouringRuns(stretch.Start, stretch.End), wanted, runs);
      if (edit.Kind != TTextEdit::TKind::WholeText) continue;
      inStretch.clear();
      for (; onLineRange != onLine.end() && onLineRange->Start <= stretch.End; ++onLineRange)
        inStretch.push_back(*onLineRange);
      AppendInsertedColouring(wanted, inStretch, inserted);
    }
    runs.insert(runs.end(), inserted.begin(), inserted.end());
  }
  editor.FormatRanges(runs);
}
