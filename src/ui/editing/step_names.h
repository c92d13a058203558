// The names of the undo steps, said again in the language the user picks.
//
// A step is named from a text marked for translation and what stands for
// its %1 (a satellite's name, a transponder): the step keeps its name as
// shown, and StepNames the way to make it again in another language.
#pragma once

#include <QString>
#include <unordered_map>
#include <utility>

class QUndoCommand;
class QUndoStack;

namespace orbilog {

// The translation context of the names of the window's own steps, which
// the commands that work on the window's list name their steps in too.
inline constexpr const char kSteps[] = "orbilog::TForm1";

struct StepName {
  StepName(const char* context, const char* source, QString arg = {})
      : Context(context), Source(source), Arg(std::move(arg)) {}
  const char* Context;  // the translation context of Source
  const char* Source;   // marked with QT_TRANSLATE_NOOP
  QString Arg;          // what stands for %1, where Source has one
};

// The name in the language of the moment.
QString ShownName(const StepName& name);

class StepNames {
 public:
  // Gives step its name, kept for as long as step is on the stack.
  void name(QUndoCommand& step, const StepName& name);
  // Names every step of stack again in the language of the moment; steps
  // the stack no longer holds are forgotten.
  void retranslate(const QUndoStack& stack);

 private:
  std::unordered_map<const QUndoCommand*, StepName> names_;
};

}  // namespace orbilog
