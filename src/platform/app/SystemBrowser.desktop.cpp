#include "platform/app/SystemBrowser.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

const char* const kSystemBrowser = "xdg-open";

// The child becomes xdg-open. A close-on-exec pipe tells at once whether it could be
// started; a detached thread reaps it (xdg-open may wait for the browser) and warns when
// it reports that no browser could open the address.
bool LaunchSystemBrowser(const std::string& url) {
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  int started[2];
  if (pipe2(started, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    // The browser must not inherit the game's files and sockets (the preferences store).
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execvp(program, argv);
    int error = errno;
    [[maybe_unused]] auto written = write(started[1], &error, sizeof error);
    _exit(127);
  }
  close(started[1]);
  int execError = 0;
  bool execFailed = child > 0 && read(started[0], &execError, sizeof execError) == sizeof execError;
  close(started[0]);
  if (child < 0 || execFailed) {
    if (child > 0) waitpid(child, nullptr, 0);
    return false;
  }
  std::thread([child, url] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      Log::Warning("Application: OpenURL: no browser could open " + url);
  }).detach();
  return true;
}

}  // namespace engine
