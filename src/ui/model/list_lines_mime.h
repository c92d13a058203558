// A satellite or a transponder as it travels between windows and programs,
// on the clipboard or in a drag: the list file's own lines, as plain text
// and under a type of ours with the bytes exact.
#pragma once

#include <optional>
#include <string>

#include "data/satellite_tree.h"

class QMimeData;

namespace orbilog {

// Puts the lines of node (a satellite with its transponders, or one
// transponder) into data, under both forms.
void PutNodeLines(QMimeData& data, NodeRef node);

// Whether data holds lines under our own type, exact.
bool HasListLines(const QMimeData* data);

// The bytes that data carries: ours exactly where they are there, else its
// text through the window's 8-bit mapping; nothing when it holds neither.
// Throws Error when the text holds a character that a list cannot hold.
std::optional<std::string> ListLinesOf(const QMimeData* data);

}  // namespace orbilog
