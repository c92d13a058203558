/*
 * The constructor chooses the route: with file_ set, pieces go to the writer and finish() commits
 * them; otherwise they collect in held_ and finish() writes them out in one go.
 */
#include "piece_output.h"

#include <ostream>
#include <utility>

#include "cli.h"

namespace orbilog::cli {

PieceOutput::PieceOutput(std::string path) : path_(std::move(path)) {
  if (path_ != kStandardOutput)
    file_ = std::make_unique<WholeFileWriter>(path_);
}

void PieceOutput::write(std::string_view bytes) {
  if (file_)
    file_->write(bytes);
  else
    held_.append(bytes);
}

bool PieceOutput::finish(std::ostream& out, std::ostream& err) {
  if (!file_)
    return WriteOutput(path_, held_, out, err);
  try {
    file_->commit();
  } catch (const Error& e) {
    PrintError(err, path_, e);
    return false;
  }
  return true;
}

}  // namespace orbilog::cli
