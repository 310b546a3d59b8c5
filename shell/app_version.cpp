#include "app_version.h"

namespace app_version {
const char* product_name() {
    return CLIPVANE_PRODUCT_NAME;
}
const char* version() {
    return CLIPVANE_VERSION;
}
}  // namespace app_version
