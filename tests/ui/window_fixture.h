// A window with scripted prompts and a scratch folder, for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSettings>
#include <QWindow>
#include <memory>

#include "test_support.h"
#include "ui/scripted_prompts.h"
#include "ui/window/mainStart.h"
#include "ui_mainStart.h"

namespace orbilog::testing {

inline const std::string kListA =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
    "\t11362\t22000\tH\r\n"
    "\t11778\t27500\tV\r\n"
    "Thor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n"
    "\t10872\t25000\tH\r\n"
    "\r\n";

// Each window test starts as a user who never ran the program: no recent
// lists, no chosen language, no place of the dish, whatever tests before
// it left in the settings.
struct FreshSettings {
  FreshSettings() { QSettings().clear(); }
};

class WindowTest : public ::testing::Test {
 protected:
  FreshSettings settings;
  ScratchDir dir;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> window = std::make_unique<TForm1>(&prompts);
  Ui::TForm1& ui = window->ui();

  // No test meets the scan tables that come with Orbilog on the machine it
  // runs on; a test that wants some makes its own.
  WindowTest() { window->setShippedPlaces({}); }

  std::string put(const std::string& name, const std::string& bytes) {
    std::string path = dir.file(name);
    WriteFile(path, bytes);
    return path;
  }
  // Opens a list through the Open button and its dialog.
  void open(const std::string& path) {
    prompts.files.push_back(QString::fromStdString(path));
    ui.Button2->click();
  }
  void openList(const std::string& bytes = kListA) {
    open(put("list.obw", bytes));
    ASSERT_TRUE(prompts.shown.empty()) << prompts.shown[0].text.toStdString();
  }
  QModelIndex at(int sat, int tp = -1) const {
    QModelIndex s = window->model().index(sat, 0);
    return tp < 0 ? s : window->model().index(tp, 0, s);
  }
  // The caption as the title bar shows it, with the mark of unsaved changes
  // put in or left out.
  QString shownTitle() {
    window->winId();
    return window->windowHandle()->title();
  }
  // Selects a node as a mouse click does.
  void click(const QModelIndex& index) {
    ui.TreeView1->setCurrentIndex(index);
    emit ui.TreeView1->clicked(index);
  }
};

// A DVB-S channel of a scan table.
inline std::string ScanEntry(int khz, const char* polarization, int rate) {
  return "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = " + std::to_string(khz) +
         "\n\tPOLARIZATION = " + polarization + "\n\tSYMBOL_RATE = " + std::to_string(rate) +
         "\n\n";
}

}  // namespace orbilog::testing
