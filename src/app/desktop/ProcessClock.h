#pragma once

namespace tf {

// Seconds since this process was started, as the system counts it (in steps of its clock
// tick, usually 10 ms); negative where the system does not say.
double SecondsSinceProcessStart();

}  // namespace tf
