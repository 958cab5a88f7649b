// The About screen: the program's name, version, download page and contacts.
#pragma once

#include "state/types.h"

namespace quillomat {

// The page the About screen's link opens.
inline constexpr const char* kDownloadAddress = "https://quillomat.example.org/download";

// A click on the About screen: opens the download page when it falls on the link.
void aboutClick(Integer x, Integer y);

}  // namespace quillomat
