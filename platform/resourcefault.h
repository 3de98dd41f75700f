#pragma once

// Lets tests make one WAVE resource fail the way a damaged program would: kMissing makes
// FindResource find nothing for it, kUnloadable makes LoadResource fail. kNone restores it.
// The game itself never calls this.
enum class ResourceFault { kNone, kMissing, kUnloadable };

void SetResourceFault(int id, ResourceFault fault);
