#include "limited_line_edit.h"

#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

#include "pictures/byte_text.h"

namespace orbilog {

LimitedLineEdit::LimitedLineEdit(QWidget* parent)
    : QLineEdit(parent), validator_(new Validator(this)) {
  setValidator(validator_);
  connect(this, &QLineEdit::inputRejected, this, &LimitedLineEdit::sayRefused);
}

// A refused key would otherwise just do nothing, leaving the user to guess.
void LimitedLineEdit::sayRefused() {
  if (validator_->refused.isNull())
    return;
  QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_.arg(validator_->refused), this);
}

void LimitedLineEdit::setTypingLimit(int limit) {
  validator_->limit = limit;
  validator_->allowance = std::max(limit, static_cast<int>(text().size()));
}

int LimitedLineEdit::typingLimit() const {
  return validator_->limit;
}

void LimitedLineEdit::setProgramText(const QString& value) {
  validator_->allowance = std::max(validator_->limit, static_cast<int>(value.size()));
  programText_ = value;
  setText(value);
}

// Setting the text again clears the history; the cursor stays where it was.
void LimitedLineEdit::markApplied() {
  const int cursor = cursorPosition();
  programText_ = text();
  setText(programText_);
  setCursorPosition(cursor);
}

bool LimitedLineEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && text() == programText_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
        (key->matches(QKeySequence::Redo) && !isRedoAvailable())) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

QValidator::State LimitedLineEdit::Validator::validate(QString& input, int&) const {
  refused = QChar();
  for (QChar c : input) {
    if (!IsByteCharacter(c)) {
      refused = c;
      return Invalid;
    }
  }
  const int size = static_cast<int>(input.size());
  if (size > allowance)
    return Invalid;
  // Once the user has shortened a long value, the room it had is gone.
  allowance = std::max(limit, size);
  return Acceptable;
}

}  // namespace orbilog
