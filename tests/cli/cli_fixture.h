// The command line run in-process on files of a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/cli.h"
#include "test_support.h"

namespace orbilog::cli {

// Written exactly as format writes a list, with CRLF and the closing empty line, so tests can
// expect the same bytes back.
inline const std::string kGoodList =
    "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n\t11362\t22000\tH\r\n\r\n";

class CliTest : public ::testing::Test {
 protected:
  orbilog::testing::ScratchDir dir;
  std::ostringstream out;
  std::ostringstream err;

  // Empties both streams first, so they hold only the latest command's output.
  int Run(Args args) {
    out.str("");
    err.str("");
    return RunCli(std::move(args), out, err);
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    std::string path = dir.file(name);
    orbilog::testing::WriteFile(path, bytes);
    return path;
  }
};

}  // namespace orbilog::cli
