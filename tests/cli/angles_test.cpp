// orbilog-cli angles: where each satellite stands in a dish's sky.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace orbilog::cli {
namespace {

// No satellite in this list has transponders, as only the position matters here. Far West stays in
// the output with its negative elevation and is marked as below the horizon.
TEST_F(CliTest, AnglesGivesEachSatellitesPlaceInTheDishsSky) {
  // The FC byte is an u with umlaut in the list's single-byte text; the output below has it as the
  // two UTF-8 bytes C3 BC, and the padding still counts it as one character.
  std::string list = Put("sky.obw",
                         "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
                         "T\xFCrksat\t9750\t10600\t42.0E\t1\t0\t1\t0\t0\t0\r\n"
                         "Far West\t5150\t5150\t120.0W\t0\t0\t0\t0\t0\t0\r\n"
                         "Odd\x1B]0;x\x07\x81\t9750\t10600\t13.0E\t1\t0\t1\t0\t0\t0\r\n\r\n");
  EXPECT_EQ(Run({"angles", list, "--at", "52.52N,13.40E"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "19.2E   Astra            azimuth 172.7  elevation  29.7  skew  -4.5\n"
            "42.0E   T\xC3\xBCrksat          azimuth 145.5  elevation  24.4  skew -20.3\n"
            "120.0W  Far West         azimuth 306.9  elevation -32.1  skew  29.3  below horizon\n"
            "13.0E   Odd\\x1B]0;x\\x07\\x81       azimuth 180.5  elevation  29.9  skew   0.3\n")
      << "control characters, C1 ones too, reach no terminal";
  EXPECT_EQ(Run({"angles", list, "--at", "52.52,13.40"}), 0);
  EXPECT_EQ(out.str().substr(0, 20), "19.2E   Astra       ") << "signed degrees are the same place";
  // A latitude beyond 90, a missing longitude and a plain word are all wrong arguments, hence 2.
  for (const char* at : {"91N,13.4E", "52.5N", "north"}) {
    EXPECT_EQ(Run({"angles", list, "--at", at}), 2) << at;
    EXPECT_NE(err.str().find("takes a latitude and a longitude"), std::string::npos) << err.str();
  }
  EXPECT_EQ(Run({"angles", list}), 2);
  // The arguments are fine here but the list does not exist, so the status is 1.
  EXPECT_EQ(Run({"angles", dir.file("none.obw"), "--at", "0,0"}), 1);
}

}  // namespace
}  // namespace orbilog::cli
