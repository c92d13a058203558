// A list file dropped onto the window opens in it, as Open would open it:
// files of the list's kinds (.obw, .obd) are taken, anything else is
// refused before it is dropped.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace orbilog {

// The list file a drag carries: its first local file, when it is one.
std::optional<QString> DroppedListFile(const QMimeData& data);

class ListFileDrop : public QObject {
 public:
  // Lets window take drops of list files, and hands each to open.
  ListFileDrop(QWidget* window, std::function<void(const QString&)> open);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> open_;
};

}  // namespace orbilog
