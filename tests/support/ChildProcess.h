#pragma once
// Runs a function in a forked child and returns its exit code (-1 when it died of a
// signal), so a test can check what happens in another process.
#include <functional>

int runInChild(const std::function<int()> &body);
