#pragma once

#include "base/disk.h"

/// Version 1.0 kept characters in the folders "vyr1" to "vyr3" and "qel1" to "qel3", without index files. This gives
/// each that exists an index file named after its character. False if one could not be written; the rest still are.
[[nodiscard]] bool convertOldSlots(Disk& disk);
