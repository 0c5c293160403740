/*
 * Keeps the one installed platform behind platform() and setPlatform(), and runs each event
 * handler so that an exception it throws goes to that platform's error report instead of escaping.
 */
#include "framework/platform.h"

#include <exception>
#include <stdexcept>

#include "framework/cpu_state.h"

namespace {
Platform* current = nullptr;
}

Platform& platform() {
    if (!current) throw std::logic_error("no platform installed");
    return *current;
}

Platform* setPlatform(Platform* p) {
    Platform* old = current;
    current = p;
    return old;
}

void guarded(const std::function<void()>& handler) {
    clearUpperVectorState();
    try {
        handler();
    } catch (const std::exception& e) {
        // With no platform installed, the error is dropped silently.
        if (current) current->reportError(e.what());
    } catch (...) {
        if (current) current->reportError("unknown error");
    }
}
