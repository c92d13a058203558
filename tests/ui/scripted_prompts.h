// Prompts that tests answer in advance and that remember what was asked.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/prompts/prompts.h"

namespace orbilog::testing {

struct Shown {
  QString text;
  QString caption;
  Icon icon;
  Buttons buttons;
  Owner owner;
  QString details;
  QString informative;
};

class ScriptedPrompts : public Prompts {
 public:
  std::vector<Shown> shown;
  std::vector<QString> filters;
  std::deque<Answer> answers;  // for Yes/No questions, in order
  std::deque<QString> files;   // for the file dialogs, in order; "" cancels

  std::function<void()> onMessage;  // run as each box is shown, when set

  Answer message(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                 Owner owner, const QString& details = {},
                 const QString& informative = {}) override {
    shown.push_back({text, caption, icon, buttons, owner, details, informative});
    if (onMessage)
      onMessage();
    if (buttons == Buttons::Ok)
      return Answer::Ok;
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return Answer::No;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<QString> openStarts;
  std::vector<QString> openTitles;
  std::optional<QString> openFileName(const QString& filter, const QString& folder,
                                      const QString& title = {}) override {
    openStarts.push_back(folder);
    openTitles.push_back(title);
    return nextFile(filter);
  }
  std::deque<std::vector<QString>> fileLists;          // for openFileNames, in order
  std::deque<std::optional<std::vector<bool>>> picks;  // for chooseSatellites
  std::vector<std::string> offered;                    // the names chooseSatellites was shown
  std::deque<std::optional<UpdateChoice>> updateChoices;
  std::optional<UpdateChoice> chooseUpdate(bool) override {
    return nextAnswer(updateChoices, "unexpected update choice");
  }
  std::deque<std::optional<DeviceModel>> models;  // for chooseModel, in order
  std::vector<DeviceModel> proposedModels;
  std::optional<DeviceModel> chooseModel(DeviceModel proposed) override {
    proposedModels.push_back(proposed);
    return nextAnswer(models, "unexpected model choice");
  }
  // For editWebSources, in order; a null QString cancels the editor.
  std::deque<QString> webSources;
  std::vector<QString> webSourcesShown;  // the text each editor started with
  QString webDefaults;
  std::optional<QString> editWebSources(const QString& text, const QString& defaults) override {
    webSourcesShown.push_back(text);
    webDefaults = defaults;
    if (webSources.empty()) {
      ADD_FAILURE() << "unexpected editor of addresses";
      return std::nullopt;
    }
    const QString answer = webSources.front();
    webSources.pop_front();
    if (answer.isNull())
      return std::nullopt;
    return answer;
  }
  std::deque<std::optional<ScanSource>> scanSources;  // for chooseScanSource, in order
  std::vector<QString> sourceCaptions;                // what chooseScanSource was asked
  std::vector<QString> sourceAbouts;
  std::vector<std::pair<bool, bool>> sourceOffers;  // shipped and web, as asked
  std::optional<ScanSource> chooseScanSource(const QString& caption, const QString& about,
                                             bool shipped, bool web) override {
    sourceCaptions.push_back(caption);
    sourceAbouts.push_back(about);
    sourceOffers.emplace_back(shipped, web);
    return nextAnswer(scanSources, "unexpected scan source question");
  }
  std::vector<QString> saveStarts;
  std::vector<QString> openFolders;  // where each openFileNames dialog started
  std::vector<QString> openFileNames(const QString& filter, const QString& folder) override {
    filters.push_back(filter);
    openFolders.push_back(folder);
    if (fileLists.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return {};
    }
    auto chosen = fileLists.front();
    fileLists.pop_front();
    return chosen;
  }
  std::deque<bool> merges;  // the dialog's merge box, in order; on when none is left
  QString offeredDetails;
  std::optional<ImportChoice> chooseSatellites(const ImportFound& found) override {
    bool merge = true;
    if (!merges.empty()) {
      merge = merges.front();
      merges.pop_front();
    }
    offered.clear();
    for (const auto& sat : merge ? found.Merged : found.Separate)
      offered.push_back(sat->text());
    offeredDetails = merge ? found.MergedDetails : found.SeparateDetails;
    if (picks.empty()) {
      ADD_FAILURE() << "unexpected satellite choice";
      return std::nullopt;
    }
    auto pick = picks.front();
    picks.pop_front();
    if (!pick)
      return std::nullopt;
    return ImportChoice{merge, *pick};
  }
  std::optional<QString> exportFileName(const QString& filter, const QString& start) override {
    saveStarts.push_back(start);
    return nextFile(filter);
  }
  std::optional<QString> saveFileName(const QString& filter, const QString& start) override {
    saveStarts.push_back(start);
    return nextFile(filter);
  }
  // For chooseSheet, in order; a choice whose Latitude is null cancels.
  // (Not optionals: g++ at -O2 takes a copied optional of Qt strings for
  // one that may be used uninitialized.)
  std::deque<DishChoice> sheetChoices;
  std::vector<DishChoice> proposedSheets;  // what each was proposed
  std::optional<DishChoice> chooseSheet(const DishChoice& proposed) override {
    proposedSheets.push_back(proposed);
    if (sheetChoices.empty()) {
      ADD_FAILURE() << "unexpected sheet options";
      return std::nullopt;
    }
    const DishChoice choice = sheetChoices.front();
    sheetChoices.pop_front();
    if (choice.Latitude.isNull())
      return std::nullopt;
    return choice;
  }
  // What print does, in the user's stead: given the printer and the
  // painting, whether it printed.
  std::function<bool(QPrinter&, const std::function<void(QPrinter&)>&)> onPrint;
  bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
    if (!onPrint) {
      ADD_FAILURE() << "unexpected print";
      return false;
    }
    return onPrint(printer, paint);
  }
  std::optional<QString> sheetFileName(const QString& start) override {
    saveStarts.push_back(start);
    return nextFile("PDF");
  }

  // The one box shown since the last call, checked and forgotten.
  void expectOnly(const QString& text, const QString& caption, Icon icon,
                  Owner owner = Owner::MainWindow) {
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "no box" : shown[0].text.toStdString());
    EXPECT_EQ(shown[0].text.toStdString(), text.toStdString());
    EXPECT_EQ(shown[0].caption.toStdString(), caption.toStdString());
    EXPECT_EQ(shown[0].icon, icon);
    EXPECT_EQ(shown[0].owner, owner);
    shown.clear();
  }
  void expectNone() {
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
    shown.clear();
  }

 private:
  // The answer given in advance to a choice, taken; none, and a failure,
  // when the test gave none.
  template <class T>
  static std::optional<T> nextAnswer(std::deque<std::optional<T>>& answers,
                                     const char* unexpected) {
    if (answers.empty()) {
      ADD_FAILURE() << unexpected;
      return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<QString> nextFile(const QString& filter) {
    filters.push_back(filter);
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return std::nullopt;
    }
    QString f = files.front();
    files.pop_front();
    if (f.isEmpty())
      return std::nullopt;
    return std::make_optional(f);
  }
};

}  // namespace orbilog::testing
