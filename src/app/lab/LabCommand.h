#pragma once

namespace tf::lab {

// `tenfold lab ...`: runs battles headless from a scenario file (see docs/battle-lab.md).
// argv[0] is "lab". Returns the exit status: 0 done, 2 refused input, 1 a battle that
// could not be set up or a log that could not be written.
int RunLabCommand(int argc, char** argv);

}  // namespace tf::lab
