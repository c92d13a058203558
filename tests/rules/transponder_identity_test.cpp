#include "rules/transponder_identity.h"

#include <gtest/gtest.h>

#include <climits>

namespace orbilog {
namespace {

TTpRecord Tp(std::int32_t freq, std::int32_t polarity, std::int32_t rate) {
  TTpRecord tp = NewTpRecord();
  tp.Freq = freq;
  tp.Polarity = polarity;
  tp.SymbolRate = rate;
  return tp;
}

TEST(TransponderIdentity, FrequencyAndPolarisationMakeATransponder) {
  const struct {
    const char* what;
    TTpRecord a, b;
    bool same;
  } cases[] = {
      {"same values", Tp(11362, 1, 22000), Tp(11362, 1, 22000), true},
      {"another symbol rate is the same transponder", Tp(11362, 1, 22000), Tp(11362, 1, 27500),
       true},
      {"another polarisation", Tp(11362, 1, 22000), Tp(11362, 0, 22000), false},
      {"a neighbouring frequency", Tp(11362, 1, 22000), Tp(11363, 1, 22000), false},
      {"a polarisation outside the list's two", Tp(11362, 1, 22000), Tp(11362, 257, 22000), false},
      {"frequency and polarisation do not trade places", Tp(1, 0, 0), Tp(0, 1, 0), false},
      {"negative values stay apart", Tp(-1, 0, 0), Tp(INT32_MAX, 0, 0), false},
      {"a negative polarisation does not reach into the frequency", Tp(0, -1, 0), Tp(-1, -1, 0),
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IdentityOf(c.a) == IdentityOf(c.b), c.same) << c.what;
}

TEST(TransponderIdentity, ASetFindsEachOnce) {
  SeenIdentities seen;
  int added = 0;
  for (std::int32_t freq = 10700; freq < 12750; ++freq) {
    for (std::int32_t pol : {0, 1})
      added += seen.insert(IdentityOf(Tp(freq, pol, 27500))).second ? 1 : 0;
  }
  EXPECT_EQ(added, 2 * (12750 - 10700));
  EXPECT_FALSE(seen.insert(IdentityOf(Tp(11000, 1, 1000))).second);
  EXPECT_TRUE(seen.insert(IdentityOf(Tp(12750, 1, 1000))).second);
}

}  // namespace
}  // namespace orbilog
