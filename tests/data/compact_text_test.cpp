/*
 * Checks that a text type with two kinds of storage, in place and on the heap, keeps its bytes
 * through copies, moves and assignments. The same samples run through the first two tests, so each
 * length meets each other one as source and target.
 */
#include "data/compact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orbilog {
namespace {

// Lengths on both sides of the in-place limit, with bytes that a C string
// would cut short.
std::vector<std::string> Samples() {
  return {"",
          "V",
          std::string("a\0b", 3),
          "11362 H 22000",
          std::string(15, 'x'),
          std::string(16, 'y'),
          "012100 V  2750 and some more",
          std::string(300, '\xff')};
}

TEST(CompactText, HoldsEveryLengthThroughCopyMoveAndAssignment) {
  for (const std::string& sample : Samples()) {
    SCOPED_TRACE(sample.size());
    CompactText text(sample);
    EXPECT_EQ(text.view(), sample);
    EXPECT_EQ(text.size(), sample.size());

    CompactText copy(text);
    EXPECT_EQ(copy, sample);
    CompactText moved(std::move(copy));
    EXPECT_EQ(moved, sample);
    EXPECT_TRUE(copy.empty()) << "a moved-from text is empty, not sharing the heap block";

    // Over a text of the other storage kind, both ways.
    for (const std::string& other : Samples()) {
      // The target starts out holding other, so assignment must also release or overwrite what was
      // there before.
      CompactText target(other);
      target = text;
      EXPECT_EQ(target, sample);
      CompactText source(other);
      target = std::move(source);
      EXPECT_EQ(target, other);
    }
  }
}

TEST(CompactText, TakesAPartOfItsOwnBytes) {
  for (const std::string& sample : Samples()) {
    CompactText text(sample);
    const std::string tail = sample.empty() ? "" : sample.substr(1);
    // The assigned view points into text's own storage, so freeing or overwriting that before the
    // bytes are taken would lose them. The sample of 16 shrinks to 15 here.
    text = text.view().substr(sample.empty() ? 0 : 1);
    EXPECT_EQ(text, tail) << sample.size();
    const CompactText& same = text;
    text = same;
    EXPECT_EQ(text, tail) << "self-assignment keeps the text";
  }
}

TEST(CompactText, ComparesByBytes) {
  EXPECT_EQ(CompactText("11362 H 22000"), CompactText("11362 H 22000"));
  EXPECT_FALSE(CompactText("11362 H 22000") == CompactText("11362 V 22000"));
  EXPECT_FALSE(CompactText(std::string(20, 'a')) == CompactText(std::string(21, 'a')));
  // Length counts as well as content: an empty text differs from one that holds a single zero
  // byte.
  EXPECT_FALSE(CompactText("") == std::string_view("\0", 1));
  EXPECT_EQ(CompactText(std::string_view()), "") << "a view with no data at all";
}

}  // namespace
}  // namespace orbilog
