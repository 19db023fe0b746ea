#pragma once

namespace tf {

// Registers the plain unit and every ability kind (each file src/abilities/Hero_<Kind>.cpp;
// the build makes the list from the files).
// Static registration objects do the same at start-up, but a static library drops object
// files nobody refers to; this call refers to each kind's anchor, so call it once before
// building templates.
void RegisterAllKinds();

}  // namespace tf
