// Loaded into the program by an end-to-end test (LD_PRELOAD): stops the whole process
// (SIGSTOP) just before its N-th writev, N given by DATACARD_E2E_STOP_AT_WRITEV, so
// that the test can end the X server while an X request is about to be written and
// then let the program go on (SIGCONT). Every X request goes out through writev, so
// the moment is the same in every run, whatever the load. Built without the
// sanitizers: it only counts and passes the call on.
#include <dlfcn.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> writes{0};

long stop_at() {
  static const long n = [] {
    const char* value = std::getenv("DATACARD_E2E_STOP_AT_WRITEV");
    return value ? std::strtol(value, nullptr, 10) : 0L;
  }();
  return n;
}

}  // namespace

extern "C" ssize_t writev(int fd, const struct iovec* parts, int count) {
  using Writev = ssize_t (*)(int, const struct iovec*, int);
  static const auto next = reinterpret_cast<Writev>(dlsym(RTLD_NEXT, "writev"));
  if (++writes == stop_at()) raise(SIGSTOP);
  return next(fd, parts, count);
}
