// The item code rule: the type's name, "_", and the id padded with "0" to five digits
// ("Body_00001"; longer ids are kept whole: "Body_123456"). The code is an item's key in
// every catalogue, save and reward, so this is the only place that makes one.
#pragma once

#include <string>
#include <string_view>

std::string MakeItemCode(std::string_view typeName, int id);
