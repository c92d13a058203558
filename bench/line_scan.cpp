// The floor of the whole-process benchmark: read a file and count its line
// ends with memchr, as a whole process, nothing more. Given OUT and SIZE, it
// then writes SIZE bytes durably as a careful program writes its output:
// to OUT.tmp, fsync, and a rename over OUT; the floor of convert.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool WriteDurably(const std::string& out, unsigned long long size) {
  const std::string temporary = out + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0)
    return false;
  const std::vector<char> piece(1 << 20, '\xFF');
  bool ok = true;
  for (unsigned long long left = size; ok && left > 0;) {
    const std::size_t n = left < piece.size() ? static_cast<std::size_t>(left) : piece.size();
    ok = ::write(fd, piece.data(), n) == static_cast<ssize_t>(n);
    left -= n;
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok && std::rename(temporary.c_str(), out.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fputs("usage: orbilog_line_scan FILE [OUT SIZE]\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<char> buffer(1 << 20);
  unsigned long long lines = 0;
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
    for (const char *p = buffer.data(), *end = p + got;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
         nullptr;
         ++p)
      ++lines;
  }
  std::fclose(file);
  if (argc == 4 && !WriteDurably(argv[2], std::strtoull(argv[3], nullptr, 10))) {
    std::perror(argv[2]);
    return 1;
  }
  std::printf("%llu\n", lines);
  return 0;
}
