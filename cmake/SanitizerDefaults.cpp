// Linked into every program of a sanitized build, so these hold however it is started.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Fontconfig links its live objects by offsets, which the leak checker cannot follow. SDL opens the desktop's message
/// bus with its video on X (for the screen saver and input methods), and the bus's library does not give all that it
/// took back before the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)
