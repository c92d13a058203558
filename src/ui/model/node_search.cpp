/*
 * Searches the satellite tree for a text or an orbital position, starting beside a given place and
 * going round once. Places flattens the two-level tree into one run of numbers, so that stepping
 * and wrapping are plain modular arithmetic in FindNode. Each number is turned back into a place
 * and handed to Matches, and the first hit ends the search.
 */
#include "node_search.h"

#include <algorithm>
#include <optional>

#include "rules/position.h"
#include "rules/position_text.h"

namespace orbilog {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool HoldsIgnoringCase(std::string_view text, std::string_view query) {
  auto same = [](char a, char b) { return Lower(a) == Lower(b); };
  return std::search(text.begin(), text.end(), query.begin(), query.end(), same) != text.end();
}

// Every place in reading order, as a single count: satellite s's own place
// and then one place per transponder.
class Places {
 public:
  explicit Places(const SatelliteTree& tree) {
    starts_.reserve(tree.satelliteCount() + 1);
    std::size_t at = 0;
    for (const auto& sat : tree) {
      starts_.push_back(at);
      at += 1 + sat->Children.size();
    }
    // The closing entry is the total, so count() works for an empty tree too, and upper_bound
    // always has an entry beyond the last valid index.
    starts_.push_back(at);
  }
  std::size_t count() const { return starts_.back(); }
  std::size_t indexOf(TreePlace place) const {
    return starts_[static_cast<std::size_t>(place.Sat)] + static_cast<std::size_t>(place.Tp + 1);
  }
  // Takes the last satellite that starts at or before index. With 2 and 0 transponders starts_ is
  // {0, 3, 4}: index 2 gives satellite 0, Tp 1, and index 3 gives satellite 1, Tp -1.
  TreePlace placeOf(std::size_t index) const {
    auto next = std::upper_bound(starts_.begin(), starts_.end(), index);
    auto sat = static_cast<std::size_t>(next - starts_.begin()) - 1;
    return {static_cast<std::ptrdiff_t>(sat),
            static_cast<std::ptrdiff_t>(index - starts_[sat]) - 1};
  }

 private:
  std::vector<std::size_t> starts_;
};

bool Matches(const SatelliteTree& tree, TreePlace place, std::string_view query,
             const std::optional<std::int32_t>& position) {
  const SatNode& sat = tree.satellite(static_cast<std::size_t>(place.Sat));
  if (place.Tp >= 0)
    return HoldsIgnoringCase(sat.Children[static_cast<std::size_t>(place.Tp)].text(), query);
  if (position && SignedPosition(sat.Record) == *position)
    return true;
  return HoldsIgnoringCase(sat.text(), query);
}

}  // namespace

SearchResult FindNode(const SatelliteTree& tree, TreePlace from, std::string_view query,
                      bool forward) {
  Places places(tree);
  const std::size_t count = places.count();
  if (query.empty() || count == 0)
    return {};
  const std::optional<std::int32_t> position = ParsePosition(query);
  // Before the first node, a forward search starts at the first and a
  // backward one at the last.
  const bool outside = from.Sat < 0 || static_cast<std::size_t>(from.Sat) >= tree.satelliteCount();
  std::size_t start = outside ? (forward ? count - 1 : 0) : places.indexOf(from);
  for (std::size_t step = 1; step <= count; ++step) {
    // With 4 places and start 2, forward visits 3, 0, 1, 2. Adding count before subtracting step
    // keeps the unsigned value from going below zero.
    std::size_t index = forward ? (start + step) % count : (start + count - step) % count;
    TreePlace place = places.placeOf(index);
    if (Matches(tree, place, query, position)) {
      bool wrapped = forward ? index <= start : index >= start;
      return {true, place, wrapped && !outside};
    }
  }
  return {};
}

}  // namespace orbilog
