#include "typed_values.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <string>
#include <string_view>

#include "data/number_conversion.h"
#include "pictures/byte_text.h"
#include "platform/error.h"
#include "ui/base/window_rules.h"

namespace orbilog {
namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(TypedValues)
};

using Reader = std::int32_t (*)(std::string_view);

// How a kind of field reads, and the list's own message of a value that
// does not, %1 the value.
struct NumberKind {
  Reader Read;
  const char* Failure;
};

//: A message of the original program; %1 is the value typed, keep the quotes around it
constexpr NumberKind kInteger{
    StrToInt, QT_TRANSLATE_NOOP("TypedValues", "'%1' is not a valid integer value")};
constexpr NumberKind kDecimal{
    DecimalTimesTen,
    //: A message of the original program; %1 is the value typed, keep the quotes around it
    QT_TRANSLATE_NOOP("TypedValues", "'%1' is not a valid floating point value")};

// The number with its decimal commas as points, where it then reads: the
// way a comma-speaking user meant it.
std::optional<QString> WithPoint(const QString& typed, Reader read) {
  if (!typed.contains(','))
    return std::nullopt;
  QString pointed = typed;
  pointed.replace(',', '.');
  try {
    read(SystemBytes(pointed));
  } catch (const Error&) {
    return std::nullopt;
  }
  return pointed.trimmed();
}

QString FieldText(const QString& typed, const QLabel& label, Reader read) {
  const QString field = label.text();
  if (std::optional<QString> pointed = WithPoint(typed, read)) {
    //: %1 is the label of the field, such as Longitude; %2 the number typed, with a decimal
    //: point in place of the comma, such as 19.3
    return Words::tr("Field: %1. The list takes a decimal point (%2).").arg(field, *pointed);
  }
  //: %1 is the label of the field the value was typed in, such as LNB Low
  return Words::tr("Field: %1.").arg(field);
}

std::int32_t Typed(const QLineEdit& edit, const QLabel& label, const NumberKind& kind) {
  const QString typed = edit.text();
  try {
    return kind.Read(SystemBytes(typed));
  } catch (const Error&) {
    const QString message = ErrorBoxText(Words::tr(kind.Failure).arg(typed));
    throw Error(SystemBytes(message + '\n' + FieldText(typed, label, kind.Read)));
  }
}

}  // namespace

std::int32_t TypedInteger(const QLineEdit& edit, const QLabel& label) {
  return Typed(edit, label, kInteger);
}

std::int32_t TypedTenths(const QLineEdit& edit, const QLabel& label) {
  return Typed(edit, label, kDecimal);
}

}  // namespace orbilog
