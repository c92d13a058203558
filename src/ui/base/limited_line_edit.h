// An edit box whose typing limit limits typing only.
//
// A value set by the program is shown whole however long it is; the user
// may shorten it, but typing never makes the text longer than the limit (or
// than the longest text the program set). Characters without a byte in the
// 8-bit mapping of names cannot be typed at all, and the box says so where
// it stands: "Я cannot be written in a list".
//
// The box's own undo history begins at the value the program set or
// applied; where it has nothing of its own to take back (or do again) and
// shows that value, Ctrl+Z and its redo keys are the window's, so that
// they take back the change the value made.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace orbilog {

class LimitedLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LimitedLineEdit(QWidget* parent = nullptr);

  void setTypingLimit(int limit);
  int typingLimit() const;
  // Sets text as the program's own value, exempt from the typing limit.
  void setProgramText(const QString& text);
  // The text shown is now the program's value, applied from this box: its
  // own undo history ends here.
  void markApplied();
  // What is said of a refused character: "%1 cannot be written in a list".
  void setRefusalText(const QString& text) { refusal_ = text; }

 protected:
  bool event(QEvent* event) override;

 private:
  class Validator : public QValidator {
   public:
    explicit Validator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
    int limit = 32767;
    mutable int allowance = 32767;
    mutable QChar refused;  // the character of the last refusal, if any
  };
  void sayRefused();

  Validator* validator_;
  QString programText_;  // the value the program set or applied
  QString refusal_ = "%1 cannot be written in a list";
};

}  // namespace orbilog
