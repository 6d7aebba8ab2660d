#pragma once
// Keeps the GL driver libraries in memory after a window closes, for LeakSanitizer: Mesa and
// the EGL loader free some of their memory only at process exit through pointers kept in the
// driver library, and once that library is unloaded (when the last GL context goes) the sanitizer
// can neither reach that memory nor name the library in a suppression. Call it after a GL
// context has been made.

namespace TestSupport {

void KeepLoadedLibrariesResident();
// For suites whose code makes its own GL contexts (the whole game): makes one headless GL window
// and keeps what that loaded. Nothing when no GL context can be made.
void LoadGlDriversResident();

}  // namespace TestSupport
