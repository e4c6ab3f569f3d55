/*
 * Mirrors the program's screen onto the user's terminal through curses and prepares the bytes that
 * give the terminal back. Start sets up curses, then fills two tables, one by character code and
 * one by colours, which WriteCell reads for each cell. Present compares the screen with a shadow
 * copy of what was last written and sends only the difference. Refresh, Suspend and Continued mark
 * that copy as no longer valid, so the full repaint waits for the next Present.
 */
#include "console/terminal/terminal_display.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "console/keys.h"
#include "console/terminal/terminal_guard.h"
#include "console/terminal/terminfo.h"

namespace zx::terminal {

// Only one of wc and narrow counts, depending on wide; the defaults make an unset entry a blank.
struct TerminalDisplay::Shown {
  bool wide = false;  // written as a wide character, else as a curses chtype
  wchar_t wc = L' ';
  chtype narrow = ' ';
};

struct TerminalDisplay::Styled {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool hidden = false;
};

namespace {

// Leaves rows and cols untouched on failure, so a caller can preset them. A terminal that reports
// zero rows or columns counts as a failure too.
bool TerminalSize(int& rows, int& cols) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return false;
  rows = size.ws_row;
  cols = size.ws_col;
  return true;
}

}  // namespace

bool LargeEnough(int rows, int cols) { return rows >= Screen::kRows && cols >= Screen::kCols; }

std::string SizeNotice(int rows, int cols) {
  return "Zephrolantimax needs a terminal of " + std::to_string(Screen::kCols) + " x " +
         std::to_string(Screen::kRows) + "; this one is " + std::to_string(cols) + " x " +
         std::to_string(rows) + ".";
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  // A limit of zero would never move start forward, and the loop below would not end.
  if (width < 1) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::size_t start = 0;
  while (start < text.size()) {
    if (text.size() - start <= limit) {
      lines.push_back(text.substr(start));
      break;
    }
    // The search begins one past the limit, so a line may fill the width exactly. In "needs 80 x
    // 25; has 60 x 10." with width 14, the blank at index 14 gives "needs 80 x 25;"; with width 13
    // the last usable blank is at 10, giving "needs 80 x".
    std::size_t end = text.rfind(' ', start + limit);
    if (end == std::string::npos || end <= start) end = start + limit;  // one long word
    lines.push_back(text.substr(start, end - start));
    // Blanks from the break onwards are skipped, so a continuation line never starts with one.
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

std::unique_ptr<TerminalDisplay> TerminalDisplay::Open(std::string& whyNot) {
  std::unique_ptr<TerminalDisplay> display(new TerminalDisplay());
  // On failure the destructor runs with open false and curses null, and so does nothing.
  if (!display->Start(whyNot)) return nullptr;
  return display;
}

TerminalDisplay::~TerminalDisplay() {
  Close();
  if (curses != nullptr) delscreen(curses);
}

bool TerminalDisplay::Start(std::string& whyNot) {
  // Only the character type: numbers are formatted the same in every locale.
  std::setlocale(LC_CTYPE, "");
  // Needs the setlocale above: until then the C locale's character set would be reported.
  terminalUtf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  // Unlike initscr, which ends the program on an error, newterm returns null, so the reason can be
  // passed on.
  curses = newterm(nullptr, stdout, stdin);
  if (curses == nullptr) {
    whyNot = "the terminal could not be set up";
    return false;
  }
  open = true;
  cbreak();  // keys at once; Ctrl-C, Ctrl-\ and Ctrl-Z still make their signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  typeahead(-1);  // a key waiting must not cut a screen update short
  scrollok(stdscr, FALSE);

  // Ctrl-S would freeze the screen without a word; it is just a key here.
  termios mode{};
  if (tcgetattr(STDOUT_FILENO, &mode) == 0) {
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDOUT_FILENO, TCSANOW, &mode);
    // Saves the mode without IXON as curses' program mode, which Continued later sets again.
    def_prog_mode();
  }

  // Must come before restoreBytes is built, which adds the colour reset only if depth is not
  // kNone.
  SetUpColours();
  SetUpGlyphs();

  // CAN first: it ends any escape sequence a signal may have cut short. A
  // fault is not held back while the screen is written, so insert mode and
  // the line-drawing set may be on as well.
  restoreBytes =
      "\x18" + CapabilityBytes("rmir") + CapabilityBytes("rmacs") + CapabilityBytes("sgr0");
  if (depth != ColourDepth::kNone) restoreBytes += CapabilityBytes("op");
  restoreBytes += CapabilityBytes("cnorm") + CapabilityBytes("rmkx");
  // Without an alternate screen to leave, clear the program's screen away.
  restoreBytes += CapabilityBytes(Capability("rmcup") != nullptr ? "rmcup" : "clear");

  Refresh();
  return true;
}

// Picks the richest depth for which the terminal has both enough colours and enough pairs, then
// works out the style of each fg and bg combination in advance. An empty NO_COLOR counts as not
// set.
void TerminalDisplay::SetUpColours() {
  const char* noColor = std::getenv("NO_COLOR");
  depth = ColourDepth::kNone;
  if ((noColor == nullptr || *noColor == '\0') && has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= PairsNeeded(ColourDepth::kSixteen))
      depth = ColourDepth::kSixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= PairsNeeded(ColourDepth::kEight))
      depth = ColourDepth::kEight;
  }
  // Pair 0 cannot be set with init_pair; this makes it white on black, and the loop below leaves
  // it out.
  if (depth != ColourDepth::kNone) assume_default_colors(COLOR_WHITE, COLOR_BLACK);

  styles.assign(std::size_t{32} * 16, Styled{});
  // Pairs are defined only for fg below 16. For 16 to 31 just the style is stored, so any pair
  // LookFor returns there has to be one already defined.
  for (int fg = 0; fg < 32; ++fg) {
    for (int bg = 0; bg < 16; ++bg) {
      const CellLook look = LookFor(fg, bg, depth);
      if (look.pair != 0 && fg < 16)
        init_pair(static_cast<short>(look.pair), static_cast<short>(look.fg),
                  static_cast<short>(look.bg));
      // The same index as in WriteCell: fg 31 with bg 15 gives 31 * 16 + 15 = 511, the last of the
      // 512 entries.
      Styled& styled = styles[fg * 16 + bg];
      styled.pair = static_cast<short>(look.pair);
      styled.hidden = look.hidden;
      if (look.bold) styled.attrs |= A_BOLD;
      if (look.blink) styled.attrs |= A_BLINK;
      if (look.reverse) styled.attrs |= A_REVERSE;
    }
  }
}

void TerminalDisplay::SetUpGlyphs() {
  charset = terminalUtf8                    ? Charset::kUnicode
            : Capability("acsc") != nullptr ? Charset::kAlternate
                                            : Charset::kAscii;
  glyphs.assign(256, Shown{});
  for (int ch = 0; ch < 256; ++ch) {
    const auto code = static_cast<std::uint8_t>(ch);
    Glyph glyph = GlyphFor(code, charset);
    // A character the locale cannot show in one cell falls back to ASCII.
    if (glyph.kind == Glyph::Kind::kUnicode && wcwidth(static_cast<wchar_t>(glyph.code)) != 1)
      glyph = GlyphFor(code, Charset::kAscii);
    Shown& shown = glyphs[ch];
    switch (glyph.kind) {
      case Glyph::Kind::kUnicode:
        shown.wide = true;
        shown.wc = static_cast<wchar_t>(glyph.code);
        break;
      case Glyph::Kind::kAlternate:
        // Reads the line-drawing table that curses fills when the terminal is set up, so this has
        // to run after newterm.
        shown.narrow = NCURSES_ACS(static_cast<unsigned char>(glyph.code));
        break;
      case Glyph::Kind::kAscii:
        shown.narrow = static_cast<chtype>(glyph.code);
        break;
    }
  }
}

std::vector<KeyDecoder::Sequence> TerminalDisplay::KeySequences() const {
  struct Named {
    const char* name;
    int key;
  };
  static constexpr Named kNamed[] = {
      {"kcuu1", key::kUp},     {"kcud1", key::kDown},   {"kcub1", key::kLeft},
      {"kcuf1", key::kRight},  {"khome", key::kHome},   {"kend", key::kEnd},
      {"kpp", key::kPageUp},   {"knp", key::kPageDown}, {"kich1", key::kInsert},
      {"kdch1", key::kDelete}, {"kent", key::kEnter},   {"kbs", key::kBackspace},
  };
  std::vector<KeyDecoder::Sequence> sequences;
  // Takes only sequences of an Escape and at least one more byte. A key described as a single byte
  // is left to the decoder's own handling, and a lone Escape must stay the Escape key.
  auto add = [&sequences](const char* name, int key) {
    const char* value = Capability(name);
    if (value != nullptr && value[0] == '\x1b' && value[1] != '\0')
      sequences.push_back({value, key});
  };
  for (const Named& named : kNamed) add(named.name, named.key);
  // Relies on consecutive function key codes: kf1 maps to kFunction1 and kf20 to kFunction1 + 19.
  for (int n = 1; n <= 20; ++n) add(("kf" + std::to_string(n)).c_str(), key::kFunction1 + n - 1);
  return sequences;
}

void TerminalDisplay::Refresh() {
  int rows = LINES;
  int cols = COLS;
  if (TerminalSize(rows, cols) && (rows != LINES || cols != COLS)) resizeterm(rows, cols);
  // Read again because resizeterm updates LINES and COLS; if the size could not be asked for, they
  // keep curses' last values.
  windowRows = LINES;
  windowCols = COLS;
  tooSmall = !LargeEnough(windowRows, windowCols);
  shadowValid = false;
}

void TerminalDisplay::Suspend() {
  if (!open) return;
  endwin();
  // The shell may change the cursor, so the next ShowCursor must set it again whatever is wanted.
  cursorShown = -1;
  shadowValid = false;
}

void TerminalDisplay::Continued() {
  if (!open) return;
  reset_prog_mode();
  cursorShown = -1;
  Refresh();
}

// Ends full-screen mode only; the curses screen itself is freed in the destructor, after this.
void TerminalDisplay::Close() {
  if (!open) return;
  open = false;
  endwin();
}

void TerminalDisplay::Beep() {
  if (open) beep();
}

void TerminalDisplay::ShowCursor(bool visible) {
  // The unknown state -1 equals neither 0 nor 1, so it always gets past this test.
  if (cursorShown == static_cast<int>(visible)) return;
  curs_set(visible ? 1 : 0);
  // Where the cursor is hidden, curses may leave it wherever is cheapest.
  leaveok(stdscr, visible ? FALSE : TRUE);
  cursorShown = visible ? 1 : 0;
}

void TerminalDisplay::ShowNotice() {
  werase(stdscr);
  int row = 0;
  // Lines that do not fit in the window's height are left out.
  for (const std::string& line : WrapText(SizeNotice(windowRows, windowCols), windowCols))
    if (row < windowRows) mvwaddnstr(stdscr, row++, 0, line.c_str(), windowCols);
  ShowCursor(false);
  wrefresh(stdscr);
}

void TerminalDisplay::WriteCell(const Screen& screen, int row, int col) {
  const Cell& cell = screen.At(row, col);
  // The masks keep the index inside the table whatever the cell holds.
  const Styled& styled = styles[(cell.fg & 31) * 16 + (cell.bg & 15)];
  // Hidden text is written as a blank but keeps its background.
  const Shown& shown = glyphs[styled.hidden ? ' ' : cell.ch];
  if (shown.wide) {
    const wchar_t text[2] = {shown.wc, L'\0'};
    cchar_t cc;
    setcchar(&cc, text, styled.attrs, styled.pair, nullptr);
    mvwadd_wch(stdscr, row - 1, col - 1, &cc);
  } else {
    mvwaddch(stdscr, row - 1, col - 1, shown.narrow | styled.attrs | COLOR_PAIR(styled.pair));
  }
}

void TerminalDisplay::Present(const Screen& screen) {
  if (!open) return;
  const SignalsHeldBack heldBack;
  if (tooSmall) {
    if (!shadowValid) ShowNotice();
    // The shadow's cells stay old here, which does no harm: tooSmall changes only in Refresh, and
    // that invalidates the shadow as well.
    shadowValid = true;  // the notice stands until the size changes
    return;
  }
  bool changed = false;
  if (!shadowValid) {
    // Makes the next wrefresh clear the terminal and draw from scratch, because curses' own record
    // of its contents may be wrong too.
    clearok(curscr, TRUE);
    werase(stdscr);
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int col = 1; col <= Screen::kCols; ++col) WriteCell(screen, row, col);
    changed = true;
  } else {
    for (const Run& run : ChangedRuns(shadow, screen)) {
      for (int col = run.col; col < run.col + run.count; ++col) WriteCell(screen, run.row, col);
      changed = true;
    }
  }
  shadow = screen;
  shadowValid = true;

  const bool visible = screen.CursorVisible();
  const int row = screen.CursorRow();
  // A column past the right edge is shown on the last one: 81 becomes 80.
  const int col = std::min(screen.CursorCol(), Screen::kCols);
  if (cursorShown != static_cast<int>(visible)) changed = true;
  // A hidden cursor that moves is no reason to write to the terminal.
  if (visible && (row != cursorRow || col != cursorCol)) changed = true;
  if (!changed) return;
  ShowCursor(visible);
  cursorRow = row;
  cursorCol = col;
  // Comes after the cell writes, since each of them moves curses' cursor.
  wmove(stdscr, row - 1, col - 1);
  wrefresh(stdscr);
}

std::vector<Run> ChangedRuns(const Screen& shown, const Screen& now) {
  std::vector<Run> runs;
  for (int row = 1; row <= Screen::kRows; ++row) {
    int start = 0;  // column where the current run began, 0 if none
    // Goes one column past the edge, where nothing counts as changed, to close a run that reaches
    // it: a fully changed row has start 1 and is stored at col 81 with count 80. The column test
    // in front keeps At from being asked for column 81.
    for (int col = 1; col <= Screen::kCols + 1; ++col) {
      const bool changed = col <= Screen::kCols && !(shown.At(row, col) == now.At(row, col));
      if (changed && start == 0) start = col;
      if (!changed && start != 0) {
        runs.push_back({row, start, col - start});
        start = 0;
      }
    }
  }
  return runs;
}

}  // namespace zx::terminal
