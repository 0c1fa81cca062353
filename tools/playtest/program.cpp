/*
 * Runs a neighbouring program with its input and output in files of one temporary folder. The
 * constructor writes the input and spawns the process, and `waitpid` later tells how it ended.
 * `exit_code_` is filled once, when the process has been reaped, and from then on the process id
 * is not used again.
 */
#include "playtest/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace playtest {
namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is how
// `posix_spawn` finds the end of the list.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Program::Program(std::string_view program, std::vector<std::string> arguments, std::string_view input,
                 std::vector<std::string> environment) {
  const std::filesystem::path input_file = folder_.path() / "input", output_file = folder_.path() / "output";
  // The temporary stream closes with this statement, so the input is complete before the child
  // opens it.
  std::ofstream(input_file) << input;
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
  // A killed program cannot tidy up, so its temporary files go where this object does it.
  environment.push_back("TMPDIR=" + folder_.path().string());
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, input_file.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT, 0600);
  // A duplicate shares the file offset, so the two streams do not overwrite each other.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawn(&id_, arguments[0].c_str(), &streams, nullptr, pointers_to(arguments).data(),
                                pointers_to(environment).data());
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::system_error(error, std::generic_category(), arguments[0]);
}

bool Program::has_ended(int wait_options) {
  // With `WNOHANG`, `waitpid` gives 0 while the child runs, and the code stays empty.
  if (int status = 0; !exit_code_ && waitpid(id_, &status, wait_options) == id_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return exit_code_.has_value();
}

bool Program::has_ended() { return has_ended(WNOHANG); }

int Program::exit_code() { return has_ended(0) ? *exit_code_ : -1; }

std::string Program::output() const {
  std::ostringstream text;
  text << std::ifstream(folder_.path() / "output").rdbuf();
  return text.str();
}

void Program::kill() {
  if (!exit_code_) ::kill(id_, SIGKILL);
  // Waits even after the signal, so that no zombie remains.
  has_ended(0);
}

}  // namespace playtest
