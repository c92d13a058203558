// The findings of the list's checks, kept per satellite and brought up to
// date as the list changes: a change checks again only the satellites it
// touched. The tree shows them as marks beside the nodes, with the
// messages as tooltips.
#pragma once

#include <QObject>
#include <QStringList>
#include <unordered_map>
#include <vector>

#include "check/check.h"
#include "satellite_model.h"

namespace orbilog {

class ListMarks : public QObject, public NodeMarks {
  Q_OBJECT
 public:
  // model is the device model the checks are for, asked at every check.
  ListMarks(SatelliteModel& model, std::function<DeviceModel()> deviceModel);

  Mark mark(NodeRef node) const override;
  QString tooltip(NodeRef node) const override;

  // Every finding in tree order, each with its node.
  struct Entry {
    NodeRef Node;
    const check::Finding* Finding;
  };
  std::vector<Entry> all() const;
  std::size_t count() const;

  void recheckAll();

 signals:
  void changed();

 private:
  void recheck(SatNode& sat);
  void recheckRows(const QModelIndex& parent);
  void forget(const QModelIndex& parent, int first, int last);
  const std::vector<check::Finding>* findingsOf(const SatNode* sat) const;

  SatelliteModel& model_;
  std::function<DeviceModel()> deviceModel_;
  std::unordered_map<const SatNode*, std::vector<check::Finding>> findings_;
};

}  // namespace orbilog
