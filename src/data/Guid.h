// Fresh random GUIDs in their standard text form: 36 characters, 32 lower-case hexadecimal
// digits in groups 8-4-4-4-12 (version 4). Used for the identity of new dolls.
// Drawn from the system's entropy, not from the game's seeded random numbers: two runs
// with the same --seed must still never give two dolls the same identity.
#pragma once

#include <string>
#include <string_view>

std::string NewGuid();
/// True for the standard text form above (any version, lower-case).
bool IsGuidText(std::string_view text);
