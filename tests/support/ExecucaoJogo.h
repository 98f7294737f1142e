#pragma once
// Runs the whole program on a set of options, keeping what it printed.
#include "app/CommandLine.h"
#include "app/Game.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace testsupport {

struct Execucao {
    int rc = 0;
    std::string out, err;
};

inline Execucao executar(app::Options o) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Execucao e;
    e.rc = app::Game(std::move(o)).run();
    e.out = testing::internal::GetCapturedStdout();
    e.err = testing::internal::GetCapturedStderr();
    return e;
}

} // namespace testsupport
