#pragma once

namespace tf::script {

// `tenfold script FILE [--seed N] [--log FILE|-]`: the whole game headless, driven by the
// steps of FILE, writing what happens as JSON lines.
int RunScriptCommand(int argc, char** argv);

}  // namespace tf::script
