#include "step_names.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <cstring>

namespace orbilog {

QString ShownName(const StepName& name) {
  const QString text = QCoreApplication::translate(name.Context, name.Source);
  return std::strstr(name.Source, "%1") != nullptr ? text.arg(name.Arg) : text;
}

void StepNames::name(QUndoCommand& step, const StepName& name) {
  step.setText(ShownName(name));
  names_.insert_or_assign(&step, name);
}

void StepNames::retranslate(const QUndoStack& stack) {
  std::unordered_map<const QUndoCommand*, StepName> held;
  for (int i = 0; i < stack.count(); ++i) {
    const QUndoCommand* step = stack.command(i);
    auto known = names_.find(step);
    if (known == names_.end())
      continue;
    // The stack hands its steps out as const; a step's name is the one
    // thing changed, and the stack reads it afresh each time.
    const_cast<QUndoCommand*>(step)->setText(ShownName(known->second));
    held.insert(*known);
  }
  names_ = std::move(held);
}

}  // namespace orbilog
