#pragma once

// Included by a fuzzer's one source: every bad input logs, and a sink that drops the lines keeps
// standard error quiet and the runs fast.

#include "engine/core/Log.h"

#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Debug::AddSink([](engine::LogType, std::string_view) {});
    return 0;
}
