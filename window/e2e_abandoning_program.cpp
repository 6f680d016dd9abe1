// Run by a test of the end-to-end harness, as a test program that fails hard: starts
// an X server and the program on it from a thread of its own, which then ends, waits
// for the program's window (the two outlive the thread that started them), writes
// their process numbers and the program's folder to standard output and aborts. Both
// must end with it; the folder is left for the test to take away.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "window/e2e_harness.h"

int main() {
  std::optional<e2e::VirtualDisplay> display;
  std::optional<e2e::ProgramRun> run;
  std::thread([&display, &run] {
    display.emplace();
    if (display->ok()) run.emplace(*display, e2e::binary_under_test(DATACARD_BINARY));
  }).join();
  if (!run) {
    std::puts("no X server");
    return 1;
  }
  if (!run->wait_for_window()) {
    std::puts("no window after the thread that started the program ended");
    return 1;
  }
  std::printf("%d %d %s\n", static_cast<int>(display->server()), static_cast<int>(run->pid()),
              run->folder().c_str());
  std::fflush(stdout);
  std::abort();
}
