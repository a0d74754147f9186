// How a line for the terminal repeats what came from outside: no byte of it a control, every
// such line one line, a long word cut.
#include <gtest/gtest.h>

#include <string>

#include "platform/Notices.h"
#include "platform/Quoting.h"

namespace {

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct Case {
  std::string text;
  std::string word;  // as quotedWord gives it
  std::string line;  // as printableLine gives it
};

TEST(Quoting, WritesEveryByteOutsidePrintableAsciiAsItsHexAndCutsOnlyALongWord) {
  const std::string sixty(platform::kQuotedWordBytes, 'w');
  const Case cases[] = {
      {"plain words", "\"plain words\"", "plain words"},
      {"", "\"\"", ""},
      // Quotes and backslashes are escaped inside the word's quotes, left as they are in a line.
      {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\"", "a \"b\" \\c"},
      {"x\x1b[2J\nfightgame: all fine", "\"x\\x1b[2J\\x0afightgame: all fine\"",
       "x\\x1b[2J\\x0afightgame: all fine"},
      {"\x1b]0;owned\x07\r\t", "\"\\x1b]0;owned\\x07\\x0d\\x09\"", "\\x1b]0;owned\\x07\\x0d\\x09"},
      {std::string("nul\0end", 7), "\"nul\\x00end\"", "nul\\x00end"},
      {"caf\xc3\xa9 \x7f\xff", "\"caf\\xc3\\xa9 \\x7f\\xff\"", "caf\\xc3\\xa9 \\x7f\\xff"},
      {sixty, "\"" + sixty + "\"", sixty},
      {sixty + "x", "\"" + sixty + "\"... (cut, 61 bytes)", sixty + "x"},
      // The cut counts the word's own bytes, not what their escapes add; a line is never cut.
      {std::string(100'000, '\n'), "\"" + repeated("\\x0a", 60) + "\"... (cut, 100000 bytes)",
       repeated("\\x0a", 100'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(platform::quotedWord(c.text), c.word);
    EXPECT_EQ(platform::printableLine(c.text), c.line);
  }
}

// A records notice repeats SQLite's message, which quotes names from inside the damaged file: the
// escapes and the forged second line stay on the notice's one line, shown.
TEST(Quoting, ANoticeLineShowsWhatItsDetailRepeats) {
  const platform::Notice notice{"The saved records could not be read",
                                "index x\x1b[2J\x1b[31mHACKED\nfightgame: all fine"};
  EXPECT_EQ(platform::noticeLine(notice),
            "The saved records could not be read (index x\\x1b[2J\\x1b[31mHACKED\\x0afightgame: "
            "all fine)");
  EXPECT_EQ(platform::noticeLine({"Headline alone", ""}), "Headline alone");
}

}  // namespace
