/*
 * Goes round between the editing dialog and the save until a text is accepted or the user cancels.
 */
#include "web_sources_command.h"

#include <QCoreApplication>

#include "import/web_sources.h"
#include "platform/error.h"
#include "ui/base/window_rules.h"

namespace orbilog {

void EditWebSources(const ListHost& host) {
  const std::string path = UserSourcesFile();
  if (path.empty())
    throw Error("The system names no folder for settings");
  // The file is text the user writes, UTF-8 on every system.
  QString text = QString::fromStdString(WebSourcesText(path));
  const QString defaults = QString::fromStdString(WebSourcesText(""));
  for (;;) {
    std::optional<QString> edited = host.Ask->editWebSources(text, defaults);
    if (!edited)
      return;
    text = *edited;
    // Only Error brings the dialog back, with the text as last typed; any other exception leaves
    // the function and that text is lost.
    try {
      SaveWebSources(path, text.toStdString());
      return;
    } catch (const Error& e) {
      host.tell(ErrorBoxText(QString::fromStdString(e.what())), "Orbilog", Icon::Error);
    }
  }
}

}  // namespace orbilog
