#pragma once
// The --script file, checked before anything starts (a window among them): a script that cannot run, or
// would run nothing, is an error rather than a run that "passes" having done nothing.

#include <filesystem>
#include <string>

// Why `file` cannot be played as a script (missing, a folder, empty, only comments), or empty when it
// can. Reads no more of it than its first command line.
std::string ScriptFileProblem(const std::filesystem::path& file);
