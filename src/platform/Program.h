#pragma once

#include "platform/Log.h"

#include <exception>

namespace dudezaru {

/// The body of a `main`: a fault that nobody caught is logged, and makes the exit status 1.
inline int runProgram(int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& fault) {
        log::error(fault.what());
        return 1;
    }
}

} // namespace dudezaru
