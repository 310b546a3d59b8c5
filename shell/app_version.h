// Product name and version of this build, for the About box and the window title.
#pragma once

namespace app_version {
const char* product_name();
const char* version();
}  // namespace app_version
