// A file system that fails on demand, to prove that a failed write reaches
// the caller and leaves the earlier file as it was.
#pragma once

#include <cerrno>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace orbilog::testing {

class FailingFileSystem : public FileSystem {
 public:
  enum class Step { None, Inspect, Create, Write, Sync, Attributes, Replace, Close };

  // Fails `step` with `error`; for Write, once `okBytes` have been written.
  FailingFileSystem(Step step, int error, std::size_t okBytes = 0)
      : step_(step), error_(error), okBytes_(okBytes) {}

  int inspect(const std::string& path, WriteTarget& target) override {
    return step_ == Step::Inspect ? error_ : RealFileSystem().inspect(path, target);
  }
  int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    return RealFileSystem().openInPlace(path, file);
  }
  int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) override {
    if (step_ == Step::Create)
      return error_;
    std::unique_ptr<TemporaryFile> real;
    if (int e = RealFileSystem().createTemporary(path, real))
      return e;
    file = std::make_unique<File>(*this, std::move(real));
    return 0;
  }

 private:
  class File : public TemporaryFile {
   public:
    File(FailingFileSystem& fs, std::unique_ptr<TemporaryFile> real)
        : fs_(fs), real_(std::move(real)) {}
    int write(const char* data, std::size_t size) override {
      if (fs_.step_ == Step::Write && written_ + size > fs_.okBytes_) {
        // Writes what fits, as a disk that fills up part way does.
        std::size_t fits = fs_.okBytes_ - written_;
        real_->write(data, fits);
        written_ += fits;
        return fs_.error_;
      }
      written_ += size;
      return real_->write(data, size);
    }
    int sync() override { return fs_.step_ == Step::Sync ? fs_.error_ : real_->sync(); }
    // A file system that cannot hold modes still takes the real call, so
    // that what it gives the file is what the real one would.
    int takeAttributes(const WriteTarget& target) override {
      int e = real_->takeAttributes(target);
      return fs_.step_ == Step::Attributes ? fs_.error_ : e;
    }
    int publish(const WriteTarget& target) override {
      return fs_.step_ == Step::Replace ? fs_.error_ : real_->publish(target);
    }
    int close() override {
      int e = real_->close();
      return fs_.step_ == Step::Close ? fs_.error_ : e;
    }

   private:
    FailingFileSystem& fs_;
    std::unique_ptr<TemporaryFile> real_;
    std::size_t written_ = 0;
  };

  Step step_;
  int error_;
  std::size_t okBytes_;
};

}  // namespace orbilog::testing
