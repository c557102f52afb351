// The verbs of the kelmo command line. Each takes the arguments after the
// verb and returns the process exit code (0 ok, 1 failure, 2 usage).
#pragma once

namespace kelmo::cli {

struct Verb {
  const char* name;
  int (*run)(int argc, char** argv);
  const char* usage;  // one line, shown by kelmo --help
};

int RunInk(int argc, char** argv);
int RunCheck(int argc, char** argv);
int RunExport(int argc, char** argv);
int RunBraille(int argc, char** argv);
int RunPrint(int argc, char** argv);

}  // namespace kelmo::cli
