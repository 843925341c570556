// Built into every program of a sanitizer build, so that these hold however the program is started.

// NOLINTBEGIN(bugprone-reserved-identifier)

// GCC 12 misjudges the thread-local blocks of libraries loaded at run time, such as Mesa's drivers, and now
// and then its leak checker crashes on one.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Fontconfig keeps its pointers as offsets, so the leak checker takes its caches for leaks.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

// NOLINTEND(bugprone-reserved-identifier)
