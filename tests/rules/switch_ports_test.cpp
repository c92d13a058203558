/*
 * Checks the map from switch ports to the satellites behind them, on lists written as text and
 * parsed into trees. The map names a satellite by its index in the list. Satellites with the same
 * pair of port numbers share one entry, which is marked when their positions differ.
 */
#include "rules/switch_ports.h"

#include <gtest/gtest.h>

#include "data/test_trees.h"

namespace orbilog {
namespace {

using testing::Tree;

// NAME LNB LNB POSITION 22K MODE 1.0 1.1 IF CENTRE
std::string Sat(const char* name, const char* position, int port10, int port11) {
  return std::string(name) + "\t9750\t10600\t" + position + "\t1\t0\t" + std::to_string(port10) +
         "\t" + std::to_string(port11) + "\t0\t0\r\n";
}

TEST(SwitchMap, GroupsSatellitesByTheirPortsInTheSwitchesOrder) {
  // Entries are ordered by the 1.1 port, then by the 1.0 port, so 2/0 comes before 0/3. Loose at
  // 0/0 and Odd with a 1.0 port of -1 get no entry, so indexes 4 and 6 are absent below.
  const SatelliteTree tree =
      Tree("RX2135S\r\n" + Sat("Astra", "19.2E", 1, 0) + Sat("Hotbird", "13.0E", 2, 0) +
           Sat("Far", "30.0W", 1, 3) + Sat("Astra C", "19.2E", 1, 0) + Sat("Loose", "5.0E", 0, 0) +
           Sat("Cascade", "4.8E", 0, 3) + Sat("Odd", "9.0E", -1, 0));
  const std::vector<PortUse> map = SwitchMap(tree);
  struct Expected {
    SwitchPort port;
    std::vector<std::size_t> satellites;
  } expected[] = {
      {{1, 0}, {0, 3}},  // one position twice: one LNB, C and Ku alike
      {{2, 0}, {1}},
      {{0, 3}, {5}},  // a 1.1 port alone
      {{1, 3}, {2}},  // 1.0 behind 1.1 is a port of its own
  };
  ASSERT_EQ(map.size(), std::size(expected));
  for (std::size_t i = 0; i < map.size(); ++i) {
    EXPECT_EQ(map[i].Port, expected[i].port) << i;
    EXPECT_EQ(map[i].Satellites, expected[i].satellites) << i;
    EXPECT_FALSE(map[i].MixedPositions) << i;
  }
}

TEST(SwitchMap, MarksAPortWhoseSatellitesStandApart) {
  // The third satellite is back at 19.2E, so comparing only the first with the last would miss the
  // second. A tenth of a degree is enough to mark the port.
  struct {
    const char* second;
    bool mixed;
  } cases[] = {{"19.2E", false}, {"13.0E", true}, {"19.2W", true}, {"19.3E", true}};
  for (const auto& c : cases) {
    const SatelliteTree tree = Tree("RX2135S\r\n" + Sat("A", "19.2E", 2, 0) +
                                    Sat("B", c.second, 2, 0) + Sat("C", "19.2E", 2, 0));
    const std::vector<PortUse> map = SwitchMap(tree);
    ASSERT_EQ(map.size(), 1u) << c.second;
    EXPECT_EQ(map[0].MixedPositions, c.mixed) << c.second;
    EXPECT_EQ(map[0].Satellites.size(), 3u);
  }
}

TEST(SwitchMap, AListWithoutPortsHasNone) {
  EXPECT_TRUE(SwitchMap(Tree("RX2135S\r\n" + Sat("A", "19.2E", 0, 0))).empty());
  EXPECT_TRUE(SwitchMap(Tree("RX2135S\r\n")).empty());
}

}  // namespace
}  // namespace orbilog
