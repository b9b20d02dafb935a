// What every re-dress must have done, whatever the shop file held.
#pragma once

#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "support/substitute_host.h"

namespace wardrift::fuzz {

// Eight slots in table order, each an entry of its list or its default,
// then one rebuild; a broken invariant aborts.
void checkRedress(const std::vector<HostCall>& calls, const ClothesCatalogue& catalogue);

}  // namespace wardrift::fuzz
