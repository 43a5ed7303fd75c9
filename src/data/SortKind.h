// How the catalogue editing operation SortBy orders each type list: by id (0) or by the
// showing order (1). The import always sorts by order.
#pragma once

enum class SortKind { ById = 0, ByOrder = 1 };
