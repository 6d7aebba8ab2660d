#include "support/GlDrivers.h"

#include <dlfcn.h>
#include <link.h>

namespace TestSupport {

void KeepLoadedLibrariesResident() {
    // RTLD_NOLOAD | RTLD_NODELETE marks an already loaded library as never to be unloaded.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            if (info->dlpi_name && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace TestSupport
