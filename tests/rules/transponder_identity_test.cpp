#include "rules/transponder_identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace orbilog {
namespace {

TTpRecord Tp(std::int32_t freq, std::int32_t polarity, std::int32_t rate) {
  TTpRecord tp = NewTpRecord();
  tp.Freq = freq;
  tp.Polarity = polarity;
  tp.SymbolRate = rate;
  return tp;
}

// The same transponder is all three values alike; the same frequency is
// frequency and polarisation alike, whatever the symbol rate.
TEST(TransponderIdentity, FrequencyPolarisationAndSymbolRateMakeATransponder) {
  const struct {
    const char* what;
    TTpRecord a, b;
    bool sameTransponder, sameFrequency;
  } cases[] = {
      {"same values", Tp(11362, 1, 22000), Tp(11362, 1, 22000), true, true},
      {"another symbol rate is another transponder at the same frequency", Tp(11362, 1, 22000),
       Tp(11362, 1, 27500), false, true},
      {"another polarisation", Tp(11362, 1, 22000), Tp(11362, 0, 22000), false, false},
      {"a neighbouring frequency", Tp(11362, 1, 22000), Tp(11363, 1, 22000), false, false},
      {"a polarisation outside the list's two", Tp(11362, 1, 22000), Tp(11362, 257, 22000), false,
       false},
      {"frequency and polarisation do not trade places", Tp(1, 0, 0), Tp(0, 1, 0), false, false},
      {"frequency and symbol rate do not trade places", Tp(1, 0, 0), Tp(0, 0, 1), false, false},
      {"negative values stay apart", Tp(-1, 0, 0), Tp(INT32_MAX, 0, 0), false, false},
      {"a negative polarisation does not reach into the frequency", Tp(0, -1, 0), Tp(-1, -1, 0),
       false, false},
      {"a negative symbol rate stays apart from the largest", Tp(11362, 1, -1),
       Tp(11362, 1, INT32_MAX), false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameTransponder(c.a, c.b), c.sameTransponder) << c.what;
    EXPECT_EQ(FrequencyOf(c.a) == FrequencyOf(c.b), c.sameFrequency) << c.what;
  }
}

// The hash spreads a satellite's neighbouring transponders, which differ
// by a MHz or a symbol rate, over a table's buckets: none share a value,
// and no bucket of a table as large as the set holds many.
TEST(TransponderIdentity, TheHashSpreadsNeighbouringTransponders) {
  const TransponderIdentityHash hash;
  std::vector<std::size_t> values;
  for (std::int32_t freq = 10700; freq < 12750; ++freq) {
    for (std::int32_t pol : {0, 1}) {
      for (std::int32_t rate : {22000, 27500})
        values.push_back(hash(IdentityOf(Tp(freq, pol, rate))));
    }
  }
  EXPECT_EQ(hash(IdentityOf(Tp(11362, 1, 22000))), hash(IdentityOf(Tp(11362, 1, 22000))));
  std::vector<std::size_t> buckets(8192, 0);
  for (std::size_t value : values)
    ++buckets[value % buckets.size()];
  EXPECT_LE(*std::max_element(buckets.begin(), buckets.end()), 12u);
  std::sort(values.begin(), values.end());
  EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "a shared value";
}

}  // namespace
}  // namespace orbilog
