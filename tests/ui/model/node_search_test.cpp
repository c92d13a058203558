// Find by position: the place a satellite stands, however its list spells it.
#include "ui/model/node_search.h"

#include <gtest/gtest.h>

namespace orbilog {
namespace {

TEST(FindNode, APositionFindsTheSatelliteThatStandsThere) {
  SatelliteTree tree;
  const struct {
    const char* name;
    std::int32_t longitude, west;
  } sats[] = {
      {"Minus east", -15, 0},  // "-1.5E" in the list: 1.5 degrees west
      {"Thor", 8, 1},
      {"Odd west", 50, 2},  // any West but 0 is west
      {"Astra", 192, 0},
  };
  for (const auto& s : sats) {
    TSatRecord record = NewSatRecord();
    record.Name = s.name;
    record.Longitude = s.longitude;
    record.West = s.west;
    tree.appendSatellite(record);
  }
  const struct {
    const char* query;
    std::ptrdiff_t found;  // -1: none
  } cases[] = {{"1.5W", 0},   {"0.8w", 1},   {"5W", 2},    {"19.2E", 3},
               {"1.5E", -1},  {"5.0E", -1},  {"-1.5E", 0},  // as the list writes it
               {"19.20E", 3}, {"19.25E", -1}};              // no place in tenths
  for (const auto& c : cases) {
    const SearchResult result = FindNode(tree, {}, c.query, true);
    EXPECT_EQ(result.Found, c.found >= 0) << c.query;
    if (result.Found) {
      EXPECT_EQ(result.Place.Sat, c.found) << c.query;
    }
  }
}

}  // namespace
}  // namespace orbilog
