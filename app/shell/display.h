#pragma once

#include <optional>
#include <string>

// Why no window can be opened, judged from the environment before the toolkit starts (the
// toolkit itself would abort); nothing when a display or a window-less platform is set.
std::optional<std::string> NoDisplayReason();
// A fatal error of the toolkit (such as a display that refuses the connection) prints its
// message and ends the program with status 1, instead of aborting with a core dump.
void ExitQuietlyOnFatalToolkitError();
