// Downloads of current data for Import and Update, beside the window's thread.
#include "scan_downloads.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "import/download_cache.h"
#include "import/web_sources.h"
#include "pictures/byte_text.h"
#include "platform/error.h"

namespace orbilog {
namespace {

// Runs work on a thread of its own while the window's events go on,
// calling refresh now and then; what work throws is thrown here.
void RunBeside(const std::function<void()>& work, const std::function<void()>& refresh) {
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, refresh);
  timer.start(100);
  loop.exec();
  worker.join();
  if (failure)
    std::rethrow_exception(failure);
}

// What the dialog says of a download under way.
QString ProgressText(const std::string& address, std::uint64_t received) {
  const QString bytes = QLocale().toString(static_cast<qulonglong>(received));
  return QCoreApplication::translate("ScanCommands", "Downloading...") + '\n' +
         SystemText(address) + '\n' +
         //: %1 is a number of bytes, such as 1,234,567
         QCoreApplication::translate("ScanCommands", "%1 bytes received").arg(bytes);
}

// One address, downloaded under progress; its warnings go to warnings.
std::vector<ScanSatellite> DownloadOne(const ListHost& host, const std::string& address,
                                       DownloadCache& cache, QProgressDialog& progress,
                                       ImportWarnings& warnings) {
  if (host.Downloads.Folder.empty())
    throw Error(address + ": no folder to keep downloads in: the system names no cache folder");
  std::atomic<bool> cancelled = progress.wasCanceled();
  std::atomic<std::uint64_t> received = 0;
  std::atomic<std::uint64_t> total = 0;
  const QMetaObject::Connection cancel =
      QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });
  HttpRequest request;
  request.Url = address;
  // A download is held to what a file of its bytes would be.
  request.MaxBytes = kMaxSourceBytes;
  request.Progress = [&](std::uint64_t now, std::uint64_t all) {
    received = now;
    total = all;
    return !cancelled;
  };
  const auto refresh = [&] {
    // cancel() as well as the button: the first says nothing of itself.
    if (progress.wasCanceled())
      cancelled = true;
    progress.setLabelText(ProgressText(address, received));
    if (total > 0 && !cancelled) {
      progress.setMaximum(1000);
      progress.setValue(static_cast<int>(std::min<std::uint64_t>(received * 1000 / total, 999)));
    }
  };
  refresh();
  std::vector<ScanSatellite> read;
  try {
    RunBeside([&] { read = ReadScanDownload(request, cache, host.Downloads.Get, warnings); },
              refresh);
  } catch (...) {
    QObject::disconnect(cancel);
    throw;
  }
  QObject::disconnect(cancel);
  return read;
}

}  // namespace

bool OffersDownloads(const ListHost& host) {
  if (!host.Downloads.Get)
    return false;
  try {
    return !CurrentWebSources(host.Downloads.SourcesFile).empty();
  } catch (const Error&) {
    return true;
  }
}

std::optional<std::vector<ScanSatellite>> DownloadScans(const ListHost& host,
                                                        ImportWarnings& warnings) {
  const std::vector<WebSource> sources = CurrentWebSources(host.Downloads.SourcesFile);
  // The folder the command line keeps its downloads in too, so that a copy
  // either fetched serves the other.
  DownloadCache cache(host.Downloads.Folder);
  QProgressDialog progress(QCoreApplication::translate("ScanCommands", "Downloading..."),
                           QCoreApplication::translate("ScanCommands", "Cancel"), 0, 0,
                           host.Window);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.show();
  ImportWarnings kept;  // the cache's: a kept copy used in place of a download
  std::vector<ScanSatellite> read;
  try {
    for (const WebSource& source : sources) {
      ImportWarnings found;
      for (ScanSatellite& sat : DownloadOne(host, source.Address, cache, progress, found))
        read.push_back(std::move(sat));
      // The cache's warning comes first, under the address itself; those of
      // reading stand under a line of it.
      auto first = found.begin();
      if (first != found.end() && first->where == source.Address)
        kept.push_back(*first++);
      warnings.insert(warnings.end(), first, found.end());
    }
  } catch (const DownloadCancelled&) {
    return std::nullopt;
  }
  progress.close();
  if (!kept.empty())
    host.tell(WarningsText(kept), "WARNING", Icon::Warning);
  return read;
}

QString WarningsText(const ImportWarnings& warnings) {
  QStringList lines;
  for (const ImportWarning& w : warnings)
    lines << SystemText(w.where) + ": " + BytesToText(w.message);
  return lines.join('\n');
}

}  // namespace orbilog
