// Builds a tree from a list file's lines after the first, one line at a
// time, as they are read: no array of all lines or fields is ever held.
//
// A satellite's transponders gather in one reused buffer and move into the
// satellite, at their exact count, when its last one is known; so a tree
// of a million transponders holds little spare room (a satellite whose
// buffer is handed over whole keeps at most a quarter more).
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "channel_list.h"

namespace orbilog {

class ListReceiver;
class ListSlicer;

class ChannelLineParser {
 public:
  // firstLineNumber is the file line of the first line added; skipped and
  // nodeLines are filled when given, as ParseChannelLines fills them.
  ChannelLineParser(int firstLineNumber, std::vector<SkippedLine>* skipped, NodeLines* nodeLines)
      : line_(firstLineNumber),
        skipped_(skipped),
        skippedFrom_(skipped ? skipped->size() : 0),
        nodeLines_(nodeLines) {}

  // Parses the next line. Throws the conversion Error, with its file line.
  void add(std::string_view line);
  // Parses the plain transponder lines at the start of text, each with its
  // line end, up to the first other line or the first line whose end is not
  // in text; gives the count of bytes parsed. Lines read so need not be
  // found first: the line end is where the polarity stops.
  std::size_t addPlainLines(std::string_view text);
  // From now on, hands each satellite to receiver once its last line is
  // known, with its lines and the lines skipped under it, and keeps none:
  // finish() then gives an empty tree. nodeLines and skipped, which must
  // be given, hold the current satellite's alone.
  void handTo(ListReceiver& receiver) { receiver_ = &receiver; }
  // The tree of every line added.
  SatelliteTree finish();
  // The satellites handed to a receiver so far.
  std::size_t handed() const { return handed_; }
  // Hands the satellite still open to the receiver, before lines that
  // another parser reads; then counts those lines and their satellites as
  // read, when they are taken back.
  void closeOpenSatellite();
  void countAsRead(int lines, std::size_t satellites);
  // The file line that the next line added would be.
  int nextLineNumber() const { return line_; }

 private:
  // Adds a plain transponder line; false for any other line.
  bool addPlain(std::string_view line);
  void addFields(std::string_view line);
  void addTransponder(TTpRecord tp);
  void closeSatellite();
  // Hands the current satellite and the lines skipped under it to the
  // receiver, if there is one, and forgets them.
  void handOver();
  // The row the next satellite gets in the whole list.
  std::size_t nextRow() const { return handed_ + tree_.satelliteCount(); }
  // The transponders so far of the current satellite, or of none.
  std::size_t transpondersSoFar() const { return current_ ? pending_.size() : dropped_; }
  // Turns each skipped line's count so far into its count after it.
  void countSkippedTransponders();
  // Drops the last satellite's transponder lines when they follow it.
  void closeLines();
  // Line numbers stop at the largest int: a file of more lines than that
  // is no list, and its numbers must not wrap.
  void nextLine() {
    if (line_ < std::numeric_limits<int>::max())
      ++line_;
  }

  int line_;
  std::vector<SkippedLine>* skipped_;
  std::size_t skippedFrom_;  // the first of skipped_ that this parser added
  NodeLines* nodeLines_;
  SatelliteTree tree_;
  SatNode* current_ = nullptr;
  std::vector<TpNode> pending_;  // the current satellite's, not yet moved
  std::size_t dropped_ = 0;      // transponders above every satellite
  std::vector<std::string_view> fields_;
  ListReceiver* receiver_ = nullptr;
  std::size_t handed_ = 0;
};

// Parses the lines reader has still to give, which it then reads to the
// end. A read error goes before a conversion error, as if the file had
// been read whole first. With a slicer, the large pieces are read in
// slices on its threads (list_slices.h).
void ParseRemainingLines(LineReader& reader, ChannelLineParser& parser,
                         ListSlicer* slicer = nullptr);

// Reads a list file's first line and gives the model it names; throws
// UnknownModelError (or ReadListModel's Error) where it names none.
DeviceModel ReadKnownModel(LineReader& reader);

}  // namespace orbilog
