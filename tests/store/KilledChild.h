#pragma once
// Runs a child program that writes to a store and reports each write it finished as a number on a line
// of its stdout ("PROGRAM FILE COUNT"), kills it at a chosen moment, and collects what it reported.

#include <string>
#include <vector>

// The child's acknowledged writes, read from its stdout.
struct ChildRun {
    std::vector<long> acknowledged;
    int exitSignal = 0;
};

// Starts `program` on `file`, lets it run until its first ack (when `afterFirstAck`) plus `delayMs`, or
// `delayMs` from the start, then kills it and collects what it acknowledged. Failures to start are test
// failures.
ChildRun RunAndKill(const std::string& program, const std::string& file, bool afterFirstAck, int delayMs);
